#include "widget/PromotionChooser.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "chess/Letters.h"
#include "platform/gui/PixelRatio.h"
#include "widget/ChessBrd.h"

const std::array<QString, TPromotionChooser::TileCount> TPromotionChooser::Names{
    QStringLiteral("Hetman"), QStringLiteral("Wieża"), QStringLiteral("Goniec"),
    QStringLiteral("Skoczek")};

const QColor TPromotionChooser::TileColour(0xF4, 0xF0, 0xE6);
const QColor TPromotionChooser::HighlightColour(0xF2, 0xB1, 0x4A);

namespace {

const QColor VeilColour(0x1A, 0x10, 0x08, 0x78);
const QColor FrameColour(0x3A, 0x2A, 0x1C);
const QColor SeparatorColour(0xD6, 0xCD, 0xBC);
const QColor HighlightEdgeColour(0xC9, 0x81, 0x1C);
constexpr int ShadowSteps = 4;
constexpr int HighlightInset = 3;
constexpr int HighlightRadius = 5;

// The tile a key names: the piece's English letter or its Polish one
// (Hetman, Wieża, Goniec, Skoczek); -1 for any other key.
int TileOfLetter(int key) {
    switch (key) {
        case Qt::Key_Q:
        case Qt::Key_H:
            return 0;
        case Qt::Key_R:
        case Qt::Key_W:
            return 1;
        case Qt::Key_B:
        case Qt::Key_G:
            return 2;
        case Qt::Key_N:
        case Qt::Key_S:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

TPromotionChooser::TPromotionChooser(TChessBrd& board) : QWidget(&board), board_(board) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    hide();
}

void TPromotionChooser::Open(Square from, Square to) {
    from_ = from;
    to_ = to;
    white_ = board_.PieceAt(from) == 'P';
    highlighted_ = 0;
    pressed_ = -1;
    open_ = true;
    setGeometry(board_.rect());
    focusBefore_ = QApplication::focusWidget();
    qApp->installEventFilter(this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    update();
}

void TPromotionChooser::Close() {
    if (!open_) return;
    open_ = false;
    qApp->removeEventFilter(this);
    QToolTip::hideText();
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus && focusBefore_) focusBefore_->setFocus(Qt::OtherFocusReason);
}

char TPromotionChooser::PieceOnTile(int i) const {
    if (i < 0 || i >= TileCount) return ' ';
    return white_ ? Upper(Pieces[i]) : Pieces[i];
}

// The target square is on the board's top or bottom row; the column goes
// from it towards the other one, and so never leaves the board.
int TPromotionChooser::Direction() const {
    int x = 0, y = 0;
    board_.SquareTopLeft(to_, x, y);
    return y < board_.BoardTop() + 4 * board_.SizeOfSquare() ? 1 : -1;
}

QRect TPromotionChooser::TileRect(int i) const {
    int x = 0, y = 0;
    board_.SquareTopLeft(to_, x, y);
    const int size = board_.SizeOfSquare();
    return QRect(x, y + Direction() * i * size, size, size);
}

QRect TPromotionChooser::ColumnRect() const {
    return TileRect(0).united(TileRect(TileCount - 1));
}

int TPromotionChooser::TileAt(const QPoint& p) const {
    for (int i = 0; i < TileCount; ++i)
        if (TileRect(i).contains(p)) return i;
    return -1;
}

void TPromotionChooser::Highlight(int tile) {
    tile = std::clamp(tile, 0, TileCount - 1);
    if (tile == highlighted_) return;
    const QRect changed = TileRect(highlighted_).united(TileRect(tile));
    highlighted_ = tile;
    update(changed);
}

void TPromotionChooser::Choose(int tile) {
    if (open_ && tile >= 0 && tile < TileCount && OnChosen) OnChosen(Pieces[tile]);
}

void TPromotionChooser::GiveUp() {
    if (open_ && OnGivenUp) OnGivenUp();
}

// --- Events --------------------------------------------------------------------------

bool TPromotionChooser::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::ShortcutOverride:  // every key is ours while open
            e->accept();
            return true;
        case QEvent::ToolTip:
            ShowToolTip(e);
            return true;
        default:
            return QWidget::event(e);
    }
}

void TPromotionChooser::ShowToolTip(QEvent* e) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int tile = TileAt(help->pos());
    if (tile < 0) {
        QToolTip::hideText();
        e->ignore();
        return;
    }
    QToolTip::showText(help->globalPos(), Names[tile], this, TileRect(tile));
}

