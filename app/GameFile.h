// Files of games: saving a game as the move list or as PGN, chosen by the
// file's name, and reading the text of a game file to open.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "chess/RecordedGame.h"

// Writes the game as PGN to a ".pgn" file and as the move list to any other,
// replacing a file that is there. On failure answers the message for the
// user and leaves whatever was at the path as it was.
std::optional<QString> SaveGameFile(const QString& path, const TRecordedGame& game);

struct TGameFileText {
    std::optional<std::string> Text;
    QString Error;  // for the user, when there is no text
};

// The file's bytes; a file too large to hold a game text is not read.
TGameFileText ReadGameFile(const QString& path);
