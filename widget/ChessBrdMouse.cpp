// The mouse: picking up a piece, dragging it with its picture under the
// pointer, the drop and its refusal, and the resize grip.
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>

#include "widget/ChessBrd.h"
#include "widget/PromotionChooser.h"

namespace {

constexpr int DragThreshold = 5;
constexpr int GripSize = 10;

bool IsSizingCursor(TCursor cursor) {
    return cursor == crSizeNS || cursor == crSizeNWSE || cursor == crSizeWE;
}

}  // namespace

QWidget* TChessBrd::DragHost() const {
    return parentWidget() ? parentWidget() : const_cast<TChessBrd*>(this);
}

// Board pixel (0, 0) in the pixels of the window the drag image floats over.
QPoint TChessBrd::BoardOrigin() const {
    return parentWidget() ? pos() : QPoint(0, 0);
}

void TChessBrd::MouseDown(TMouseButton, int x, int y) {
    const Square sq = SquareAtPoint(x, y);
    if (sq == None || PieceAt(sq) == ' ') return;
    SetDragSquares(sq, DragToSq());
    dragState_ = TDragState::Pending;
    pressPoint_ = QPoint(x, y);
}

bool TChessBrd::DragOver(int x, int y) {
    const Square sq = SquareAtPoint(x, y);
    const int half = SizeOfSquare() / 2;
    const QPoint at = BoardOrigin() + QPoint(x - half, y - half);
    if (!pieceImages_.DragActive()) {
        DrawSquare(DragFromSq());
        DrawGridLines();
        pieceImages_.SetDragImage(PieceImageIndex(PieceAt(DragFromSq())), 0, 0);
        pieceImages_.BeginDrag(DragHost(), at.x(), at.y());
    }
    pieceImages_.DragMove(at.x(), at.y());
    return !Thinking() && (sq == DragFromSq() || IsLegalMove(DragFromSq(), sq));
}

void TChessBrd::DragDrop(int x, int y) {
    if (pieceImages_.DragActive()) pieceImages_.EndDrag();
    const Square from = DragFromSq();
    SetDragSquares(from, SquareAtPoint(x, y));
    if (DragToSq() == from)
        DrawPiece(from, PieceAt(from));
    else if (IsPromotionDrop(from, DragToSq()))
        promotionChooser_->Open(from, DragToSq());
    else
        UserMove(from, DragToSq());
}

void TChessBrd::DragCanceled() {
    pieceImages_.EndDrag();
    DrawPiece(DragFromSq(), PieceAt(DragFromSq()));
    if (OnIllegalMove) OnIllegalMove(*this, DragFromSq());
}

void TChessBrd::MouseMove(bool leftDown, int x, int y) {
    if (!IsSizingCursor(cursor_)) normalCursor_ = cursor_;
    const bool inGrip =
        x >= Width() - GripSize && x <= Width() && y >= Height() - GripSize && y <= Height();
    if (Resizable() && inGrip) {
        SetCursor(crSizeNWSE);
        if (leftDown) resizing_ = true;
    } else if (Resizable() && !resizing_) {
        SetCursor(normalCursor_);
    }
    if (Resizable() && resizing_) {
        int size = std::max(x, y);
        if (size < ResizeMinSize()) size = ResizeMinSize();
        if (size > ResizeMaxSize()) size = ResizeMaxSize();
        if (size != Width()) SetWidth(size);
    }
}

// An open hand over a piece the user may move now; the board's own cursor elsewhere.
void TChessBrd::ShowPickUpCursor(const QPoint& p) {
    if (IsSizingCursor(cursor_)) return;
    const Square sq = SquareAtPoint(p.x(), p.y());
    const bool movable =
        sq != None && !Thinking() && PieceSide(sq) == (WhiteToMove() ? 1 : 0) && !ComputerToMove();
    setCursor(movable ? QCursor(Qt::OpenHandCursor) : QCursor(ToQtCursor(cursor_)));
}

void TChessBrd::MouseUp() {
    resizing_ = false;
}

// Ends a drag at a release: a pending drag and a drop the board does not
// accept put the piece back, an accepted drop makes the move.
void TChessBrd::FinishDrag(int x, int y, bool inside) {
    const TDragState state = dragState_;
    dragState_ = TDragState::Idle;
    setCursor(ToQtCursor(cursor_));
    if (state == TDragState::Active && inside && DragOver(x, y))
        DragDrop(x, y);
    else if (state != TDragState::Idle)
        DragCanceled();
    MouseUp();
}

// A drag that has lost the mouse ends as a cancelled one: the piece goes
// back to its square, and no later click can drop it anywhere.
void TChessBrd::AbandonDrag() {
    resizing_ = false;
    if (dragState_ == TDragState::Idle) return;
    dragState_ = TDragState::Idle;
    setCursor(ToQtCursor(cursor_));
    DragCanceled();
}

void TChessBrd::mousePressEvent(QMouseEvent* e) {
    if (dragState_ != TDragState::Idle) {
        if (e->buttons() != e->button()) return;  // the drag's button is still held
        AbandonDrag();  // its release never reached us; this press starts anew
    }
    const QPoint p = e->position().toPoint();
    const TMouseButton button = e->button() == Qt::RightButton    ? TMouseButton::Right
                                : e->button() == Qt::MiddleButton ? TMouseButton::Middle
                                                                  : TMouseButton::Left;
    MouseDown(button, p.x(), p.y());
}

void TChessBrd::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (dragState_ != TDragState::Idle && e->buttons() == Qt::NoButton) AbandonDrag();
    MouseMove(e->buttons() & Qt::LeftButton, p.x(), p.y());
    if (dragState_ == TDragState::Pending && (std::abs(p.x() - pressPoint_.x()) >= DragThreshold ||
                                              std::abs(p.y() - pressPoint_.y()) >= DragThreshold))
        dragState_ = TDragState::Active;
    if (dragState_ == TDragState::Idle) ShowPickUpCursor(p);
    if (dragState_ != TDragState::Active) return;
    // The pointer tells whether a drop here would be taken.
    const bool accepted = rect().contains(p) && DragOver(p.x(), p.y());
    setCursor(accepted ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->buttons() != Qt::NoButton) return;  // the drag ends with the last button
    FinishDrag(p.x(), p.y(), rect().contains(p));
}
