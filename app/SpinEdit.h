// A number field with up and down arrows whose text is its value: a number
// typed in takes effect as it stands, even outside the range, and is brought
// back into the range when the field loses the focus. The arrows stay inside
// the range. Text that is not a whole number counts as 0.
#pragma once

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const;
    // Shows the value brought into the range.
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    void SetRange(int minValue, int maxValue);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // The text changed, by typing, by the arrows or by the program.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int Clamped(int value) const;

    int minValue_ = 0;
    int maxValue_ = 100;
};
