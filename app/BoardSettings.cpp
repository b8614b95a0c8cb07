/*
 * Puts the board into its stored starting state: the starting position with White to move, neither
 * side played by the computer, search depth 1, grey textured squares, no coordinates and no lines.
 * The font for the coordinates is built apart and handed to the board.
 */
#include "app/BoardSettings.h"

#include <QImage>

#include "widget/ChessBrd.h"

namespace {

// A white Arial font with a height of -9, made anew on each call.
TFont StoredCoordFont() {
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.SetHeight(-9);
    font.Color = clWhite;
    return font;
}

}  // namespace

// The order is the layout's: each setter may depend on what came before, and
// none of them paints while the board is loading.
void ApplyStoredBoardSettings(TChessBrd& board) {
    board.BeginLoading();
    board.SetAnimateMoves(true);
    board.SetAnimationDelay(1);
    board.SetBoardLines(false);
    board.SetBorderColor(clBlack);
    board.SetCastlingAllowed(AllCastlingRights);
    board.SetComputerPlaysBlack(false);
    board.SetComputerPlaysWhite(false);
    board.SetCoordFont(StoredCoordFont());
    board.SetCurrentMove(1);
    // 0 is the empty set of edges, so no coordinates are drawn.
    board.SetDisplayCoords(0);
    board.SetCustomEngine(false);
    board.SetEnPassant(None);
    board.SetPosition(StartPosition);
    board.SetResizable(false);
    board.SetResizeMinSize(100);
    board.SetResizeMaxSize(1000);
    board.SetSearchDepth(1);
    board.SetSizeOfBorder(24);
    board.SetSizeOfSquare(54);
    board.SetSquareColorDark(clGray);
    board.SetSquareColorLight(clSilver);
    // The ":/" paths name Qt resources compiled into the program.
    board.SetSquareDark(TRatioPicture::Load(QStringLiteral(":/textures/SquareDark.bmp")));
    board.SetSquareLight(TRatioPicture::Load(QStringLiteral(":/textures/SquareLight.bmp")));
    board.SetWhiteOnTop(false);
    board.SetWhiteToMove(true);
    board.SetThinkingPriority(tpNormal);
    board.EndLoading();
}
