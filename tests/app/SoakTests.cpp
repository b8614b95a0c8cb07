// The computer plays both sides in the main window, game after game, while the
// user presses buttons at random moments: Stop, Ruch, back, forward, new game,
// clicks in the move list and a depth from 1 to 3. Mate and draw boxes are answered as they come.
// After every action the board must show exactly the position that the
// record's moves lead to. KOLVAR_SOAK_GAMES sets the number of finished games
// (10 unless set), KOLVAR_SOAK_SECONDS the time allowed (40 unless set).
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/SpinEdit.h"
#include "chess/GameReplay.h"
#include "chess/RecordedGame.h"
#include "tests/app/AppTestSupport.h"

namespace {

int EnvNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// The displayed position replayed from the start on a board of its own, each
// move with the promotion piece the record shows after it.
::testing::AssertionResult RecordAgreesWithBoard(const TChessBrd& board) {
    const int halfMoves = (board.CurrentMove() - 1) * 2 + (board.WhiteToMove() ? 0 : 1);
    const TRecordedGame record = RecordGame(board);
    TGameReplay replaying(record.Start);
    for (int k = 0; k < halfMoves; ++k) {
        if (k >= int(record.Moves.size()) || !replaying.Play(record.Moves[k]))
            return ::testing::AssertionFailure() << "recorded half-move " << k << " is illegal";
    }
    const TChessGame& replay = replaying.Game();
    if (replay.Position() != board.Position())
        return ::testing::AssertionFailure()
               << "board [" << board.Position() << "] record [" << replay.Position() << "]";
    if (replay.WhiteToMove() != board.WhiteToMove() ||
        replay.CastlingAllowed() != board.CastlingAllowed() ||
        replay.EnPassant() != board.EnPassant())
        return ::testing::AssertionFailure() << "side, castling or en passant differ";
    return ::testing::AssertionSuccess();
}

class TSoak {
public:
    TSoak(TForm1& form, unsigned seed) : form_(form), board_(*form.ChessBrd1), random_(seed) {}

    int games = 0, mates = 0, draws = 0, actions = 0, halfMoves = 0;
    bool failed = false;

    // A box can come up in the middle of a press (the press halts the
    // computer, which first finishes the move it hands over), so boxes are
    // answered apart from the presses.
    void AnswerBoxes() {
        if (QWidget* modal = QApplication::activeModalWidget()) AnswerBox(*modal);
    }

    // One tick of the user: maybe press something.
    void Tick() {
        if (busy_ || failed || QApplication::activeModalWidget()) return;
        busy_ = true;
        Check("before");
        Act();
        Check("after");
        busy_ = false;
    }

    // The game moves on, or the user presses Ruch when it has stood too long.
    void Watch() {
        const int length = int(RecordLines(board_).size());
        if (length != lastLength_) {
            halfMoves += std::max(0, length - lastLength_);
            lastLength_ = length;
            idleTicks_ = 0;
        } else if (++idleTicks_ > 5 && !busy_ && !QApplication::activeModalWidget()) {
            Press("Buttonmove");
            idleTicks_ = 0;
        }
    }

private:
    void AnswerBox(QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) {
            ADD_FAILURE() << "unexpected modal window";
            failed = true;
            modal.close();
            return;
        }
        if (box->text() == TForm1::MateText) ++mates;
        if (box->text() == TForm1::DrawText) ++draws;
        ++games;
        box->buttons().first()->click();
    }

    void Act() {
        ++actions;
        switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
            case 0:
                Press("ButtonStop");
                break;
            case 1:
            case 2:
            case 3:
                Press("Buttonmove");
                break;
            case 4:
                Press("ButtonBack");
                break;
            case 5:
                Press("ButtonForward");
                break;
            case 6:
                if (std::uniform_int_distribution<int>(0, 5)(random_) == 0) Press("Buttonnew");
                break;
            case 7:
                ClickListLine();
                break;
            case 8:
                form_.SpinEdit1()->SetValue(std::uniform_int_distribution<int>(1, 3)(random_));
                break;
            default:
                break;
        }
    }

    void ClickListLine() {
        QListWidget* list = form_.ListBox1();
        if (list->count() == 0) return;
        list->setCurrentRow(std::uniform_int_distribution<int>(0, list->count() - 1)(random_));
    }

    void Press(const char* name) { form_.findChild<QPushButton*>(name)->click(); }

    void Check(const char* when) {
        const auto agrees = RecordAgreesWithBoard(board_);
        if (!agrees) {
            ADD_FAILURE() << when << " action " << actions << ": " << agrees.message();
            failed = true;
        }
    }

    TForm1& form_;
    TChessBrd& board_;
    std::mt19937 random_;
    bool busy_ = false;
    int lastLength_ = 0;
    int idleTicks_ = 0;
};

TEST(Soak, TheComputerPlaysGameAfterGameWhileTheUserPressesButtons) {
    TestApp();
    const int gamesWanted = EnvNumber("KOLVAR_SOAK_GAMES", 10);
    const int secondsAllowed = EnvNumber("KOLVAR_SOAK_SECONDS", 40);
    const unsigned seed = unsigned(EnvNumber("KOLVAR_SOAK_SEED", 20240601));

    TTestWatchdog::Allow(secondsAllowed + 60);
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<TForm1>();
    form->show();
    form->ChessBrd1->SetAnimateMoves(false);
    TSoak soak(*form, seed);
    std::mt19937 timing(seed + 1);

    QTimer user;
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [&] {
        soak.Tick();
        user.start(std::uniform_int_distribution<int>(2, 40)(timing));
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { soak.Watch(); });
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] { soak.AnswerBoxes(); });

    form->findChild<QRadioButton*>("RadioGroup1Item1")->click();
    form->findChild<QRadioButton*>("RadioGroup2Item1")->click();
    user.start(50);
    watch.start(100);
    answer.start(10);

    const bool done =
        WaitUntil([&] { return soak.games >= gamesWanted || soak.failed; }, secondsAllowed * 1000);
    user.stop();
    watch.stop();
    answer.stop();
    const qint64 playedMs = clock.elapsed();
    // Ending in the middle of whatever the computer does.
    form.reset();
    std::printf("soak: %d games (%d mates, %d draws), %d half-moves, %d user actions, %.1f s%s\n",
                soak.games, soak.mates, soak.draws, soak.halfMoves, soak.actions, playedMs / 1000.0,
                done ? "" : " (time limit reached)");
    EXPECT_FALSE(soak.failed);
    EXPECT_GT(soak.halfMoves, 0);
}

}  // namespace
