/*
 * Helpers for the windows' look: one fixed font, non-resizable windows with only a close button,
 * centring on the screen, and the application icon from resources.
 */
#include "app/WindowLook.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "resources/AppPictures.h"

QFont WindowFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels rather than points.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void UseWindowFontEverywhere() {
    QApplication::setFont(WindowFont());
}

void MakeFixedCloseOnlyWindow(QWidget& window) {
    // A dialog stays a dialog; any other window type becomes a plain Window.
    const Qt::WindowFlags kind = window.windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    // Fixed at the current size, so the window must already have its final size.
    window.setFixedSize(window.size());
}

void CentreOnScreen(QWidget& window) {
    // Falls back to the primary screen; with no screen the window is not moved.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame size, decorations included, is centred in the screen's available area.
    QRect frame(QPoint(), window.frameGeometry().size());
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : IconSizes)
        icon.addFile(QStringLiteral(":/icons/kolvar-%1.png").arg(size), QSize(size, size));
    return icon;
}
