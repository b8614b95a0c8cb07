// Opening games in the main window, as the command line, the open command and
// a drop do: a PGN game or a FEN position becomes the board's game, walked
// through and played on; a file of several games asks which; a file that
// cannot be read leaves the game as it was; an illegal move loads the game up
// to it and says which.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/GameChooser.h"
#include "tests/app/AppTestSupport.h"

namespace {

using TMoves = std::vector<std::pair<Square, Square>>;

// 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6
const TMoves RuyLopez{{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6},
                      {F1, B5}, {A7, A6}, {B5, A4}, {G8, F6}};

// Seven tag pairs, a brace comment after a6 and the result 1-0; the comment does not appear in the
// move list.
const char* const RuyLopezPgn =
    "[Event \"Mistrzostwa klubu\"]\n"
    "[Site \"Kraków\"]\n"
    "[Date \"2024.03.02\"]\n"
    "[Round \"3\"]\n"
    "[White \"Nowak, Anna\"]\n"
    "[Black \"Wiśniewski, Piotr\"]\n"
    "[Result \"1-0\"]\n"
    "\n"
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {hiszpańska} 4. Ba4 Nf6 1-0\n";

// The list lines of the eight half-moves, in the same format as moves played by hand.
const std::vector<std::string> RuyLopezList{
    "1. E2-E4", "              E7-E5", "2. G1-F3", "              B8-C6",
    "3. F1-B5", "              A7-A6", "4. B5-A4", "              G8-F6"};

std::string PositionAfter(const TMoves& moves, size_t n) {
    TChessGame game;
    for (size_t i = 0; i < n; ++i) game.MakeMove(moves[i].first, moves[i].second);
    return game.Position();
}

// Open writes the bytes to a named file in dir_ and returns OpenGameFile's result, true when a
// game was loaded.
class OpenGameTest : public TFormTest {
protected:
    bool Open(const QString& name, const QByteArray& bytes) {
        return Form().OpenGameFile(Write(name, bytes));
    }
    void Play(const TMoves& moves) {
        for (auto [from, to] : moves) ASSERT_TRUE(Board().UserMove(from, to));
    }
};

TEST_F(OpenGameTest, APgnGameBecomesTheBoardsGameStandingAtItsLastPosition) {
    ASSERT_TRUE(Open("partia.pgn", RuyLopezPgn));
    EXPECT_EQ(ListLines(Form()), RuyLopezList);
    EXPECT_EQ(RecordLines(Board()), RuyLopezList);
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 8));
    // Eight half-moves are four full moves, so the board stands at move 5 with White to move.
    EXPECT_EQ(Board().CurrentMove(), 5);
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_TRUE(parts_.errors.empty());
    EXPECT_TRUE(parts_.messages.empty());
}

// Back, forward and the list walk through it; a move from an earlier position
// goes on from there.
TEST_F(OpenGameTest, ALoadedGameIsWalkedThroughAndPlayedOnFromAnyPoint) {
    ASSERT_TRUE(Open("partia.pgn", RuyLopezPgn));
    Form().findChild<QPushButton*>("ButtonBack")->click();
    // Back and Forward move one half-move each within the loaded game.
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 7));
    Form().findChild<QPushButton*>("ButtonForward")->click();
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 8));
    Form().ListBox1()->setCurrentRow(2);
    // Row 2 holds 2. Nf3, so the position after three half-moves is shown with Black to move; d6
    // from there replaces everything after it, leaving four lines.
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 3));
    ASSERT_TRUE(Board().UserMove(D7, D6));
    EXPECT_EQ(ListLines(Form()), (std::vector<std::string>{"1. E2-E4", "              E7-E5",
                                                           "2. G1-F3", "              D7-D6"}));
}

// The computer plays the side to move of the loaded game, but waits for "Ruch".
TEST_F(OpenGameTest, OpeningHaltsTheComputer) {
    Form().findChild<QRadioButton*>("RadioGroup1Item1")->click();  // Black: the computer
    // Black's side is the computer's and the loaded game has three half-moves with Black to move.
    ASSERT_TRUE(Open("partia.pgn", "1. e4 e5 2. Nf3 *\n"));
    ASSERT_FALSE(Board().WhiteToMove());
    Serve(400);
    // After waiting there are still three half-moves and no search running: opening stopped the
    // computer, and only Buttonmove starts it again.
    EXPECT_EQ(RecordLines(Board()).size(), 3u);
    EXPECT_FALSE(Board().Thinking());
    Form().findChild<QPushButton*>("Buttonmove")->click();
    EXPECT_TRUE(WaitUntil([this] { return Form().ListBox1()->count() == 4; }));
}

