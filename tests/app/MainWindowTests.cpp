// The main window's handlers, driven through its controls: the move list and
// its clicks, turning the board, coordinates and lines, the search depth field,
// who plays each colour, the command buttons, mate and draw.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/SpinEdit.h"
#include "tests/app/AppTestSupport.h"

namespace {

// A half-move given by its from and to squares, the form that both TChessGame::MakeMove and the
// board's UserMove take.
struct TMove {
    Square from;
    Square to;
};

// 1. e4 e5 2. Nf3 Nc6 3. Bb5
const std::vector<TMove> RuyLopez{{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F1, B5}};
// Four half-moves that end in mate with Black's queen on h4, the shortest way the tests have to
// reach the end of a game.
const std::vector<TMove> FoolsMate{{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}};
// The knights go out and back twice: the start position stands for the third time.
const std::vector<TMove> KnightsShuffle{{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8},
                                        {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}};

// The position after the first n half-moves, played on a board of its own.
std::string PositionAfter(const std::vector<TMove>& moves, size_t n) {
    // A fresh TChessGame replays the moves apart from the form, so the expected position does not
    // depend on the board under test; n must not exceed moves.size(), and n of 0 gives the start
    // position.
    TChessGame game;
    for (size_t i = 0; i < n; ++i) game.MakeMove(moves[i].from, moves[i].to);
    return game.Position();
}

// Each test gets a new form from MakeForm, so the board options and the move list start from the
// defaults that the first test checks.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { MakeForm(parts_); }

    TForm1& Form() { return *parts_.form; }
    TChessBrd& Board() { return *parts_.form->ChessBrd1; }
    template <typename T>
    T* Control(const char* name) {
        // The lookup is by object name anywhere under the form; an unknown name records a failure
        // but still returns null, and the caller's dereference then ends the test.
        T* control = Form().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(const char* name) { Control<QAbstractButton>(name)->click(); }
    void Play(const std::vector<TMove>& moves) {
        // ASSERT_TRUE in a void helper returns only from Play, so a refused move stops the rest of
        // the sequence but the calling test goes on.
        for (const TMove& m : moves) ASSERT_TRUE(Board().UserMove(m.from, m.to));
    }
    // Gives the field the keyboard focus, as a click into it would.
    void FocusSpinEdit() {
        // The field can only take the keyboard focus once its window is active, and activation
        // arrives later through the event loop, so both steps are waited for.
        Form().show();
        Form().activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return QApplication::activeWindow() == &Form(); }));
        Form().SpinEdit1()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(WaitUntil([this] { return Form().SpinEdit1()->hasFocus(); }));
    }
    void TypeIntoSpinEdit(const QString& text) {
        QLineEdit* edit = Form().SpinEdit1()->findChild<QLineEdit*>();
        // Selecting all and pressing Backspace empties the field first, so the typed text replaces
        // the old value; each key then passes through the line edit as the user's would, and an
        // empty text leaves the field empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Owns the form and collects the messages and errors that MakeForm routes there in place of
    // dialogs; the draw test reads messages without setting its own hook.
    TFormFixtureParts parts_;
};

TEST_F(MainWindowTest, StartsWithHumansOnBothSidesAndTheStoredBoard) {
    EXPECT_EQ(Board().Width(), 480);
    EXPECT_EQ(Board().Height(), 480);
    EXPECT_EQ(Board().pos(), QPoint(3, 3));
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_FALSE(Board().ComputerPlaysWhite());
    EXPECT_FALSE(Board().ComputerPlaysBlack());
    EXPECT_FALSE(Board().WhiteOnTop());
    EXPECT_EQ(Board().DisplayCoords(), 0);
    EXPECT_FALSE(Board().BoardLines());
    EXPECT_FALSE(Board().CustomEngine());
    EXPECT_TRUE(Board().AnimateMoves());
    EXPECT_EQ(Board().AnimationDelay(), 1);
    EXPECT_EQ(Board().SizeOfSquare(), 54);
    EXPECT_EQ(Board().SizeOfBorder(), 24);
    EXPECT_EQ(Board().SquareDark().size(), QSize(160, 160));
    EXPECT_EQ(Board().SquareLight().size(), QSize(160, 160));
    EXPECT_EQ(Board().CoordFont().Height(), -9);
    EXPECT_EQ(Board().CoordFont().Color, clWhite);
    EXPECT_TRUE(Board().FirstPaintDone());
    EXPECT_EQ(Form().ListBox1()->count(), 0);
    // The computer plays the depth the field shows, from the start.
    EXPECT_EQ(Form().SpinEdit1()->text(), "3");
    // The board's depth matches the field's "3" before anything is typed.
    EXPECT_EQ(Board().SearchDepth(), 3);
}

