// The choice of the piece a pawn becomes on its last rank: the four pieces in
// the board's own pictures, in a column of squares that starts on the target
// square and reaches towards the board's centre, over a veil that dims the
// rest of the board. A click on a piece, Enter on the highlighted one or the
// piece's letter chooses it; Escape, or a press anywhere else in the program,
// gives the move up. While it is open every key comes here, so no shortcut of
// the window can change the game under it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "chess/ChessTypes.h"

class TChessBrd;

class TPromotionChooser : public QWidget {
public:
    static constexpr int TileCount = 4;
    // From the target square on: queen, rook, bishop, knight.
    static constexpr std::array<char, TileCount> Pieces{'q', 'r', 'b', 'n'};
    static const std::array<QString, TileCount> Names;

    // The colours of the column, for the tests that look at it.
    static const QColor TileColour;
    static const QColor HighlightColour;

    // A hidden child of the board that covers it while open.
    explicit TPromotionChooser(TChessBrd& board);

    // Shows the choice for the pawn on from going to to; the queen is highlighted.
    void Open(Square from, Square to);
    // Hides it and gives the keyboard back to the widget that had it.
    void Close();
    bool IsOpen() const { return open_; }

    // Called with the chosen piece's lower-case letter, or when the move is
    // given up; the chooser is still open then.
    std::function<void(char piece)> OnChosen;
    std::function<void()> OnGivenUp;

    Square FromSq() const { return from_; }
    Square ToSq() const { return to_; }
    // The letter of tile i's piece in the pawn's colour.
    char PieceOnTile(int i) const;
    // Tile i in the board's pixels (the chooser covers the board exactly).
    QRect TileRect(int i) const;
    // The tile under a point in the board's pixels, or -1.
    int TileAt(const QPoint& p) const;
    int Highlighted() const { return highlighted_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // +1 when the column runs down the screen from the target square, -1 up.
    int Direction() const;
    QRect ColumnRect() const;
    void Highlight(int tile);
    void Choose(int tile);
    void GiveUp();
    void ShowToolTip(QEvent* e);
    void HandleKey(int key);
    QImage Picture(qreal ratio) const;

    TChessBrd& board_;
    bool open_ = false;
    Square from_ = None;
    Square to_ = None;
    bool white_ = true;
    int highlighted_ = 0;
    int pressed_ = -1;
    QPointer<QWidget> focusBefore_;
};