// A game that starts with Black to move at move 23: line k of the list shows
// the position after the half-move on it.
TEST_F(OpenGameTest, ListClicksInAGameStartingWithBlackToMove) {
    // The game starts from a FEN with Black to move at 23, so its first list line is Black's
    // indented move with no number, and White's moves carry 24 and 25.
    ASSERT_TRUE(Open("partia.pgn",
                     "[SetUp \"1\"]\n"
                     "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 23\"]\n"
                     "\n"
                     "23... Nc6 24. Bb5 a6 25. Ba4 *\n"));
    ASSERT_EQ(ListLines(Form()), (std::vector<std::string>{"              B8-C6", "24. F1-B5",
                                                           "              A7-A6", "25. B5-A4"}));
    const TMoves game{{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F1, B5}, {A7, A6}, {B5, A4}};
    struct TRow {
        int line;
        int moveNumber;
        bool whiteToMove;
    };
    const TRow rows[] = {
        {0, 24, true}, {1, 24, false}, {2, 25, true}, {3, 25, false}, {0, 24, true}};
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.line);
        Form().ListBox1()->setCurrentRow(row.line);
        EXPECT_EQ(Board().Position(), PositionAfter(game, size_t(row.line) + 4));
        EXPECT_EQ(Board().CurrentMove(), row.moveNumber);
        EXPECT_EQ(Board().WhiteToMove(), row.whiteToMove);
    }
}

TEST_F(OpenGameTest, AFenFileGivesAGameStartingAtItsPosition) {
    ASSERT_TRUE(Open("pozycja.fen", "8/8/8/4k3/8/8/4P3/4K3 w - - 0 40\n"));
    // The position string is 64 squares from a8 along each rank down to h1, a space for an empty
    // one: the king on e5 is at 3*8+4 = 28, the pawn on e2 at 6*8+4 = 52, and the king on e1 at
    // 60, with 3 spaces after it.
    const std::string expected = std::string(28, ' ') + "k" + std::string(23, ' ') + "P" +
                                 std::string(7, ' ') + "K" + std::string(3, ' ');
    EXPECT_EQ(Board().Position(), expected);
    // The move number is taken from the FEN's last field, and the first move played is listed as
    // 40.
    EXPECT_EQ(Board().CurrentMove(), 40);
    EXPECT_TRUE(Board().WhiteToMove());
    EXPECT_EQ(Form().ListBox1()->count(), 0);
    ASSERT_TRUE(Board().UserMove(E2, E4));
    EXPECT_EQ(ListLines(Form()), std::vector<std::string>{"40. E2-E4"});
}

// Nothing is loaded: the message says why, and the game in progress stays.
TEST_F(OpenGameTest, AFileThatCannotBeOpenedLeavesTheGameAsItWas) {
    Play({{E2, E4}, {C7, C5}});
    const std::string position = Board().Position();
    struct TCase {
        const char* name;
        // A null array stands for no file at all, which isNull tells apart from an empty one.
        QByteArray bytes;  // no file when null
        QString reason;
    };
    const TCase cases[] = {
        {"brak.pgn", QByteArray(), {}},
        {"pusty.pgn", " \n\n", "Plik jest pusty: nie ma w nim partii ani pozycji."},
        {"obraz.pgn", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "Plik nie jest plikiem tekstowym: zawiera dane binarne."},
        {"lista.pgn", "Mleko, chleb i masło.\n",
         "Plik nie zawiera partii w zapisie PGN ani pozycji w zapisie FEN."},
        {"zla.fen", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN w KQkq - 0 1\n",
         "Błędny zapis FEN: rząd 1 nie ma dokładnie 8 pól."},
        {"komentarz.pgn", "[Event \"?\"]\n\n1. e4 {bez końca\n",
         "Błąd składni w wierszu 3, kolumna 7: komentarz otwarty znakiem „{” nie jest "
         "zamknięty."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The errors are cleared for each case because parts_ collects them across calls.
        parts_.errors.clear();
        const QString path = c.bytes.isNull() ? dir_.filePath(c.name) : Write(c.name, c.bytes);
        EXPECT_FALSE(Form().OpenGameFile(path));
        // A file that cannot be read gets a one-line message; any other failure gets a fixed first
        // line naming the file and the reason on the second.
        const QString expected =
            c.bytes.isNull()
                ? QString("Nie można odczytać pliku „%1”.").arg(path)
                : QString("Nie można wczytać partii z pliku „%1”.\n%2").arg(path, c.reason);
        EXPECT_EQ(parts_.errors, std::vector<QString>{expected});
        EXPECT_EQ(Board().Position(), position);
        // After every failure the game in progress stays unchanged, both on the board and in the
        // list.
        EXPECT_EQ(ListLines(Form()), (std::vector<std::string>{"1. E2-E4", "              C7-C5"}));
    }
}

// A file over 64 MB is refused before it is read.
TEST_F(OpenGameTest, AFileOverSixtyFourMegabytesIsRefused) {
    const QString path = dir_.filePath("ogromny.pgn");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1));  // sparse: no disk used
    file.close();
    // The file is one byte over 64 MB, just past the limit.
    EXPECT_FALSE(Form().OpenGameFile(path));
    EXPECT_EQ(parts_.errors,
              std::vector<QString>{QString("Nie można wczytać partii z pliku „%1”.\nPlik jest za "
                                           "duży: partie i pozycje można wczytać z pliku o "
                                           "rozmiarze do 64 MB.")
                                       .arg(path)});
}

