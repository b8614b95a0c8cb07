// The chess board on screen: the rules, the record and computer play of
// TComputerGame, drawn onto the board's own canvas, moved by dragging pieces
// with the mouse, and animating the moves the user did not drag.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "platform/gui/Canvas.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Font.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/Pen.h"
#include "platform/gui/RatioPicture.h"
#include "platform/gui/Timer.h"
#include "play/ComputerGame.h"

class TPromotionChooser;

class TChessBrd : public QWidget, public TComputerGame {
public:
    // A board edited in a form designer has no engine.
    explicit TChessBrd(QWidget* parent = nullptr, bool designing = false);
    ~TChessBrd() override;

    // --- Loading: while stored settings are applied, painting does nothing --------
    void BeginLoading() { loading_ = true; }
    void EndLoading() { loading_ = false; }
    bool Loading() const override { return loading_; }

    // --- Size and place, in the parent's pixels --------------------------------------
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int value);
    void SetHeight(int value);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);

    // --- View properties with drawing objects; each setter copies and repaints -------
    // A bitmap may come with masters for higher pixel ratios; the getters
    // answer the 1x picture.
    const TFont& CoordFont() const { return coordFont_; }
    void SetCoordFont(const TFont& value);
    const TPen& LineStyle() const { return lineStyle_; }
    void SetLineStyle(const TPen& value);
    const QImage& BorderBitmap() const { return borderBitmap_.Picture(); }
    void SetBorderBitmap(const TRatioPicture& value);
    const QImage& SquareDark() const { return squareDark_.Picture(); }
    void SetSquareDark(const TRatioPicture& value);
    const QImage& SquareLight() const { return squareLight_.Picture(); }
    void SetSquareLight(const TRatioPicture& value);
    // nullptr (none) returns to the built-in set; a picture of the wrong shape
    // is ignored without a repaint.
    const QImage& CustomPieceSet() const { return customPieceSet_; }
    void SetCustomPieceSet(const QImage* value);

    // --- Painting ----------------------------------------------------------------------
    // Everything is drawn at the device resolution of the screen the board is
    // on; geometry stays in logical pixels.
    void Paint() override;
    const TCanvas& Canvas() const { return canvas_; }
    qreal PixelRatio() const { return ratio_; }
    Square SquareAtPoint(int x, int y) const;
    void SquareTopLeft(Square s, int& x, int& y) const;
    bool IsLightSquare(Square s) const;
    static bool HasImage(const QImage& bitmap);
    bool FirstPaintDone() const { return firstPaintDone_; }
    const TTimer& Timer() const { return timer_; }

    // --- Piece images ------------------------------------------------------------------
    static bool IsValidPieceSet(const QImage& bitmap);
    int PieceSize() const { return pieceSize_; }
    int PieceImageIndex(char piece) const;
    const TImageList& PieceImages() const { return pieceImages_; }
    // A piece's picture at the device resolution in use (its ratio set on it);
    // null for anything that is not a piece letter.
    const QImage& PiecePicture(char piece) const;

    // --- The promotion piece ------------------------------------------------------------
    // A pawn the user drops on its last rank waits there for the choice of its
    // piece; meanwhile the board takes no other move. Every change of the game,
    // which halts computer play first, gives the choice up.
    bool ChoosingPromotion() const;
    TPromotionChooser& PromotionChooser() const { return *promotionChooser_; }
    void StopThinking() override;

protected:
    // --- The rules' view hooks --------------------------------------------------------
    void DrawSquare(Square s) override;
    void DrawPiece(Square s, char piece) override;
    void DrawGridLines() override;
    void RedrawChangedSquares(const std::string& oldPosition) override;
    void AnimateMove(Square fromSq, Square toSq, int delay) override;
    void ControlSizeChanged(int width, int height) override;

    void DrawBorder();
    void DrawAllSquares();
    void DrawAllPieces();

    // One step of a sliding piece: the drag image at (x, y) in the parent's
    // pixels, then the wait.
    virtual void AnimationStep(int x, int y, int delay);

    // --- Mouse, in board pixels --------------------------------------------------------
    enum class TMouseButton { Left, Right, Middle };
    void MouseDown(TMouseButton button, int x, int y);
    void MouseMove(bool leftDown, int x, int y);
    void MouseUp();
    bool DragOver(int x, int y);
    void DragDrop(int x, int y);
    void DragCanceled();

    // --- Qt events ---------------------------------------------------------------------
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class TDragState { Idle, Pending, Active };

    void LoadBuiltInPieceSet();
    void BuildPieceImages();
    const QImage& PieceSetInUse() const;
    bool FollowPixelRatio();
    void FillClip(TColor color);
    void PaintArea(const TRatioPicture& bitmap, TColor color);
    void DrawLabels();
    void DrawFrames();
    void ApplySizeRule();
    QRect CellRect(Square s) const;
    void ShowOnScreen(const QRect& rect);
    QWidget* DragHost() const;
    QPoint BoardOrigin() const;
    void SlideHorizontally(int xFrom, int xTo, int y, int delay);
    void SlideVertically(int yFrom, int yTo, int x, int delay);
    void SlideAlongLine(int x1, int y1, int x2, int y2, int delay);
    void FinishDrag(int x, int y, bool inside);
    void AbandonDrag();
    void ShowPickUpCursor(const QPoint& p);
    bool IsPromotionDrop(Square from, Square to) const;
    void CreatePromotionChooser();
    void PromotionChosen(char piece);
    void PromotionGivenUp();

    TCanvas canvas_;
    TImageList pieceImages_{40, 40};
    TRatioPicture builtInPieceSet_;
    QImage customPieceSet_;
    TRatioPicture borderBitmap_;
    TRatioPicture squareDark_;
    TRatioPicture squareLight_;
    qreal ratio_ = 1.0;
    TFont coordFont_;
    TPen lineStyle_;
    TTimer timer_;
    int pieceSize_ = 40;
    std::array<std::array<int, 6>, 2> pieceImageTable_{};

    bool loading_ = false;
    bool firstPaintDone_ = false;
    bool inPaint_ = false;
    bool canvasStale_ = true;

    TCursor cursor_ = crDefault;
    TCursor normalCursor_ = crDefault;
    bool resizing_ = false;
    TDragState dragState_ = TDragState::Idle;
    QPoint pressPoint_;
    TPromotionChooser* promotionChooser_ = nullptr;  // a child: Qt frees it
};