// A press anywhere else in the program gives the move up; the press itself
// then goes where it was going.
bool TPromotionChooser::eventFilter(QObject* watched, QEvent* e) {
    const bool press =
        e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if (press && open_ && watched->isWidgetType() && watched != this) GiveUp();
    return false;
}

// Tab moves the highlight, not the focus.
bool TPromotionChooser::focusNextPrevChild(bool) {
    return false;
}

void TPromotionChooser::mousePressEvent(QMouseEvent* e) {
    const int tile = TileAt(e->position().toPoint());
    if (tile < 0) {
        GiveUp();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    pressed_ = tile;
    Highlight(tile);
}

void TPromotionChooser::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const int tile = TileAt(p);
    if (tile >= 0) Highlight(tile);
    setCursor(tile >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A click is a press and a release on the same piece.
void TPromotionChooser::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int pressed = pressed_;
    pressed_ = -1;
    if (pressed >= 0 && TileAt(e->position().toPoint()) == pressed) Choose(pressed);
}

// Keys with Ctrl, Alt or Meta are the window's shortcuts: kept from it and
// ignored here.
void TPromotionChooser::keyPressEvent(QKeyEvent* e) {
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        HandleKey(e->key());
    e->accept();
}

// Up and Down follow the screen; Right, Tab and Left, Shift+Tab go from
// piece to piece away from and towards the target square, Tab round the end.
void TPromotionChooser::HandleKey(int key) {
    const int letterTile = TileOfLetter(key);
    if (letterTile >= 0) {
        Choose(letterTile);
        return;
    }
    switch (key) {
        case Qt::Key_Escape:
            GiveUp();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select:
            Choose(highlighted_);
            break;
        case Qt::Key_Up:
            Highlight(highlighted_ - Direction());
            break;
        case Qt::Key_Down:
            Highlight(highlighted_ + Direction());
            break;
        case Qt::Key_Right:
            Highlight(highlighted_ + 1);
            break;
        case Qt::Key_Left:
            Highlight(highlighted_ - 1);
            break;
        case Qt::Key_Tab:
            Highlight((highlighted_ + 1) % TileCount);
            break;
        case Qt::Key_Backtab:
            Highlight((highlighted_ + TileCount - 1) % TileCount);
            break;
        default:
            break;
    }
}

// --- Painting ---------------------------------------------------------------------

// Drawn in device pixels and put on the screen pixel for pixel, like the
// board itself: the pieces are the board's own pictures, never rescaled.
void TPromotionChooser::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Picture(ratio));
}

QImage TPromotionChooser::Picture(qreal ratio) const {
    const auto device = [ratio](const QRect& r) { return DeviceRect(r, ratio); };
    const auto px = [ratio](int n) { return std::max(1, DeviceEdge(n, ratio)); };
    QImage picture(device(rect()).size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.fillRect(picture.rect(), VeilColour);

    const QRect column = device(ColumnRect());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int step = ShadowSteps; step >= 1; --step) {  // a soft shadow, darkest at the edge
        p.setBrush(QColor(0, 0, 0, 28));
        const int grow = px(step);
        p.drawRoundedRect(QRectF(column.adjusted(-grow, -grow + px(1), grow, grow + px(2))), grow,
                          grow);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(column.adjusted(-px(1), -px(1), px(1), px(1)), FrameColour);
    p.fillRect(column, TileColour);

    const int size = board_.SizeOfSquare();
    const int inset = (size - board_.PieceSize()) / 2;
    for (int i = 0; i < TileCount; ++i) {
        const QRect tile = TileRect(i);
        const QRect deviceTile = device(tile);
        if (i > 0) {  // the line between this tile and the one nearer the target
            const int edge = Direction() > 0 ? deviceTile.top() : deviceTile.bottom() + 1;
            p.fillRect(QRect(deviceTile.left() + px(4), edge, deviceTile.width() - 2 * px(4),
                             std::max(1, int(ratio))),
                       SeparatorColour);
        }
        if (i == highlighted_) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(HighlightEdgeColour, px(1)));
            p.setBrush(HighlightColour);
            const QRectF mark = QRectF(deviceTile)
                                    .adjusted(px(HighlightInset), px(HighlightInset),
                                              -px(HighlightInset), -px(HighlightInset));
            p.drawRoundedRect(mark, px(HighlightRadius), px(HighlightRadius));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
        }
        // Placed in device pixels, one to one, whatever ratio the picture carries.
        const QImage& piece = board_.PiecePicture(PieceOnTile(i));
        const QPoint at(DeviceEdge(tile.left() + inset, ratio),
                        DeviceEdge(tile.top() + inset, ratio));
        p.drawImage(QRect(at, piece.size()), piece, piece.rect());
    }
    p.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}
