/*
 * Paints a push button itself: the style draws only the bevel, then the icon and the caption are
 * centred across the button as one block. Enter presses the button through keyPressEvent.
 */
#include "app/GlyphButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

TGlyphButton::TGlyphButton(QWidget* parent) : QPushButton(parent) {}

QString TGlyphButton::VisibleCaption(const QString& caption) {
    QString visible;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" followed by any character is dropped and that character kept: "&Open" gives
        // "Open" and "&&" gives "&"; a final "&" is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        visible += caption[i];
    }
    return visible;
}

QPixmap TGlyphButton::Glyph() const {
    // Taken at the widget's device pixel ratio, in the Disabled mode while the button is disabled.
    return icon().pixmap(iconSize(), devicePixelRatio(),
                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void TGlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QPixmap glyph = Glyph();
    // Device-independent size, so the layout is measured in logical pixels on high-DPI screens.
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.deviceIndependentSize().toSize();
    const QString caption = text();
    const int captionWidth =
        caption.isEmpty() ? 0 : fontMetrics().horizontalAdvance(VisibleCaption(caption));
    const int gap = glyph.isNull() || caption.isEmpty() ? 0 : GlyphSpacing;
    // With a 16-pixel glyph and a 40-pixel caption the block is 16 + 6 + 40 = 62; on a
    // 100-pixel-wide button x starts at 19.
    const int blockWidth = glyphSize.width() + gap + captionWidth;

    QPoint shift;
    // A pressed or checked button moves its content by the style's shift metrics.
    if (isDown() || isChecked())
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QRect area = rect().translated(shift);
    int x = area.left() + (area.width() - blockWidth) / 2;
    if (!glyph.isNull()) {
        painter.drawPixmap(x, area.top() + (area.height() - glyphSize.height()) / 2, glyph);
        x += glyphSize.width() + gap;
    }
    if (!caption.isEmpty()) {
        const QRect captionRect(x, area.top(), captionWidth + 1, area.height());
        // TextShowMnemonic underlines the accelerator; the width was measured without the "&"
        // through VisibleCaption.
        painter.drawItemText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             palette(), isEnabled(), caption, QPalette::ButtonText);
    }
}

void TGlyphButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only the keypad modifier is ignored, so keypad Enter counts; Enter with Shift or Ctrl goes
    // to QPushButton.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}
