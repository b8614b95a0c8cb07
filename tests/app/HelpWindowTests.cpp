// The help window: its text as the window's design lays it out, the button
// focused on opening, Escape ignored, and a fresh window for every press of
// "Pomoc" that blocks the main window until it closes.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/pomoc.h"
#include "tests/app/AppTestSupport.h"

namespace {

QStringList HelpLines(const TFPomoc& help) {
    return help.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(u'\n');
}

int LeadingSpaces(const QString& line) {
    int n = 0;
    while (n < line.size() && line[n] == u' ') ++n;
    return n;
}

TEST(HelpWindow, HoldsFiftyLinesLaidOutInIndentedParagraphs) {
    TestApp();
    TFPomoc help;
    const QStringList lines = HelpLines(help);
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines.first(), "     ");
    EXPECT_TRUE(lines.last().isEmpty());
    for (const QString& line : lines) EXPECT_LE(line.size(), 85) << line.toStdString();
    // Two empty lines, then the closing line indented by 17 spaces.
    EXPECT_TRUE(lines[46].isEmpty());
    EXPECT_TRUE(lines[47].isEmpty());
    EXPECT_EQ(LeadingSpaces(lines[48]), 17);
    EXPECT_FALSE(lines[48].trimmed().isEmpty());
    // A paragraph opens with 3 to 5 spaces after an empty line or a full stop;
    // its other lines start at the margin.
    for (int i = 1; i < 46; ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        const int indent = LeadingSpaces(line);
        EXPECT_TRUE(indent == 0 || (indent >= 3 && indent <= 5)) << i;
        if (lines[i - 1].isEmpty() && i > 1) {
            EXPECT_GE(indent, 3) << i;
        }
    }
}

TEST(HelpWindow, TheTextNamesTheControlsAsCaptioned) {
    TestApp();
    TFPomoc help;
    const QString text = HelpLines(help).join(u' ');
    for (const char* name : {"„Analiza ruchów PC”", "„Stop”", "„Ruch”", "„Nowa gra”", "„Zapis”",
                             "„Białe figury u góry”", "„Komputer”", "„Człowiek”"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(text.contains("wartość 3")) << "the value the field shows at start";
}

TEST(HelpWindow, WrapsLongLinesWithOnlyAVerticalScrollBar) {
    TestApp();
    TFPomoc help;
    auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_EQ(help.windowTitle(), "Pomoc");
    EXPECT_EQ(help.size(), QSize(596, 392));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    help.show();
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    EXPECT_GT(memo->verticalScrollBar()->maximum(), 0) << "50 lines do not fit";
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_TRUE(help.font().bold());
}

class HelpButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeForm(parts_);
        parts_.form->show();
    }
    // Presses "Pomoc" and lets the test act on the help window while it is up.
    void PressPomoc(std::function<void(TFPomoc&)> act) {
        bool shown = false;
        WhenModalShows([&](QWidget& modal) {
            auto* help = qobject_cast<TFPomoc*>(&modal);
            ASSERT_NE(help, nullptr);
            shown = true;
            act(*help);
            if (help->isVisible()) help->close();
        });
        parts_.form->findChild<QPushButton*>("BitPomoc")->click();
        EXPECT_TRUE(shown);
    }

    TFormFixtureParts parts_;
};

TEST_F(HelpButtonTest, OpensModalWithTheCloseButtonFocusedAndEnterCloses) {
    bool closedByEnter = false;
    PressPomoc([&](TFPomoc& help) {
        EXPECT_TRUE(help.isModal());
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() != nullptr; }));
        auto* button = help.findChild<QPushButton*>("bitZamknij");
        EXPECT_EQ(QApplication::focusWidget(), button);
        EXPECT_EQ(button->text(), "&Zamknij");
        EXPECT_EQ(QApplication::activeModalWidget(), &help) << "the main window is blocked";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(help.isVisible()) << "Escape leaves it open";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        closedByEnter = !help.isVisible();
    });
    EXPECT_TRUE(closedByEnter);
}

TEST_F(HelpButtonTest, EachPressShowsAFreshWindowWithTheStoredText) {
    QString stored;
    PressPomoc([&](TFPomoc& help) {
        auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
        stored = memo->toPlainText();
        memo->setPlainText("skreślone");
        help.findChild<QPushButton*>("bitZamknij")->click();
    });
    EXPECT_TRUE(QApplication::topLevelWidgets().size() > 0);
    PressPomoc([&](TFPomoc& help) {
        EXPECT_EQ(help.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), stored);
    });
    // Closed windows are gone: only windows of other kinds remain.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFPomoc*>(w), nullptr);
}

}  // namespace
