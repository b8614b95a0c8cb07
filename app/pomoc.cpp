/*
 * Builds the help dialog from its form, gives it the bold window font and a fixed close-only
 * frame, and puts the close button in focus.
 */
#include "app/pomoc.h"

#include <QKeyEvent>

#include "app/WindowLook.h"
#include "ui_pomoc.h"

TFPomoc::TFPomoc(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFPomoc>()) {
    ui_->setupUi(this);
    setFont(WindowFont(true));
    MakeFixedCloseOnlyWindow(*this);
    connect(ui_->bitZamknij, &QPushButton::clicked, this, [this] { bitZamknijClick(); });
    ui_->bitZamknij->setFocus();
}

TFPomoc::~TFPomoc() = default;

void TFPomoc::bitZamknijClick() {
    close();
}

// Accepting Escape and returning before QDialog::keyPressEvent keeps the dialog from rejecting
// itself; every other key still reaches the base class.
void TFPomoc::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFPomoc::showEvent(QShowEvent* e) {
    CentreOnScreen(*this);
    QDialog::showEvent(e);
}
