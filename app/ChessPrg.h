// The main window: the board, who plays each colour, the search depth, the
// board's look, the move list and the command buttons. The game itself is the
// board's; the window forwards the user's commands to it and keeps the move
// list up to date.
#pragma once

#include <QButtonGroup>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "chess/ChessTypes.h"

class TChessBrd;
class TChessGame;
class TGameSession;
class TGameText;
struct TGameSource;
class QGroupBox;
class QListWidget;
class TSpinEdit;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TChessBrd* ChessBrd1 = nullptr;

    // The dialogs, replaceable so that tests can answer them.
    std::function<QString()> AskSaveFileName;         // empty when cancelled
    std::function<void(const QString&)> ShowMessage;  // information, one OK button
    std::function<void(const QString&)> ShowError;    // error box titled with the application title
    std::function<QString()> AskOpenFileName;         // empty when cancelled

    QListWidget* ListBox1() const;
    TSpinEdit* SpinEdit1() const;
    QGroupBox* RadioGroup1() const;
    QGroupBox* RadioGroup2() const;

    // --- Handlers ------------------------------------------------------------------
    void FormCreate();
    void UpdateListBox();
    void ChessBrd1LegalMove();
    void ButtonBackClick();
    void ButtonForwardClick();
    void ButtonStopClick();
    void ButtonMoveClick();
    void ButtonnewClick();
    void BitZapisBoxaClick();
    void BitPomocClick();
    void BitKoniecClick();
    void RadioGroup1Click(int itemIndex);
    void RadioGroup2Click(int itemIndex);
    void cbBialeClick(bool checked);
    void cbKoordynatyClick(bool checked);
    void cbLinieClick(bool checked);
    void SpinEdit1Change();
    void ListBox1Click();
    void ChessBrd1Mate();
    void ChessBrd1Draw();
    void ChessBrd1CalculateMove(Square& oldSq, Square& newSq);
    void ChessBrd1CalculationFailed();

    // --- Games in and out ----------------------------------------------------------
    // A PGN file's game (one chosen from a list when it holds several) or a
    // FEN file's position becomes the board's game; false when none did.
    bool OpenGameFile(const QString& path);
    bool OpenGameText(const QString& text, const TGameSource& source);
    void OpenGameClick();
    void CopyGameClick();
    void CopyPositionClick();
    void PasteGameClick();

    static const QString MateText;
    static const QString DrawText;

private:
    void CreateBoard();
    void AssignBoardEvents();
    void ConnectControls();
    void ConnectListBox();
    void ConnectRadioGroup(QButtonGroup& group, QGroupBox* box, void (TForm1::*handler)(int));
    void ApplyColours();
    void AnnounceGameEnd(const QString& text);
    void ConnectGames();
    bool OpenGame(const TGameText& text, const TGameSource& source);

    std::unique_ptr<Ui::TForm1> ui_;
    QButtonGroup blackGroup_;
    QButtonGroup whiteGroup_;
    bool gameEndAnnounced_ = false;
    std::unique_ptr<TGameSession> session_;
};
