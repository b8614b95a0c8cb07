// The board widget: construction, the view properties and the Qt events that
// reach the board.
#include "widget/ChessBrd.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

TChessBrd::TChessBrd(QWidget* parent, bool designing) : QWidget(parent), TComputerGame(designing) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    LoadBuiltInPieceSet();
    BuildPieceImages();
    coordFont_.Color = clWhite;
    coordFont_.SetSize(7);
    resize(8 * SizeOfSquare() + 2 * SizeOfBorder(), 8 * SizeOfSquare() + 2 * SizeOfBorder());
}

// The worker goes first: nothing of ours may be drawn on after this point.
TChessBrd::~TChessBrd() {
    timer_.SetEnabled(false);
    EndEngine();
    pieceImages_.EndDrag();
}

void TChessBrd::SetWidth(int value) {
    resize(std::max(0, value), height());
}

void TChessBrd::SetHeight(int value) {
    resize(width(), std::max(0, value));
}

void TChessBrd::ControlSizeChanged(int width, int /*height*/) {
    SetWidth(width);
}

void TChessBrd::SetCursor(TCursor value) {
    cursor_ = value;
    setCursor(ToQtCursor(value));
}

void TChessBrd::SetCoordFont(const TFont& value) {
    coordFont_ = value;
    Paint();
}

void TChessBrd::SetLineStyle(const TPen& value) {
    lineStyle_ = value;
    Paint();
}

namespace {

// The board's own copy, in the form the canvas copies fastest.
QImage OwnCopy(const QImage& value) {
    if (value.isNull()) return {};
    return value.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void TChessBrd::SetBorderBitmap(const QImage& value) {
    borderBitmap_ = OwnCopy(value);
    Paint();
}

void TChessBrd::SetSquareDark(const QImage& value) {
    squareDark_ = OwnCopy(value);
    Paint();
}

void TChessBrd::SetSquareLight(const QImage& value) {
    squareLight_ = OwnCopy(value);
    Paint();
}

bool TChessBrd::event(QEvent* e) {
    HandleMessage();
    // Our window tells us when a modal window blocks it.
    if (e->type() == QEvent::Show || e->type() == QEvent::ParentChange)
        window()->installEventFilter(this);
    return QWidget::event(e);
}

void TChessBrd::paintEvent(QPaintEvent* e) {
    if (canvasStale_ && !inPaint_) Paint();
    QPainter painter(this);
    painter.drawImage(e->rect().topLeft(), canvas_.Image(), e->rect());
}

// The platform's repaint after a change of size: the next paint finds the
// sizes and draws the board anew.
void TChessBrd::resizeEvent(QResizeEvent*) {
    if (inPaint_) return;
    canvasStale_ = true;
    update();
}

void TChessBrd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && dragState_ != TDragState::Idle) {
        AbandonDrag();
        return;
    }
    QWidget::keyPressEvent(e);
}

// A modal window opened over ours, or our window no longer the active one,
// takes the mouse away: no release of a drag will come.
void TChessBrd::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) AbandonDrag();
    QWidget::changeEvent(e);
}

bool TChessBrd::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window() && e->type() == QEvent::WindowBlocked) AbandonDrag();
    return false;
}
