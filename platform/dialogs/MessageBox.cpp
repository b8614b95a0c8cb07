/*
 * Keeps the application title in a function-local static and shows modal, plain-text boxes with
 * one OK button. Information boxes use the fixed information title; error boxes use whatever title
 * SetApplicationTitle last stored.
 */
#include "platform/dialogs/MessageBox.h"

#include <QMessageBox>

namespace {

// Built on first use, so the title exists whenever either accessor runs, whatever the order of
// static initialisation.
QString& TitleStore() {
    static QString title;
    return title;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Plain text, so characters that look like markup in the message are shown as written.
    box.setTextFormat(Qt::PlainText);
    // Escape and the close box answer the only button too.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void SetApplicationTitle(const QString& title) {
    TitleStore() = title;
}

QString ApplicationTitle() {
    return TitleStore();
}

QString InformationTitle() {
    return QStringLiteral("Informacja");
}

void ShowInformationBox(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Information, InformationTitle(), text);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, ApplicationTitle(), text);
}