TEST_F(OpenGameTest, AnIllegalMoveLoadsTheGameUpToItAndSaysWhich) {
    const QString path = Write("partia.pgn",
                               "[Event \"?\"]\n"
                               "\n"
                               "1. e4 e5 2. Nf3 Nc6\n"
                               "3. Bxe5 Nf6 *\n");
    // A partly loaded game still counts as opened; the message gives the illegal move with its
    // line and the last move that was loaded.
    EXPECT_TRUE(Form().OpenGameFile(path));
    EXPECT_EQ(RecordLines(Board()), (std::vector<std::string>{"1. E2-E4", "              E7-E5",
                                                              "2. G1-F3", "              B8-C6"}));
    // The board stands after the four half-moves that were loaded.
    EXPECT_EQ(Board().Position(), PositionAfter(RuyLopez, 4));
    EXPECT_EQ(parts_.errors,
              std::vector<QString>{QString("Partię z pliku „%1” wczytano tylko częściowo.\n"
                                           "Ruch 3. Bxe5 w wierszu 4 jest niedozwolony; wczytano "
                                           "partię do ruchu 2... Nc6 włącznie.")
                                       .arg(path)});
}

// Three games; the third has no tag pairs at all.
const char* const ThreeGames =
    "[Event \"Turniej\"]\n[White \"Kasparow\"]\n[Black \"Karpow\"]\n[Date \"2023.01.05\"]\n"
    "[Result \"1/2-1/2\"]\n\n1. d4 Nf6 2. c4 e6 1/2-1/2\n\n"
    "[Event \"Turniej\"]\n[White \"Karpow\"]\n[Black \"Kasparow\"]\n[Date \"2023.01.06\"]\n"
    "[Result \"0-1\"]\n\n1. e4 c5 2. Nf3 d6 3. d4 0-1\n\n"
    "1. Nf3 *\n";

// The list shows each game; Enter or a double click opens the one on the
// current line, Escape none.
TEST_F(OpenGameTest, AFileOfSeveralGamesOpensTheOneChosenFromTheList) {
    // how names the case, answer works the chooser, opened is OpenGameFile's expected result and
    // list the move list that should follow.
    struct TCase {
        const char* how;
        std::function<void(TGameChooser&)> answer;
        bool opened;
        std::vector<std::string> list;
    };
    auto lineRect = [](TGameChooser& chooser, int row) {
        // The centre of the row's cell in column 1, in viewport coordinates, where the mouse is
        // clicked.
        return chooser.List()->visualRect(chooser.List()->model()->index(row, 1)).center();
    };
    // Enter after one Down opens the second game (five half-moves), the double click opens the
    // third, and Escape opens nothing, leaving the user's e4.
    const TCase cases[] = {
        {"Enter on the second line",
         [](TGameChooser& chooser) {
             QTest::keyClick(chooser.List(), Qt::Key_Down);
             QTest::keyClick(chooser.List(), Qt::Key_Return);
         },
         true,
         {"1. E2-E4", "              C7-C5", "2. G1-F3", "              D7-D6", "3. D2-D4"}},
        {"a double click on the third line",
         [&](TGameChooser& chooser) {
             // The first click of a double click chooses the line, the second opens it.
             QWidget* lines = chooser.List()->viewport();
             QTest::mouseClick(lines, Qt::LeftButton, {}, lineRect(chooser, 2));
             QTest::mouseDClick(lines, Qt::LeftButton, {}, lineRect(chooser, 2));
         },
         true,
         {"1. G1-F3"}},
        {"Escape",
         [](TGameChooser& chooser) { QTest::keyClick(chooser.List(), Qt::Key_Escape); },
         false,
         {"1. E2-E4"}},
    };
    const QString path = Write("turniej.pgn", ThreeGames);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts a new game with one move, so a case that opens nothing leaves exactly
        // that one line.
        Form().findChild<QPushButton*>("Buttonnew")->click();
        Play({{E2, E4}});
        std::vector<QStringList> rows;
        // The hook is set up before OpenGameFile, since the chooser runs modally inside that call.
        WhenModalShows([&](QWidget& modal) {
            auto* chooser = dynamic_cast<TGameChooser*>(&modal);
            ASSERT_NE(chooser, nullptr);
            const QAbstractItemModel& model = *chooser->List()->model();
            for (int row = 0; row < model.rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < model.columnCount(); ++column)
                    cells << model.index(row, column).data().toString();
                rows.push_back(cells);
            }
            c.answer(*chooser);
            if (chooser->isVisible()) chooser->reject();  // not answered: fail, do not hang
        });
        EXPECT_EQ(Form().OpenGameFile(path), c.opened);
        EXPECT_EQ(ListLines(Form()), c.list);
        // Each row shows the game's number, both players, the result, the date and the moves; the
        // untagged third game has empty fields and the result "*".
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], (QStringList{"1", "Kasparow", "Karpow", "1/2-1/2", "2023.01.05",
                                        "1. d4 Nf6 2. c4 e6"}));
        EXPECT_EQ(rows[1], (QStringList{"2", "Karpow", "Kasparow", "0-1", "2023.01.06",
                                        "1. e4 c5 2. Nf3 d6 3. d4"}));
        EXPECT_EQ(rows[2], (QStringList{"3", "", "", "*", "", "1. Nf3"}));
    }
    EXPECT_TRUE(parts_.errors.empty());
}

