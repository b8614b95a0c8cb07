/*
 * Saves a game as PGN or as a move list, chosen by the path's suffix, and reads a game file's
 * bytes after checking its size first; every failure comes back as a message for the user built by
 * GameMessages.
 */
#include "app/GameFile.h"

#include <QFile>
#include <QFileInfo>

#include "app/GameMessages.h"
#include "app/MoveListFile.h"
#include "app/SafeFile.h"
#include "chess/ChessGame.h"
#include "chess/GameText.h"
#include "chess/PgnWriter.h"

namespace {

// A name ending in ".pgn", in any case.
bool IsPgnFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".pgn"), Qt::CaseInsensitive);
}

// The move list of the game, as the board shows it for the game played.
std::vector<std::string> MoveListOf(const TRecordedGame& game) {
    // A fresh board replays the recorded game, so the lines are those the board's own move list
    // produces for it.
    TChessGame board;
    LoadGame(board, game);
    std::vector<std::string> lines;
    board.GetMoveList(lines);
    return lines;
}

}  // namespace

std::optional<QString> SaveGameFile(const QString& path, const TRecordedGame& game) {
    if (IsPgnFileName(path))
        return WriteFileSafely(path, QByteArray::fromStdString(WritePgn(game)));
    return WriteMoveListFile(path, MoveListOf(game));
}

TGameFileText ReadGameFile(const QString& path) {
    const QFileInfo info(path);
    // The size is checked before the file is opened, so an oversized file is refused without being
    // read; a path that is not a regular file skips this check and gets the unreadable message
    // below.
    if (info.isFile() && GameTextTooLarge(std::uintmax_t(info.size())))
        return {std::nullopt, FileTooLargeMessage(path)};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {std::nullopt, FileUnreadableMessage(path)};
    const QByteArray bytes = file.readAll();
    // A read error after a successful open still counts as unreadable, so no partial text is
    // returned.
    if (file.error() != QFileDevice::NoError) return {std::nullopt, FileUnreadableMessage(path)};
    return {bytes.toStdString(), {}};
}
