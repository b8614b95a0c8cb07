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

private:
    QPixmap Glyph() const;
};
