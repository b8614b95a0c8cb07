// A push button with a picture (the button's icon: its normal and its disabled
// variant) and an optional caption, the two centred together as one block
// with a fixed gap between them.
#pragma once

#include <QPushButton>

class TGlyphButton : public QPushButton {
public:
    static constexpr int GlyphSpacing = 6;

    explicit TGlyphButton(QWidget* parent = nullptr);

    // The caption as drawn: the accelerator's "&" removed, "&&" as "&".
    static QString VisibleCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* e) override;
    // Enter and the keypad's Enter press the focused button, as Space does, in
    // every window and not only in dialogs, and without the look of a
    // dialog's default button.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap Glyph() const;
};
