#include "app/SpinEdit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
}

int TSpinEdit::Value() const {
    bool ok = false;
    const int value = text().toInt(&ok);
    return ok ? value : 0;
}

void TSpinEdit::SetValue(int value) {
    lineEdit()->setText(QString::number(Clamped(value)));
}

void TSpinEdit::SetRange(int minValue, int maxValue) {
    minValue_ = minValue;
    maxValue_ = std::max(minValue, maxValue);
}

int TSpinEdit::Clamped(int value) const {
    return std::clamp(value, minValue_, maxValue_);
}

void TSpinEdit::stepBy(int steps) {
    SetValue(Value() + steps);
    selectAll();
}

// Both arrows always work: from a typed value outside the range they bring
// the field back into it.
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

// A sign and digits only; any such text is taken as typed, the empty one too.
QValidator::State TSpinEdit::validate(QString& input, int&) const {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]*$"));
    return number.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::fixup(QString&) const {}

void TSpinEdit::focusOutEvent(QFocusEvent* e) {
    QAbstractSpinBox::focusOutEvent(e);
    const int value = Value();
    if (Clamped(value) != value) SetValue(value);
}
