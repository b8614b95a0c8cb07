// The board's state: squares, the position text, starting a game and the
// settings with their assignment rules.
#include <algorithm>
#include <cstring>

#include "chess/ChessGame.h"
#include "chess/Letters.h"

namespace {

// True only when both texts have the same length and every pair of characters matches after Lower,
// so "INIT" matches "init" but "init " does not.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

// The last cell holds the terminator that Position() reads up to. The record starts with two empty
// entries before ResetGame fills in the standard start.
TChessGame::TChessGame() {
    std::memset(Board_, ' ', sizeof Board_);
    Board_[BoardCells - 1] = '\0';
    GameRecord_.resize(2);
    ResetGame();
}

// Squares run from 1 at the eighth rank's first file to 64 at the first rank's last file, e.g.
// file 1, rank 8 gives 1 and file 8, rank 1 gives (8-1)*8+8 = 64; anything off the board gives
// None.
Square TChessGame::SquareFromFileRank(int file, int rank) {
    if (file < 1 || file > 8 || rank < 1 || rank > 8) return None;
    return Square((8 - rank) * 8 + file);
}

// Upper-case letters from B to R count as White (1), lower-case ones from b to r as Black (0), and
// every other character as -1.
int TChessGame::SideOfLetter(char c) {
    if (c >= 'B' && c <= 'R') return 1;
    if (c >= 'b' && c <= 'r') return 0;
    return -1;
}

std::string TChessGame::Position() const {
    return std::string(Board_ + 1);
}

// Every cell but the terminator is blanked first, so a text shorter than SquareCount leaves the
// remaining squares empty.
void TChessGame::SetPosition(std::string_view value) {
    StopThinking();
    std::memset(Board_, ' ', BoardCells - 1);
    Board_[BoardCells - 1] = '\0';
    const std::size_t count = std::min<std::size_t>(value.size(), SquareCount);
    // Anything but a piece's letter leaves its square empty.
    for (std::size_t k = 0; k < count && value[k] != '\0'; ++k) {
        if (IsPieceLetter(value[k])) Board_[k + 1] = value[k];
    }
    // These two words replace whatever letters were copied with the standard start and mark cell 0
    // as ResetGame does.
    if (EqualsIgnoringCase(value, "init") || EqualsIgnoringCase(value, "newgame")) {
        Board_[0] = '_';
        std::memcpy(Board_ + 1, StartPosition, SquareCount);
    }
    GameOver_ = false;
    Paint();
}

void TChessGame::ResetGame() {
    StopThinking();
    Board_[0] = '_';
    std::memcpy(Board_ + 1, StartPosition, SquareCount);
    Board_[BoardCells - 1] = '\0';
    WhiteToMove_ = true;
    CurrentMove_ = 1;
    FirstMove_ = 1;
    FirstWhiteToMove_ = true;
    LastMove_ = 1;
    LastWhiteToMove_ = true;
    FirstHalfmoveClock_ = 0;
    EnPassant_ = None;
    CastlingAllowed_ |= AllCastlingRights;
    GameOver_ = false;
}

void TChessGame::NewGame() {
    ResetGame();
    Paint();
}

void TChessGame::Paint() {
    if (OnPaint) OnPaint(*this);
}

void TChessGame::SetWhiteToMove(bool value) {
    StopThinking();
    WhiteToMove_ = value;
}

void TChessGame::SetEnPassant(Square value) {
    if (!OnEnPassantRank(value)) return;
    StopThinking();
    EnPassant_ = value;
}

void TChessGame::SetBoardLines(bool value) {
    BoardLines_ = value;
    Paint();
}

void TChessGame::SetBorderColor(TColor value) {
    BorderColor_ = value;
    Paint();
}

void TChessGame::SetDisplayCoords(CoordSet value) {
    DisplayCoords_ = value;
    Paint();
}

// Each of these two setters is bounded by the other size, so the minimum never exceeds the
// maximum, e.g. with a maximum of 400, asking for a minimum of 500 gives 400.
void TChessGame::SetResizeMinSize(int value) {
    ResizeMinSize_ = std::min(value, ResizeMaxSize_);
}

void TChessGame::SetResizeMaxSize(int value) {
    ResizeMaxSize_ = std::max(value, ResizeMinSize_);
}

// The border also places the board's corner, and the control stays square: squares of 40 and a
// border of 10 give 8*40+2*10 = 340.
void TChessGame::SetSizeOfBorder(int value) {
    SizeOfBorder_ = value;
    BoardLeft_ = value;
    BoardTop_ = value;
    const int width = 8 * SizeOfSquare_ + 2 * SizeOfBorder_;
    ControlSizeChanged(width, width);
}

void TChessGame::SetSizeOfSquare(int value) {
    SizeOfSquare_ = value;
    const int width = 8 * SizeOfSquare_ + 2 * SizeOfBorder_;
    ControlSizeChanged(width, width);
}

void TChessGame::SetSquareColorDark(TColor value) {
    SquareColorDark_ = value;
    Paint();
}

void TChessGame::SetSquareColorLight(TColor value) {
    SquareColorLight_ = value;
    Paint();
}

void TChessGame::SetWhiteOnTop(bool value) {
    WhiteOnTop_ = value;
    Paint();
}

// Thinking stops before the change and restarts after it, so the new side is honoured.
void TChessGame::SetComputerPlaysWhite(bool value) {
    StopThinking();
    ComputerPlaysWhite_ = value;
    StartThinking();
}

void TChessGame::SetComputerPlaysBlack(bool value) {
    StopThinking();
    ComputerPlaysBlack_ = value;
    StartThinking();
}

// Depths outside 1 to 8 are clamped, e.g. 12 becomes 8.
void TChessGame::SetSearchDepth(int value) {
    SearchDepth_ = std::clamp(value, 1, 8);
}
