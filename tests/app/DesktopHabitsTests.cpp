// What desktop users expect of every window of the program: Enter presses
// the focused button, and message boxes, tooltips and Qt's file dialog show
// the windows' font.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "app/WindowLook.h"
#include "app/pomoc.h"
#include "tests/app/AppTestSupport.h"

namespace {

// Each button of the window, focused, is pressed once by Enter and once by
// the keypad's Enter; the window's own handlers are left out.
void ExpectEnterPressesEachButton(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &window; }));
    const auto buttons = window.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QPushButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        int presses = 0;
        QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitUntil([&] { return button->hasFocus(); }));
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(presses, 1);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(presses, 2);
    }
}

TEST(DesktopHabits, EnterPressesTheFocusedButtonOfTheMainWindow) {
    TFormFixtureParts parts;
    MakeForm(parts);
    ExpectEnterPressesEachButton(*parts.form);
}

TEST(DesktopHabits, EnterPressesTheFocusedButtonOfTheHelpWindow) {
    TestApp();
    TFPomoc help;
    ExpectEnterPressesEachButton(help);
}

// The face and size a widget's text is drawn in.
std::pair<std::string, int> Face(const QWidget& widget) {
    const QFontInfo info(widget.font());
    return {info.family().toStdString(), info.pixelSize()};
}

TEST(DesktopHabits, MessageBoxesTooltipsAndTheFileDialogShowTheWindowsFont) {
    TFormFixtureParts parts;
    MakeForm(parts);
    TForm1& form = *parts.form;
    form.show();
    const auto windows = Face(form);
    EXPECT_EQ(windows.first, QFontInfo(WindowFont()).family().toStdString());

    std::pair<std::string, int> box;
    WhenModalShows([&box](QWidget& modal) {
        box = Face(modal);
        modal.close();
    });
    ShowInformationBox(&form, QStringLiteral("Mat - i koniec tej partii!"));
    EXPECT_EQ(box, windows) << "message box";

    QToolTip::showText(form.mapToGlobal(QPoint(20, 500)), QStringLiteral("Cofanie ruchu"), &form);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Face(*tip), windows) << "tooltip";
    QToolTip::hideText();

    QFileDialog dialog(&form);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(Face(dialog), windows) << "file dialog";
    for (QWidget* part : dialog.findChildren<QWidget*>())
        EXPECT_EQ(Face(*part).first, windows.first) << part->metaObject()->className();
}

}  // namespace