TEST_F(MainWindowTest, EveryMoveRebuildsTheMoveList) {
    Play(RuyLopez);
    // A White move is shown as "N. from-to" and a Black move as an indented line with no number.
    EXPECT_EQ(ListLines(Form()),
              (std::vector<std::string>{"1. E2-E4", "              E7-E5", "2. G1-F3",
                                        "              B8-C6", "3. F1-B5"}));
}

// Line k shows the position right after the half-move on it.
TEST_F(MainWindowTest, AClickOnALineShowsThePositionAfterIt) {
    Play(RuyLopez);
    struct TRow {
        int line;
        int moveNumber;
        bool whiteToMove;
    };
    const TRow table[] = {{0, 1, false}, {1, 2, true},  {2, 2, false},
                          {3, 3, true},  {4, 3, false}, {1, 2, true}};
    QListWidget* list = Form().ListBox1();
    for (const TRow& row : table) {
        SCOPED_TRACE(row.line);
        list->setCurrentRow(row.line);
        EXPECT_EQ(Board().CurrentMove(), row.moveNumber);
        EXPECT_EQ(Board().WhiteToMove(), row.whiteToMove);
        EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, size_t(row.line) + 1));
        // Choosing a line neither rebuilds nor shortens the list, and the chosen row stays
        // current.
        EXPECT_EQ(list->count(), 5);
        EXPECT_EQ(list->currentRow(), row.line);
    }
    // No line selected: the starting position.
    {
        // With the list's signals blocked, clearing the row does not reach the handler, so the
        // handler is called directly to check the no-line case.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(-1);
    }
    Form().ListBox1Click();
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_TRUE(Board().WhiteToMove());
}

TEST_F(MainWindowTest, AMouseClickOnALineShowsThePositionAfterIt) {
    Play(RuyLopez);
    Form().show();
    QListWidget* list = Form().ListBox1();
    for (int line : {0, 3}) {
        const QRect cell = list->visualItemRect(list->item(line));
        // visualItemRect is in viewport coordinates, so the click goes to the viewport at the
        // centre of the item.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, size_t(line) + 1)) << line;
    }
}

TEST_F(MainWindowTest, TurningTheBoardPutsTheGroupOfTheTopSideAtTheTop) {
    QGroupBox* black = Form().RadioGroup1();
    QGroupBox* white = Form().RadioGroup2();
    // Black's group starts at the top (y 8) and White's at the bottom (y 416); each click on
    // cbBiale swaps the two.
    EXPECT_EQ(black->y(), 8);
    EXPECT_EQ(white->y(), 416);
    Click("cbBiale");
    EXPECT_TRUE(Board().WhiteOnTop());
    EXPECT_EQ(white->y(), 8);
    EXPECT_EQ(black->y(), 416);
    Click("cbBiale");
    EXPECT_FALSE(Board().WhiteOnTop());
    EXPECT_EQ(black->y(), 8);
    EXPECT_EQ(white->y(), 416);
}

TEST_F(MainWindowTest, CoordinatesOnAllFourSidesAndLinesFollowTheirBoxes) {
    // One click on cbKoordynaty sets the flags of all four sides at once, and the second clears
    // them to 0.
    const CoordSet all = CoordBit(West) | CoordBit(North) | CoordBit(East) | CoordBit(South);
    Click("cbKoordynaty");
    EXPECT_EQ(Board().DisplayCoords(), all);
    Click("cbKoordynaty");
    EXPECT_EQ(Board().DisplayCoords(), 0);
    Click("cbLinie");
    EXPECT_TRUE(Board().BoardLines());
    Click("cbLinie");
    EXPECT_FALSE(Board().BoardLines());
}

TEST_F(MainWindowTest, TheDepthFieldPassesTypedNumbersAndClampsWhenLeft) {
    FocusSpinEdit();
    struct TStep {
        const char* typed;
        int depth;
    };
    // The board keeps its depth between 1 and 8; the field takes what is typed.
    const TStep steps[] = {{"0", 1}, {"2", 2}, {"8", 8}};
    for (const TStep& step : steps) {
        TypeIntoSpinEdit(QString::fromLatin1(step.typed));
        EXPECT_EQ(Board().SearchDepth(), step.depth) << step.typed;
        EXPECT_EQ(Form().SpinEdit1()->text(), step.typed);
    }
    // Leaving the field brings 8 back to 6.
    Form().ListBox1()->setFocus(Qt::TabFocusReason);
    // On leaving, the field clamps 8 to its own upper bound of 6, and the board follows.
    ASSERT_TRUE(WaitUntil([this] { return !Form().SpinEdit1()->hasFocus(); }));
    EXPECT_EQ(Form().SpinEdit1()->text(), "6");
    EXPECT_EQ(Board().SearchDepth(), 6);
}

