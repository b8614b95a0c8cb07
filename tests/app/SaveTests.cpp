// Saving from the main window: the dialog in Polish with its name, extension
// and filters; the move list or PGN by the file's name; after a mate the game
// the list still shows; the error box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "app/GameTags.h"
#include "app/SaveDialog.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/CommandOutput.h"

namespace {

// AskSaveFileName is replaced by a lambda that reads path_ at call time. Each test picks the
// target file by assigning path_ before calling Save.
class SaveTest : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        path_ = dir_.filePath("partia.txt");
        parts_.form->AskSaveFileName = [this] { return path_; };
    }
    // The button takes its file name from AskSaveFileName and writes to it.
    void Save() { parts_.form->findChild<QPushButton*>("BitZapisBoxa")->click(); }

    QString path_;
};

TEST_F(SaveTest, WritesTheBoardsRecord) {
    ASSERT_TRUE(Board().UserMove(E2, E4));
    ASSERT_TRUE(Board().UserMove(C7, C5));
    ASSERT_TRUE(Board().UserMove(G1, F3));
    Save();
    // In the move list each White move carries its number, and each Black move sits on its own
    // line, indented 14 spaces. Every line ends in CRLF.
    EXPECT_EQ(ReadFile(path_), "1. E2-E4\r\n              C7-C5\r\n2. G1-F3\r\n");
    EXPECT_TRUE(parts_.errors.empty());
}

TEST_F(SaveTest, NoMovesGiveAnEmptyFileAndACancelWritesNothing) {
    Save();
    EXPECT_EQ(ReadFile(path_), "");
    QFile::remove(path_);
    // An empty name stands for a cancelled dialog, and nothing is created.
    parts_.form->AskSaveFileName = [] { return QString(); };
    Save();
    EXPECT_FALSE(QFile::exists(path_));
}

// After a mate or a draw the list still shows the game and "Zapis" writes it,
// until a move of the new game replaces the list.
TEST_F(SaveTest, AfterAMateOrADrawTheEndedGameIsWrittenUntilTheNewGamesFirstMove) {
    // how labels the trace, list is the whole .txt file expected, and movetext is the expected
    // tail of the .pgn file.
    struct TCase {
        const char* how;
        std::vector<std::pair<Square, Square>> moves;
        QByteArray list;
        QByteArray movetext;
    };
    const TCase cases[] = {
        {"mate",
         {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}},
         "1. F2-F3\r\n              E7-E5\r\n2. G2-G4\r\n              D8-H4\r\n",
         "\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n"},
        {"threefold repetition",
         {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}},
         "1. G1-F3\r\n              G8-F6\r\n2. F3-G1\r\n              F6-G8\r\n"
         "3. G1-F3\r\n              G8-F6\r\n4. F3-G1\r\n              F6-G8\r\n",
         "\n\n1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 1/2-1/2\n\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.how);
        // Messages are cleared so that the wait below is for this case's one mate or draw box.
        parts_.messages.clear();
        for (auto [from, to] : c.moves) ASSERT_TRUE(Board().UserMove(from, to));
        ASSERT_TRUE(WaitUntil([this] { return parts_.messages.size() == 1; }));
        ASSERT_TRUE(RecordLines(Board()).empty()) << "the new game has begun";
        path_ = dir_.filePath("koniec.txt");
        Save();
        EXPECT_EQ(ReadFile(path_), c.list);
        path_ = dir_.filePath("koniec.pgn");
        Save();
        EXPECT_TRUE(ReadFile(path_).endsWith(c.movetext)) << ReadFile(path_).data();

        // The first move of the new game replaces the list, so the PGN now holds only "1. d4 *".
        // Buttonnew then starts the next case from a fresh game.
        ASSERT_TRUE(Board().UserMove(D2, D4));
        Save();
        EXPECT_TRUE(ReadFile(path_).endsWith("\n\n1. d4 *\n\n")) << ReadFile(path_).data();
        parts_.form->findChild<QPushButton*>("Buttonnew")->click();
    }
}

TEST_F(SaveTest, AFailedSaveShowsItsErrorAndChangesNothing) {
    // A regular file named "plik" makes "plik/partia.txt" impossible to create. The save must
    // report that path, leave the file's content alone and keep the list at its one row.
    WriteFile(dir_.filePath("plik"), "treść");
    path_ = dir_.filePath("plik/partia.txt");
    ASSERT_TRUE(Board().UserMove(E2, E4));
    Save();
    ASSERT_EQ(parts_.errors.size(), 1u);
    EXPECT_TRUE(parts_.errors[0].contains("plik/partia.txt"));
    EXPECT_EQ(ReadFile(dir_.filePath("plik")), "treść");
    EXPECT_EQ(parts_.form->ListBox1()->count(), 1);
}

