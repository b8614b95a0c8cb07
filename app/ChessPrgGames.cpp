// The main window's games in and out: opening a file, the clipboard's text or
// a drop; saving; copying the game and the position. A game that cannot be
// read leaves the board's game as it was.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>

#include "app/ChessPrg.h"
#include "app/GameActions.h"
#include "app/GameChooser.h"
#include "app/GameDrop.h"
#include "app/GameFile.h"
#include "app/GameMessages.h"
#include "app/GameSession.h"
#include "app/OpenDialog.h"
#include "chess/Fen.h"
#include "chess/PgnWriter.h"
#include "widget/ChessBrd.h"

void TForm1::ConnectGames() {
    session_ = std::make_unique<TGameSession>(*ChessBrd1);
    AskOpenFileName = [this] { return AskGameFileName(this); };
    AddGameActions(*this);
    AcceptGameDrops(*this);
}

bool TForm1::OpenGameFile(const QString& path) {
    TGameFileText file = ReadGameFile(path);
    if (!file.Text) {
        ShowError(file.Error);
        return false;
    }
    return OpenGame(TGameText(std::move(*file.Text)), {TGameSource::TKind::File, path});
}

bool TForm1::OpenGameText(const QString& text, const TGameSource& source) {
    return OpenGame(TGameText(text.toStdString()), source);
}

// The game chosen from the text, loaded up to its first bad move.
bool TForm1::OpenGame(const TGameText& text, const TGameSource& source) {
    if (text.Refused()) {
        ShowError(RefusedMessage(source, text));
        return false;
    }
    std::size_t index = 0;
    if (text.GameCount() > 1) {
        const std::optional<std::size_t> chosen = ChooseGame(text, this);
        if (!chosen) return false;
        index = *chosen;
    }
    const TGameReading reading = text.ReadGame(index);
    if (!reading.Game) {
        ShowError(NotReadMessage(source, reading.Problems.front()));
        return false;
    }
    LoadGame(*ChessBrd1, *reading.Game);
    session_->BeginOpened(*reading.Game);
    UpdateListBox();
    ListBox1()->scrollToBottom();  // the board stands at the game's last move
    if (!reading.Problems.empty()) ShowError(PartlyReadMessage(source, reading.Problems));
    return true;
}

void TForm1::OpenGameClick() {
    const QString path = AskOpenFileName();
    if (!path.isEmpty()) OpenGameFile(path);
}

void TForm1::CopyGameClick() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(WritePgn(session_->GameToSave())));
}

void TForm1::CopyPositionClick() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(WriteFen(*ChessBrd1)));
}

void TForm1::PasteGameClick() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) {
        ShowError(EmptyClipboardMessage());
        return;
    }
    OpenGameText(text, {TGameSource::TKind::Clipboard, {}});
}