// Saved again, an opened game keeps its tags, and its result while its moves
// are those opened, also when it starts from a set-up position.
TEST_F(OpenGameTest, AnOpenedGameIsSavedWithItsTags) {
    const QString saved = dir_.filePath("zapis.pgn");
    // The save dialog is replaced by a fixed path, and save clicks the save button and reads back
    // what was written.
    Form().AskSaveFileName = [&] { return saved; };
    auto save = [&] {
        Form().findChild<QPushButton*>("BitZapisBoxa")->click();
        return ReadFile(saved).toStdString();
    };
    // The opened tags come back in the file's order, followed by Result and PlyCount.
    const std::string tags =
        "[Event \"Mistrzostwa klubu\"]\n[Site \"Kraków\"]\n[Date \"2024.03.02\"]\n"
        "[Round \"3\"]\n[White \"Nowak, Anna\"]\n[Black \"Wiśniewski, Piotr\"]\n";
    ASSERT_TRUE(Open("partia.pgn", RuyLopezPgn));
    // The moves are exactly those opened, so the result 1-0 is kept, with PlyCount 8.
    EXPECT_EQ(save(), tags +
                          "[Result \"1-0\"]\n[PlyCount \"8\"]\n\n"
                          "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 1-0\n\n");
    Form().findChild<QPushButton*>("ButtonBack")->click();
    ASSERT_TRUE(Board().UserMove(B7, B5));
    // Back then b5 still makes eight half-moves, but they differ from those opened, so the result
    // is written as "*".
    EXPECT_EQ(save(), tags +
                          "[Result \"*\"]\n[PlyCount \"8\"]\n\n"
                          "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 b5 *\n\n");

    // Castling rights and an en-passant square in the start.
    const std::string fen = "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3";
    // The FEN gives castling rights and the d6 en-passant square, and the game's first move exd6
    // takes on it.
    ASSERT_TRUE(Open("fen.pgn", QByteArray::fromStdString("[Event \"Pokaz\"]\n[SetUp \"1\"]\n"
                                                          "[FEN \"" +
                                                          fen +
                                                          "\"]\n\n"
                                                          "3. exd6 e6 1-0\n")));
    // Tags that were missing get placeholder values, FEN and SetUp follow PlyCount 2, and the
    // moves keep the FEN's number 3.
    EXPECT_EQ(save(),
              "[Event \"Pokaz\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n"
              "[White \"?\"]\n[Black \"?\"]\n[Result \"1-0\"]\n[FEN \"" +
                  fen + "\"]\n[PlyCount \"2\"]\n[SetUp \"1\"]\n\n3. exd6 e6 1-0\n\n");
}

// After a mate the list shows the ended game until another is opened.
TEST_F(OpenGameTest, OpeningAGameReplacesTheGameThatHasJustEnded) {
    Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
    // The mate's message has been shown and the board has started a new game, while the list still
    // shows the ended one.
    ASSERT_TRUE(WaitUntil([this] { return parts_.messages.size() == 1; }));
    ASSERT_TRUE(Open("partia.pgn", "1. d4 d5 *\n"));
    const QString saved = dir_.filePath("zapis.txt");
    Form().AskSaveFileName = [&] { return saved; };
    Form().findChild<QPushButton*>("BitZapisBoxa")->click();
    // The saved list holds only the opened game's two half-moves, each line ending in CR LF.
    EXPECT_EQ(ReadFile(saved), "1. D2-D4\r\n              D7-D5\r\n");
}

}  // namespace
