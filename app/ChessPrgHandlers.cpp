// The main window's handlers: each forwards one command of the user, or one
// event of the board, to the board and the move list.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ChessPrg.h"
#include "app/GameFile.h"
#include "app/GameSession.h"
#include "app/SpinEdit.h"
#include "app/pomoc.h"
#include "chess/RecordedGame.h"
#include "widget/ChessBrd.h"

const QString TForm1::MateText = QStringLiteral("Mat - i koniec tej partii!");
const QString TForm1::DrawText = QStringLiteral("Remis - gra nierozstrzygnięta");

void TForm1::FormCreate() {
    ChessBrd1->SetWidth(484);
    ChessBrd1->SetHeight(484);
    ChessBrd1->SetCustomPieceSet(nullptr);
    ChessBrd1->SetCustomEngine(false);
}

void TForm1::UpdateListBox() {
    std::vector<std::string> lines;
    ChessBrd1->GetMoveList(lines);
    QStringList items;
    items.reserve(qsizetype(lines.size()));
    for (const std::string& line : lines) items << QString::fromStdString(line);
    session_->ListShowsBoard();
    // Replacing the lines is no selection by the user, and keeps in view the
    // lines that were in view.
    QScrollBar* scrollBar = ListBox1()->verticalScrollBar();
    const int shown = scrollBar->value();
    const QSignalBlocker blocker(ListBox1());
    ListBox1()->clear();
    ListBox1()->addItems(items);
    ListBox1()->doItemsLayout();
    scrollBar->setValue(shown);
}

// The list follows the game: its last line, the move just made, is in view.
void TForm1::ChessBrd1LegalMove() {
    UpdateListBox();
    ListBox1()->scrollToBottom();
}

void TForm1::ButtonBackClick() {
    ChessBrd1->TakeBackMove();
    UpdateListBox();
}

void TForm1::ButtonForwardClick() {
    ChessBrd1->ForwardMove();
    UpdateListBox();
}

void TForm1::ButtonStopClick() {
    ChessBrd1->StopThinking();
}

void TForm1::ButtonMoveClick() {
    ChessBrd1->StartThinking();
}

void TForm1::ButtonnewClick() {
    ChessBrd1->NewGame();
    session_->BeginNew();
    UpdateListBox();
}

// A name ending in ".pgn" gives PGN, any other the move list. After a mate or
// a draw, until the list shows the new game, the game saved is the one that
// has just ended.
void TForm1::BitZapisBoxaClick() {
    const QString path = AskSaveFileName();
    if (path.isEmpty()) return;
    if (const auto error = SaveGameFile(path, session_->GameToSave())) ShowError(*error);
}

void TForm1::BitPomocClick() {
    TFPomoc help;
    help.exec();
}

void TForm1::BitKoniecClick() {
    close();
}

void TForm1::RadioGroup1Click(int itemIndex) {
    ChessBrd1->SetComputerPlaysBlack(itemIndex == 1);
}

void TForm1::RadioGroup2Click(int itemIndex) {
    ChessBrd1->SetComputerPlaysWhite(itemIndex == 1);
}

// The group of the side at the top of the board stands at the top of the panel.
void TForm1::cbBialeClick(bool checked) {
    ChessBrd1->SetWhiteOnTop(checked);
    const int blackTop = RadioGroup1()->y();
    RadioGroup1()->move(RadioGroup1()->x(), RadioGroup2()->y());
    RadioGroup2()->move(RadioGroup2()->x(), blackTop);
}

void TForm1::cbKoordynatyClick(bool checked) {
    ChessBrd1->SetDisplayCoords(
        checked ? CoordSet(CoordBit(West) | CoordBit(North) | CoordBit(East) | CoordBit(South))
                : CoordSet(0));
}

void TForm1::cbLinieClick(bool checked) {
    ChessBrd1->SetBoardLines(checked);
}

void TForm1::SpinEdit1Change() {
    ChessBrd1->SetSearchDepth(SpinEdit1()->Value());
}

// Line k shows the position right after the half-move written on it, whatever
// move and side the game started at; no line, the game's first position.
void TForm1::ListBox1Click() {
    const int k = ListBox1()->currentRow();
    if (k < 0)
        ChessBrd1->GotoMove(ChessBrd1->FirstMove(), ChessBrd1->FirstWhiteToMove());
    else
        GotoAfterListLine(*ChessBrd1, k);
}

void TForm1::ChessBrd1Mate() {
    AnnounceGameEnd(MateText);
}

void TForm1::ChessBrd1Draw() {
    AnnounceGameEnd(DrawText);
}

// The message waits until the move that ended the game is complete: the box
// opens after the board has returned from the move, then a new game begins,
// and the computer opens it if it plays White. One move that both mates and
// draws is announced once.
void TForm1::AnnounceGameEnd(const QString& text) {
    if (gameEndAnnounced_) return;
    gameEndAnnounced_ = true;
    session_->GameEnded();
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            ShowMessage(text);
            gameEndAnnounced_ = false;
            ChessBrd1->NewGame();
            session_->BeginNew();
            ChessBrd1->StartThinking();
        },
        Qt::QueuedConnection);
}

// Random squares from the run-time library's generator, never seeded, until
// the pair is a legal move.
void TForm1::ChessBrd1CalculateMove(Square& oldSq, Square& newSq) {
    while (!ChessBrd1->IsLegalMove(oldSq, newSq)) {
        oldSq = Square(std::rand() % 65);
        newSq = Square(std::rand() % 65);
    }
}

void TForm1::ChessBrd1CalculationFailed() {}