// The name decides: ".pgn" in any case gives PGN, any other name the move list.
TEST_F(SaveTest, TheNameDecidesBetweenTheMoveListAndPgn) {
    ASSERT_TRUE(Board().UserMove(E2, E4));
    // The suffix test ignores case and looks only at the last extension, so "gra.pgn.txt" gets the
    // move list.
    const std::pair<const char*, bool> cases[] = {{"partia.txt", false},  {"partia.pgn", true},
                                                  {"Partia.PGN", true},   {"partia", false},
                                                  {"gra.pgn.txt", false}, {"gra.Pgn", true}};
    for (const auto& [name, pgn] : cases) {
        path_ = dir_.filePath(name);
        Save();
        const QByteArray written = ReadFile(path_);
        if (pgn)
            EXPECT_TRUE(written.startsWith("[Event ") && written.endsWith("\n1. e4 *\n\n")) << name;
        else
            EXPECT_EQ(written, "1. E2-E4\r\n") << name;
    }
}

// A game played here names the user and the computer with its depth, and the
// day it began.
TEST_F(SaveTest, APgnFileNamesThePlayersAndTheDayTheGameBegan) {
    const QString today = QDate::currentDate().toString("yyyy.MM.dd");
    ASSERT_TRUE(Board().UserMove(E2, E4));
    ASSERT_TRUE(Board().UserMove(C7, C5));
    // The depth and the computer's side are set after the moves are played. The Black tag shows
    // depth 4 and the computer's name, while White gets SystemUserName. PlyCount counts the two
    // half-moves.
    Board().SetSearchDepth(4);
    parts_.form->findChild<QRadioButton*>("RadioGroup1Item1")->click();  // Black: the computer
    path_ = dir_.filePath("partia.pgn");
    Save();
    const std::string expected =
        "[Event \"Partia w programie Kolvar\"]\n"
        "[Site \"?\"]\n"
        "[Date \"" +
        today.toStdString() +
        "\"]\n"
        "[Round \"-\"]\n"
        "[White \"" +
        SystemUserName() +
        "\"]\n"
        "[Black \"Kolvar (głębokość 4)\"]\n"
        "[Result \"*\"]\n"
        "[PlyCount \"2\"]\n"
        "\n"
        "1. e4 c5 *\n"
        "\n";
    EXPECT_EQ(ReadFile(path_).toStdString(), expected);
}

// Debian's pgn-extract replays the saved game on its own board and writes it
// back: it must find nothing wrong and give the same tags and moves.
TEST_F(SaveTest, PgnExtractReadsTheSavedGame) {
    const char* pgnExtract = "/usr/games/pgn-extract";
    // The game covers castling, an en passant chance (exd4 after d4, then e5 answered by d5),
    // captures and a check, all of which pgn-extract must replay.
    if (!QFile::exists(pgnExtract)) GTEST_SKIP() << "pgn-extract is not installed";
    // 1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. O-O Bc5 5. d4 exd4 6. e5 d5 7. exf6 dxc4 8. Re1+ Be6
    const std::pair<Square, Square> moves[] = {
        {E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F1, C4}, {G8, F6}, {E1, G1}, {F8, C5},
        {D2, D4}, {E5, D4}, {E4, E5}, {D7, D5}, {E5, F6}, {D5, C4}, {F1, E1}, {C8, E6}};
    for (auto [from, to] : moves) ASSERT_TRUE(Board().UserMove(from, to));
    Board().SetSearchDepth(2);
    parts_.form->findChild<QRadioButton*>("RadioGroup1Item1")->click();  // Black: the computer
    path_ = dir_.filePath("partia.pgn");
    Save();
    const QString written = QString::fromUtf8(ReadFile(path_));
    EXPECT_TRUE(written.contains("[Black \"Kolvar (głębokość 2)\"]")) << written.toStdString();
    int status = -1;
    const QString output = QString::fromStdString(
        CommandOutput(QString("%1 -s '%2' 2>&1").arg(pgnExtract, path_).toStdString(), &status));
    EXPECT_EQ(output.simplified(), written.simplified());
    EXPECT_EQ(status, 0);
}

