/*
 * Adds the game commands to the window as actions. Each has a shortcut that works anywhere in the
 * window, and the same actions form the move list's context menu. A filter on the list's viewport
 * swallows right-button presses, releases and double clicks, so opening the menu never changes the
 * chosen line. Each action calls one of the window's handlers through a member pointer.
 */
#include "app/GameActions.h"

#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <QMouseEvent>

#include "app/ChessPrg.h"

namespace {

// The form is the action's parent and owner. Adding the action to the form is what makes its
// window-wide shortcut fire.
QAction* AddAction(TForm1& form, const char* name, const QString& text, const QKeySequence& keys,
                   void (TForm1::*handler)()) {
    auto* action = new QAction(text, &form);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The form is both the capture and the connection's context, so the connection ends when the
    // form is deleted.
    QObject::connect(action, &QAction::triggered, &form, [&form, handler] { (form.*handler)(); });
    form.addAction(action);
    return action;
}

// The right button opens the menu without choosing a line: choosing one would
// show that position and halt the computer.
class TRightButtonChoosesNoLine : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick;
        // Returning true swallows the event. Other buttons and other events pass on unchanged.
        if (mouse && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void AddGameActions(TForm1& form) {
    QListWidget* list = form.ListBox1();
    // The menu lists the list's actions in the order they are added below.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The filter goes on the viewport, where an item view receives its mouse events. It is
    // parented to the list, so it is deleted with the list.
    list->viewport()->installEventFilter(new TRightButtonChoosesNoLine(list));
    list->addAction(AddAction(form, "OpenGameAction", QStringLiteral("Otwórz partię…"),
                              QKeySequence::Open, &TForm1::OpenGameClick));
    list->addAction(AddAction(form, "CopyGameAction", QStringLiteral("Kopiuj partię (PGN)"),
                              QKeySequence::Copy, &TForm1::CopyGameClick));
    // An empty key sequence gives this action no shortcut: it is reached only from the menu.
    list->addAction(AddAction(form, "CopyPositionAction", QStringLiteral("Kopiuj pozycję (FEN)"),
                              QKeySequence(), &TForm1::CopyPositionClick));
    list->addAction(AddAction(form, "PasteGameAction", QStringLiteral("Wklej partię lub pozycję"),
                              QKeySequence::Paste, &TForm1::PasteGameClick));
}