TEST_F(MainWindowTest, AnEmptyDepthFieldCountsAsNought) {
    FocusSpinEdit();
    TypeIntoSpinEdit("5");
    ASSERT_EQ(Board().SearchDepth(), 5);
    // Emptying the field gives Value() 0, which the board raises to its lower bound of 1.
    TypeIntoSpinEdit("");
    EXPECT_EQ(Form().SpinEdit1()->Value(), 0);
    EXPECT_EQ(Board().SearchDepth(), 1);
}

TEST_F(MainWindowTest, TheArrowsStayWithinNoughtToSix) {
    TSpinEdit* spin = Form().SpinEdit1();
    struct TStep {
        int steps;
        const char* text;
        int depth;
    };
    // Starting from 3: +1 gives 4, +5 stops at 6, -2 gives 4, -9 stops at 0 (the board keeping 1),
    // and -1 at 0 stays 0.
    const TStep table[] = {{+1, "4", 4}, {+5, "6", 6}, {-2, "4", 4}, {-9, "0", 1}, {-1, "0", 1}};
    for (const TStep& step : table) {
        spin->stepBy(step.steps);
        EXPECT_EQ(spin->text(), step.text) << step.steps;
        EXPECT_EQ(Board().SearchDepth(), step.depth) << step.steps;
    }
}

TEST_F(MainWindowTest, TheComputerForTheSideToMoveStartsAtOnce) {
    // RadioGroup2 is White's group and Item1 hands the side to the computer; White is to move at
    // the start, so a move appears without any further click.
    Control<QRadioButton>("RadioGroup2Item1")->click();
    EXPECT_TRUE(Board().ComputerPlaysWhite());
    EXPECT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() == 1; }));
    Serve(300);
    // After more time the list still holds one line, because no move is made for the human side.
    EXPECT_EQ(Form().ListBox1()->count(), 1) << "Black is a human";
}

TEST_F(MainWindowTest, TheComputerAnswersTheUsersMove) {
    Control<QRadioButton>("RadioGroup1Item1")->click();
    EXPECT_TRUE(Board().ComputerPlaysBlack());
    // With Black given to the computer and White to move, nothing happens until the user moves.
    Serve(200);
    EXPECT_EQ(Form().ListBox1()->count(), 0) << "White is to move";
    Play({{E2, E4}});
    // The user's e4 and the computer's reply make two lines, and White is to move again; Item0
    // then gives Black back to the human.
    EXPECT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() == 2; }));
    EXPECT_TRUE(Board().WhiteToMove());
    Control<QRadioButton>("RadioGroup1Item0")->click();
    EXPECT_FALSE(Board().ComputerPlaysBlack());
}

TEST_F(MainWindowTest, RuchStartsTheComputerAfterANewGameAndAfterAStop) {
    Control<QRadioButton>("RadioGroup2Item1")->click();
    ASSERT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() == 1; }));
    Click("Buttonnew");
    // A new game empties both the list and the board but does not start the computer, although
    // White is still its side.
    EXPECT_EQ(Form().ListBox1()->count(), 0);
    EXPECT_EQ(Board().Position(), StartPosition);
    Serve(300);
    EXPECT_EQ(Form().ListBox1()->count(), 0) << "a new game waits for Ruch";
    Click("Buttonmove");
    EXPECT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() == 1; }));

    // Both sides by the computer; Stop holds the game where it is.
    Control<QRadioButton>("RadioGroup1Item1")->click();
    // With both sides given to the computer, three or more lines show that it answers its own
    // moves.
    ASSERT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() >= 3; }));
    Click("ButtonStop");
    // The record on the board is counted, so a move made after Stop would show even if the list
    // were not rebuilt.
    const size_t stoppedAt = RecordLines(Board()).size();
    Serve(300);
    EXPECT_EQ(RecordLines(Board()).size(), stoppedAt);
    Click("Buttonmove");
    EXPECT_TRUE(WaitUntil([&] { return RecordLines(Board()).size() > stoppedAt; }));
    // Stopped again, so the computer is not left thinking when the test ends.
    Click("ButtonStop");
}