TEST_F(SaveTest, TheErrorBoxIsTitledKolvarWithOneOkButton) {
    TForm1 form;  // its own boxes
    // The missing directory "brak/katalogu" makes the save fail and bring up the error box.
    form.AskSaveFileName = [this] { return dir_.filePath("brak/katalogu/partia.txt"); };
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The callback reads the box and clicks its first button, so the box closes and the click on
    // BitZapisBoxa can return.
    WhenModalShows([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->buttons().first()->click();
    });
    form.findChild<QPushButton*>("BitZapisBoxa")->click();
    EXPECT_EQ(title, "Kolvar");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST(SaveDialog, SuggestsPartiaAsATextFileInPolish) {
    TestApp();
    QFileDialog dialog;
    // After the setup call the dialog must be a save dialog with a default suffix of "txt" and
    // three filters, text first and selected. It must also carry DontConfirmOverwrite.
    SetUpMoveListDialog(dialog);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), "txt");
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"Plik tekstowy (*.txt)", "Partia szachowa PGN (*.pgn)",
                           "Dowolny plik (*.*)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "Plik tekstowy (*.txt)");
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The suggested name is read from the dialog's line edit after show().
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fileNameEdit")->text(), "partia");
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), "&Zachowaj");
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Anuluj");
    EXPECT_EQ(dialog.windowTitle(), "Zachowaj jako");
}

// A name given without an extension gets ".txt", or ".pgn" under the PGN
// filter; an existing file is taken without a question.
TEST(SaveDialog, AddsTheExtensionOfTheFilterAndAsksNothingAboutAnExistingFile) {
    TestApp();
    QTemporaryDir dir;
    WriteFile(dir.filePath("stara.txt"), "");
    const QString text = "Plik tekstowy (*.txt)", pgn = "Partia szachowa PGN (*.pgn)",
                  any = "Dowolny plik (*.*)";
    struct TCase {
        QString filter;
        QString typed;
        QString chosen;
    };
    // A typed extension is always kept. A bare name gets the suffix of the chosen filter, and the
    // "any file" filter falls back to ".txt". "stara.txt" already exists and must be accepted
    // without a question.
    const TCase cases[] = {{text, "nowa", "nowa.txt"},       {text, "stara.txt", "stara.txt"},
                           {text, "zapis.log", "zapis.log"}, {pgn, "nowa", "nowa.pgn"},
                           {pgn, "stara.txt", "stara.txt"},  {any, "nowa", "nowa.txt"},
                           {any, "gra.PGN", "gra.PGN"},      {pgn, "gra.Pgn", "gra.Pgn"}};
    for (const TCase& c : cases) {
        WhenModalShows([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir.path());
            // As the user chooses a filter.
            auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
            // setCurrentIndex alone emits neither activated nor textActivated, so both are emitted
            // by hand, as a user's choice would emit them.
            filters->setCurrentIndex(filters->findText(c.filter));
            emit filters->activated(filters->currentIndex());
            emit filters->textActivated(c.filter);
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
            dialog->findChild<QDialogButtonBox*>("buttonBox")
                ->button(QDialogButtonBox::Save)
                ->click();
        });
        // AskMoveListFileName opens the modal dialog, which the callback above drives, and returns
        // the chosen file's full path.
        EXPECT_EQ(AskMoveListFileName(nullptr), dir.filePath(c.chosen))
            << c.filter.toStdString() << " " << c.typed.toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no question was asked";
    }
}

}  // namespace

namespace {

// The passwd entry's comment field holds the full name first, then room,
// telephones and so on, separated by commas.
TEST(SaveTags, TheUserIsNamedByTheFullNameElseTheLoginName) {
    struct TCase {
        const char* gecos;
        const char* login;
        const char* name;
    };
    const TCase cases[] = {
        {"Jan Kowalski,,,", "jan", "Jan Kowalski"},
        {"Zofia Łęcka,pok. 12,123,456", "zosia", "Zofia Łęcka"},
        {" Anna Nowak ", "anna", "Anna Nowak"},
        {"", "jan", "jan"},
        {",,,", "jan", "jan"},
        {"\xE9lise", "elise", "elise"},  // not UTF-8
        {"", "", "?"},
    };
    // The name is the comment field up to its first comma, trimmed of spaces. When that is empty
    // or not UTF-8, the login is used instead, and "?" when the login is empty too.
    for (const TCase& c : cases) EXPECT_EQ(UserPlayerName(c.gecos, c.login), c.name) << c.gecos;
    EXPECT_EQ(ComputerPlayerName(3), "Kolvar (głębokość 3)");
}

}  // namespace
