// The main window's layout: every control where the window's design puts it,
// with its caption and hint, and the keyboard's tab order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "tests/app/AppTestSupport.h"

namespace {

// One expected control: its object name, its parent's object name, its geometry relative to that
// parent, its caption and its tooltip; an empty caption or hint means the control must show none.
struct TControlRow {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;
    const char* hint;
};

// Captions are compared exactly, spaces included, e.g. " Czarnymi gra " and "  Białymi gra   ";
// the parent "TForm1" is the form's own object name.
const TControlRow Controls[] = {
    {"Panel1", "TForm1", {0, 0, 486, 486}, "", ""},
    {"pnlDolny", "TForm1", {0, 489, 663, 41}, "", ""},
    {"ButtonBack", "pnlDolny", {16, 4, 34, 32}, "", "Cofanie ruchu"},
    {"ButtonStop", "pnlDolny", {56, 4, 34, 32}, "", "Zatrzymuje grę komputerów"},
    {"ButtonForward", "pnlDolny", {96, 4, 34, 32}, "", "Anuluje poprzednie cofanie"},
    {"Buttonmove", "pnlDolny", {144, 4, 88, 32}, "&Ruch", "Rozpoczyna grę za komputer"},
    {"Buttonnew", "pnlDolny", {240, 4, 105, 32}, "&Nowa gra", "Ustawia figury do nowej gry"},
    {"BitZapisBoxa", "pnlDolny", {360, 4, 88, 32}, "&Zapis", "Zapis do pliku zestawienia ruchów"},
    {"BitPomoc", "pnlDolny", {456, 4, 88, 32}, "&Pomoc", "Otwiera okno pomocy"},
    {"BitKoniec", "pnlDolny", {562, 4, 88, 32}, "&Koniec", "Kończy definitywnie grę w Kolvar"},
    {"pnlPrawy", "TForm1", {485, 0, 178, 489}, "", ""},
    {"RadioGroup1", "pnlPrawy", {8, 8, 162, 65}, " Czarnymi gra ", ""},
    {"cbBiale", "pnlPrawy", {8, 88, 164, 17}, "Białe figury u góry", ""},
    {"cbKoordynaty", "pnlPrawy", {8, 112, 164, 17}, "Widoczne koordynaty", ""},
    {"cbLinie", "pnlPrawy", {8, 136, 164, 17}, "Widoczne krawędzie pól", ""},
    {"StaticText2", "pnlPrawy", {8, 168, 114, 20}, "Analiza ruchów PC", ""},
    {"SpinEdit1", "pnlPrawy", {128, 164, 36, 26}, "", ""},
    {"StaticText1", "pnlPrawy", {8, 200, 124, 20}, "Zestawienie ruchów:", ""},
    {"ListBox1", "pnlPrawy", {8, 224, 162, 185}, "", ""},
    {"RadioGroup2", "pnlPrawy", {8, 416, 162, 65}, "  Białymi gra   ", ""},
};

// Text shown on the control: a button's text, a group box's title or a label's text; any other
// widget, e.g. SpinEdit1 or ListBox1, gives an empty string, so its row must hold "".
QString Caption(const QWidget& w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    return {};
}

TEST(Layout, EveryControlHasItsPlaceCaptionAndHint) {
    TestApp();
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "Kolvar wer.3.2");
    EXPECT_EQ(form.size(), QSize(663, 530));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    for (const TControlRow& row : Controls) {
        SCOPED_TRACE(row.name);
        auto* control = form.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), row.parent);
        EXPECT_EQ(control->geometry(), row.geometry);
        // Captions and hints are converted from UTF-8 because they hold Polish letters.
        EXPECT_EQ(Caption(*control), QString::fromUtf8(row.caption));
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.hint));
    }
}

TEST(Layout, GlyphButtonsShowTheirPictureInBothStates) {
    TestApp();
    TForm1 form;
    for (const char* name : {"ButtonBack", "ButtonStop", "ButtonForward", "Buttonmove", "Buttonnew",
                             "BitZapisBoxa", "BitPomoc", "BitKoniec"}) {
        SCOPED_TRACE(name);
        auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->iconSize(), QSize(24, 24));
        // Both states are drawn at 24 pixels; the images must differ, so a disabled button looks
        // different from an enabled one.
        const QImage normal = button->icon().pixmap(24, QIcon::Normal).toImage();
        const QImage disabled = button->icon().pixmap(24, QIcon::Disabled).toImage();
        EXPECT_EQ(normal.size(), QSize(24, 24));
        EXPECT_EQ(disabled.size(), QSize(24, 24));
        EXPECT_NE(normal, disabled);
    }
}

TEST(Layout, TabOrderRunsAlongTheButtonsThenDownTheRightPanel) {
    TestApp();
    TForm1 form;
    const QStringList expected{
        "ButtonBack",       "ButtonStop",       "ButtonForward",    "Buttonmove", "Buttonnew",
        "BitKoniec",        "BitPomoc",         "BitZapisBoxa",     "cbBiale",    "cbKoordynaty",
        "cbLinie",          "RadioGroup2Item0", "RadioGroup2Item1", "ListBox1",   "SpinEdit1",
        "RadioGroup1Item0", "RadioGroup1Item1"};
    QStringList chain;
    QWidget* w = form.findChild<QWidget*>(expected.first());
    // Walks the focus chain from the first expected widget, collecting at most as many names as
    // are expected. The inner loop skips widgets whose names are not in the list, e.g. a widget's
    // inner parts, and the loop's own step moves past the one just recorded. It stops early if the
    // chain yields null.
    for (int i = 0; i < expected.size() && w; ++i, w = w->nextInFocusChain()) {
        while (w && !expected.contains(w->objectName())) w = w->nextInFocusChain();
        if (w) chain << w->objectName();
    }
    EXPECT_EQ(chain, expected);
}

TEST(Layout, AltAndTheUnderlinedLetterPressesTheButton) {
    TestApp();
    TForm1 form;
    // The shortcut follows the "&" letter of each caption in the control table, e.g. "&Ruch" gives
    // Alt+R; the glyph buttons without a caption have none to check.
    for (auto [name, key] : {std::pair{"Buttonmove", "Alt+R"},
                             {"Buttonnew", "Alt+N"},
                             {"BitZapisBoxa", "Alt+Z"},
                             {"BitPomoc", "Alt+P"},
                             {"BitKoniec", "Alt+K"}}) {
        auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->shortcut(), QKeySequence(QString::fromLatin1(key))) << name;
    }
}

}  // namespace