TEST_F(MainWindowTest, BackAndForwardStepThroughTheGameAndStopAtItsEnds) {
    Play(RuyLopez);
    Click("ButtonBack");
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 4));
    Click("ButtonBack");
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 3));
    // Back only changes the position shown; the record and the list keep all five half-moves.
    EXPECT_EQ(Form().ListBox1()->count(), 5) << "the record keeps the whole game";
    Click("ButtonForward");
    Click("ButtonForward");
    Click("ButtonForward");
    // From the position after 3 half-moves the first two Forwards reach 5 and the third has
    // nothing left to step to.
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 5));
    // Seven Backs from half-move 5 are more than there are moves; the board stops at the start
    // with White to move.
    for (int i = 0; i < 7; ++i) Click("ButtonBack");
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_TRUE(Board().WhiteToMove());
}

TEST_F(MainWindowTest, AMateIsAnnouncedAndANewGameBegunWhileTheListKeepsTheGame) {
    std::string positionAtMessage;
    // The hook records the position at the moment of the message, to show that the mate is still
    // on the board when it is announced.
    Form().ShowMessage = [&](const QString& text) {
        parts_.messages.push_back(text);
        positionAtMessage = Board().Position();
    };
    Play(FoolsMate);
    // The box opens once the move is complete, not inside it.
    EXPECT_TRUE(parts_.messages.empty());
    EXPECT_EQ(Form().ListBox1()->count(), 4);
    ASSERT_TRUE(WaitUntil([this] { return !parts_.messages.empty(); }));
    ASSERT_EQ(parts_.messages, std::vector<QString>{"Mat - i koniec tej partii!"});
    EXPECT_EQ(positionAtMessage, PositionAfter(FoolsMate, 4));
    // Once the message is done the board starts a new game with an empty record, while the list
    // still shows the four moves of the game that ended.
    EXPECT_EQ(Board().Position(), StartPosition);
    EXPECT_EQ(Form().ListBox1()->count(), 4);
    EXPECT_TRUE(RecordLines(Board()).empty());
}

TEST_F(MainWindowTest, AThreefoldRepetitionIsAnnouncedAsADraw) {
    Play(KnightsShuffle);
    ASSERT_TRUE(WaitUntil([this] { return !parts_.messages.empty(); }));
    // The extra wait checks that no second message follows the first.
    Serve(50);
    EXPECT_EQ(parts_.messages, std::vector<QString>{"Remis - gra nierozstrzygnięta"});
    EXPECT_EQ(Board().Position(), StartPosition);
    // The eighth half-move brings the start position back for the third time; after the draw the
    // board restarts and the list keeps all eight lines.
    EXPECT_EQ(Form().ListBox1()->count(), 8);
}

TEST_F(MainWindowTest, TheMateBoxIsAnInformationBoxWithOneOkButton) {
    // A form not made by MakeForm shows real message boxes; the hook is set up before the moves
    // because the box opens later, modally.
    TForm1 form;  // its own message boxes
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    WhenModalShows([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        // Clicking the only button closes the box, so the form can go on to its new game.
        box->buttons().first()->click();
    });
    for (const TMove& m : FoolsMate) ASSERT_TRUE(form.ChessBrd1->UserMove(m.from, m.to));
    ASSERT_TRUE(WaitUntil([&] { return !buttons.isEmpty(); }));
    EXPECT_EQ(title, "Informacja");
    EXPECT_EQ(text, "Mat - i koniec tej partii!");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_EQ(form.ChessBrd1->Position(), StartPosition);
}

// BitKoniec hides the window it closes.
TEST_F(MainWindowTest, KoniecClosesTheWindow) {
    Form().show();
    Click("BitKoniec");
    EXPECT_FALSE(Form().isVisible());
}

// The board's destructor ends the worker in the middle of a deep search.
TEST_F(MainWindowTest, ClosingWhileTheComputerThinksEndsPromptly) {
    Form().show();
    // Depth 6 keeps the search long; with both sides the computer's and White to move, thinking
    // starts at once.
    Form().SpinEdit1()->SetValue(6);
    Control<QRadioButton>("RadioGroup1Item1")->click();
    Control<QRadioButton>("RadioGroup2Item1")->click();
    ASSERT_TRUE(WaitUntil([this] { return Board().Thinking(); }));
    QElapsedTimer timer;
    timer.start();
    Click("BitKoniec");
    // Resetting destroys the form and its board, so the elapsed milliseconds cover the board
    // ending its worker in the middle of the search.
    parts_.form.reset();
    EXPECT_LT(timer.elapsed(), 5000);
}

}  // namespace
