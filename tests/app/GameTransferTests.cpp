// Games in and out of the main window besides files: drops of a file or of
// text, copying the game and the position, pasting; the move list's context
// menu and the shortcuts that work anywhere in the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/GameTags.h"
#include "tests/app/AppTestSupport.h"

namespace {

class GameTransferTest : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        QGuiApplication::clipboard()->clear();
    }

    // Drags the data over the window's move list and drops it there; true
    // when the window took the drag.
    bool Drop(QMimeData* data) {
        const QPoint at = Form().ListBox1()->geometry().center();
        QWidget* target = Form().ListBox1()->parentWidget();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&Form(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(target->mapTo(&Form(), at)), Qt::CopyAction, data, Qt::LeftButton,
                        {});
        QApplication::sendEvent(&Form(), &drop);
        return drop.isAccepted();
    }
    void ShowAndActivate() {
        Form().show();
        Form().activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return QApplication::activeWindow() == &Form(); }));
    }
};

TEST_F(GameTransferTest, ADroppedGameFileOrGameTextIsOpened) {
    struct TCase {
        const char* what;
        std::function<QMimeData*()> data;
        bool taken;
        std::vector<std::string> list;
    };
    auto files = [](const QString& path) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    };
    auto text = [](const QString& text) {
        auto* data = new QMimeData;
        data->setText(text);
        return data;
    };
    const TCase cases[] = {
        {"a .pgn file",
         [&] { return files(Write("gra.PGN", "1. e4 e5 2. Nf3 *\n")); },
         true,
         {"1. E2-E4", "              E7-E5", "2. G1-F3"}},
        {"a .fen file",
         [&] { return files(Write("p.fen", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\n")); },
         true,
         {}},
        {"PGN text",
         [&] { return text("1. d4 d5 2. c4 *"); },
         true,
         {"1. D2-D4", "              D7-D5", "2. C2-C4"}},
        {"a .txt file", [&] { return files(Write("gra.txt", "1. e4 *")); }, false, {"1. A2-A3"}},
        {"a .txt file with its name as text",
         [&] {
             QMimeData* data = files(Write("gra.txt", "1. e4 *"));
             data->setText(dir_.filePath("gra.txt"));
             return data;
         },
         false,
         {"1. A2-A3"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form().findChild<QPushButton*>("Buttonnew")->click();
        ASSERT_TRUE(Board().UserMove(A2, A3));
        std::unique_ptr<QMimeData> data(c.data());
        EXPECT_EQ(Drop(data.get()), c.taken);
        Serve(50);  // the drop opens its game once it is over
        EXPECT_EQ(ListLines(Form()), c.list);
    }
    EXPECT_TRUE(parts_.errors.empty());
}

TEST_F(GameTransferTest, DroppedTextThatIsNoGameIsRefusedWithAMessage) {
    ASSERT_TRUE(Board().UserMove(E2, E4));
    QMimeData data;
    data.setText("Dzień dobry");
    EXPECT_TRUE(Drop(&data));
    ASSERT_TRUE(WaitUntil([this] { return !parts_.errors.empty(); }));
    EXPECT_EQ(parts_.errors, std::vector<QString>{"Nie można wczytać partii z upuszczonego "
                                                  "tekstu.\nTekst nie zawiera partii w zapisie "
                                                  "PGN ani pozycji w zapisie FEN."});
    EXPECT_EQ(ListLines(Form()), std::vector<std::string>{"1. E2-E4"});
}

TEST_F(GameTransferTest, TheMoveListsMenuOffersTheCommandsWithTheirShortcuts) {
    QListWidget* list = Form().ListBox1();
    EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList shown;
    for (QAction* action : list->actions())
        shown << action->text() + " | " + action->shortcut().toString();
    EXPECT_EQ(shown, (QStringList{"Otwórz partię… | Ctrl+O", "Kopiuj partię (PGN) | Ctrl+C",
                                  "Kopiuj pozycję (FEN) | ", "Wklej partię lub pozycję | Ctrl+V"}));
}

// The game goes out as PGN and the position as FEN, and comes back by a paste,
// with the keyboard's focus on the move list or on a button.
TEST_F(GameTransferTest, CopyAndPasteGoThroughTheClipboard) {
    ShowAndActivate();
    Form().ListBox1()->setFocus();
    for (auto [from, to] : {std::pair{E2, E4}, {E7, E5}, {G1, F3}})
        ASSERT_TRUE(Board().UserMove(from, to));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QString today = QDate::currentDate().toString("yyyy.MM.dd");
    const QString user = QString::fromStdString(SystemUserName());

    QTest::keyClick(Form().ListBox1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(),
              "[Event \"Partia w programie Kolvar\"]\n[Site \"?\"]\n[Date \"" + today +
                  "\"]\n[Round \"-\"]\n[White \"" + user + "\"]\n[Black \"" + user +
                  "\"]\n[Result \"*\"]\n[PlyCount \"3\"]\n\n1. e4 e5 2. Nf3 *\n\n");
    const QString pgn = clipboard.text();

    Form().findChild<QAction*>("CopyPositionAction")->trigger();
    EXPECT_EQ(clipboard.text(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");

    // The position comes back as a game starting there.
    Form().findChild<QPushButton*>("Buttonnew")->click();
    QPushButton* button = Form().findChild<QPushButton*>("ButtonBack");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
    TChessGame expected;
    for (auto [from, to] : {std::pair{E2, E4}, {E7, E5}, {G1, F3}}) expected.MakeMove(from, to);
    EXPECT_EQ(Board().Position(), expected.Position());
    EXPECT_FALSE(Board().WhiteToMove());
    EXPECT_EQ(Form().ListBox1()->count(), 0);

    // And the game as itself.
    clipboard.setText(pgn);
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ListLines(Form()),
              (std::vector<std::string>{"1. E2-E4", "              E7-E5", "2. G1-F3"}));
    EXPECT_TRUE(parts_.errors.empty());

    clipboard.clear();
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(parts_.errors,
              std::vector<QString>{"Schowek nie zawiera tekstu: nie ma w nim partii ani pozycji."});
    EXPECT_EQ(ListLines(Form()).size(), 3u);
}

TEST_F(GameTransferTest, CtrlOAsksForAFileAndOpensIt) {
    ShowAndActivate();
    const QString path = Write("partia.pgn", "1. c4 *\n");
    int asked = 0;
    Form().AskOpenFileName = [&] {
        ++asked;
        return asked == 1 ? path : QString();
    };
    for (int i = 0; i < 2; ++i) {  // the second time the user cancels
        Form().ListBox1()->setFocus();
        QTest::keyClick(Form().ListBox1(), Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ListLines(Form()), std::vector<std::string>{"1. C2-C4"});
}

// A right click opens the menu without choosing a line, which would show its
// position.
TEST_F(GameTransferTest, ARightClickOnTheListChoosesNoLine) {
    ShowAndActivate();
    QListWidget* list = Form().ListBox1();
    list->setFocus();
    for (auto [from, to] : {std::pair{E2, E4}, {E7, E5}, {G1, F3}})
        ASSERT_TRUE(Board().UserMove(from, to));
    const std::string position = Board().Position();
    int menuItems = 0;
    auto* poll = new QTimer(&Form());
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menuItems = int(menu->actions().size());
            menu->close();
        }
    });
    poll->start(20);
    const QPoint line = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, line);
    EXPECT_EQ(Board().Position(), position);
    EXPECT_EQ(list->currentRow(), -1);
    // The menu event the window system sends after the press.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, line, list->viewport()->mapToGlobal(line));
    QApplication::sendEvent(list->viewport(), &menu);
    Serve(100);
    delete poll;
    EXPECT_EQ(menuItems, 4) << "the menu opened";
    // The focus back on the list after the menu chooses no line either.
    EXPECT_EQ(Board().Position(), position);
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

}  // namespace
