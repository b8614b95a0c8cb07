/*
 * Extends the board driver with commands for the board widget: layout numbers, look and pictures,
 * reading the canvas and geometry, synthetic mouse input and the computer player. RunExtra offers
 * each command to the groups in turn. A group answers false for a command it does not know, so the
 * next one can try, and true for one it handled, errors included. The driver is built with
 * allPaints on, so full repaints of the widget are reported too. LeftDown_ carries the held button
 * from a press to later move events. wait runs Qt's event loop until the board's move count or
 * position changes.
 */
#include "ViewDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <ostream>

#include "CommandText.h"
#include "widget/ChessBrd.h"

namespace {

// Reads exactly six hex digits in either case as RRGGBB, so "FF8000" gives red 255, green 128,
// blue 0.
bool ParseColor(std::string_view text, TColor& color) {
    if (text.size() != 6) return false;
    unsigned value = 0;
    for (char c : text) {
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0) return false;
        value = value * 16 + unsigned(digit);
    }
    color = ColorFromRgb(int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF));
    return true;
}

// Red is taken from the low byte and blue from the third, written as upper-case RRGGBB.
std::string ColorText(TColor color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

// Takes any mix of upper-case W, N, E and S, each once or more; "-" clears all sides, and any
// other character is refused.
bool ParseCoords(std::string_view text, CoordSet& sides) {
    sides = 0;
    if (text == "-") return true;
    for (char c : text) {
        switch (c) {
            case 'W':
                sides |= CoordBit(West);
                break;
            case 'N':
                sides |= CoordBit(North);
                break;
            case 'E':
                sides |= CoordBit(East);
                break;
            case 'S':
                sides |= CoordBit(South);
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

TViewDriver::TViewDriver(std::ostream& out, TChessBrd& board)
    : TBoardDriver(out, board, true), Board_(board) {}

bool TViewDriver::RunExtra(std::string_view command, const TArgs& args) {
    return RunLayout(command, args) || RunLook(command, args) || RunRead(command, args) ||
           RunPlay(command, args);
}

// Returns true when the count is right; otherwise it prints the error and returns false, and
// callers then return true themselves to mark the command handled.
bool TViewDriver::CheckCount(const TArgs& args, std::size_t count) {
    if (args.size() < count) return !Error("missing argument");
    if (args.size() > count) return !Error("too many arguments");
    return true;
}

// Size, flags and numbers: one or two whole numbers each.
bool TViewDriver::RunLayout(std::string_view command, const TArgs& args) {
    using TSetter = void (*)(TChessBrd&, int);
    // Each name maps to its setter, and the table is searched in order; flags take any whole
    // number, with nonzero meaning on.
    static const std::pair<std::string_view, TSetter> oneNumber[] = {
        {"squaresize", [](TChessBrd& b, int n) { b.SetSizeOfSquare(n); }},
        {"bordersize", [](TChessBrd& b, int n) { b.SetSizeOfBorder(n); }},
        {"lines", [](TChessBrd& b, int n) { b.SetBoardLines(n != 0); }},
        {"whiteontop", [](TChessBrd& b, int n) { b.SetWhiteOnTop(n != 0); }},
        {"animate", [](TChessBrd& b, int n) { b.SetAnimateMoves(n != 0); }},
        {"delay", [](TChessBrd& b, int n) { b.SetAnimationDelay(n); }},
        {"resizable", [](TChessBrd& b, int n) { b.SetResizable(n != 0); }},
        {"depth", [](TChessBrd& b, int n) { b.SetSearchDepth(n); }},
    };
    if (command == "size") {
        int w = 0, h = 0;
        // Arguments are counted before they are parsed, so "size 10" answers "missing argument",
        // not "bad number".
        if (!CheckCount(args, 2)) return true;
        if (!ParseInt(args[0], w) || !ParseInt(args[1], h)) return Error("bad number");
        Board_.SetWidth(w);
        Board_.SetHeight(h);
        return true;
    }
    for (const auto& [name, set] : oneNumber) {
        if (name != command) continue;
        int n = 0;
        if (!CheckCount(args, 1)) return true;
        if (!ParseInt(args[0], n)) return Error("bad number");
        set(Board_, n);
        return true;
    }
    return false;
}

// Colours, pen, font, coordinates, pictures and a full repaint.
bool TViewDriver::RunLook(std::string_view command, const TArgs& args) {
    if (command == "paint") {
        // With a wrong count CheckCount has printed the error, and paint still answers handled.
        if (CheckCount(args, 0)) Board_.Paint();
        return true;
    }
    if (command == "bitmap") return RunBitmap(args);
    if (command == "coords") {
        CoordSet sides = 0;
        if (!CheckCount(args, 1)) return true;
        if (!ParseCoords(args[0], sides)) return Error("expected letters of WNES or -");
        Board_.SetDisplayCoords(sides);
        return true;
    }
    if (command == "colors") {
        TColor border = 0, dark = 0, light = 0;
        if (!CheckCount(args, 3)) return true;
        if (!ParseColor(args[0], border) || !ParseColor(args[1], dark) ||
            !ParseColor(args[2], light))
            return Error("bad colour");
        Board_.SetBorderColor(border);
        Board_.SetSquareColorDark(dark);
        Board_.SetSquareColorLight(light);
        return true;
    }
    if (command == "pen") {
        // Starts from the board's current pen, so any field not set here keeps its value.
        TPen pen = Board_.LineStyle();
        if (!CheckCount(args, 2)) return true;
        if (!ParseColor(args[0], pen.Color) || !ParseInt(args[1], pen.Width))
            return Error("expected RRGGBB WIDTH");
        Board_.SetLineStyle(pen);
        return true;
    }
    if (command == "font") {
        // Starts from the board's current font, so only the family, size and colour change.
        TFont font = Board_.CoordFont();
        int points = 0;
        if (!CheckCount(args, 3)) return true;
        if (!ParseInt(args[1], points) || !ParseColor(args[2], font.Color))
            return Error("expected FAMILY POINTS RRGGBB");
        // The family is a single word, since the arguments are split at blanks.
        font.Name = QString::fromUtf8(args[0].data(), int(args[0].size()));
        font.SetSize(points);
        Board_.SetCoordFont(font);
        return true;
    }
    return false;
}

bool TViewDriver::RunBitmap(const TArgs& args) {
    if (!CheckCount(args, 2)) return true;
    const std::string_view which = args[0];
    if (which != "border" && which != "dark" && which != "light" && which != "pieces")
        return Error("expected border, dark, light or pieces");
    // A square or border picture comes with its @2x and @3x variants when they are beside it.
    TRatioPicture picture;
    // With "-" no file is read: the default picture is passed on, and for pieces a null pointer.
    if (args[1] != "-") {
        picture = TRatioPicture::Load(QString::fromUtf8(args[1].data(), int(args[1].size())));
        if (picture.IsNull()) return Error("cannot read picture");
    }
    if (which == "border") Board_.SetBorderBitmap(picture);
    if (which == "dark") Board_.SetSquareDark(picture);
    if (which == "light") Board_.SetSquareLight(picture);
    if (which == "pieces") Board_.SetCustomPieceSet(args[1] == "-" ? nullptr : &picture.Picture());
    return true;
}

// Reading the canvas and the geometry, and the mouse.
bool TViewDriver::RunRead(std::string_view command, const TArgs& args) {
    if (command == "mouse") return RunMouse(args);
    if (command == "geometry") {
        if (!CheckCount(args, 0)) return true;
        // Prints one line of name-value pairs.
        Out() << "width " << Board_.Width() << " height " << Board_.Height() << " square "
              << Board_.SizeOfSquare() << " border " << Board_.SizeOfBorder() << " left "
              << Board_.BoardLeft() << " top " << Board_.BoardTop() << " piece "
              << Board_.PieceSize() << '\n';
        return true;
    }
    if (command == "snapshot") {
        if (!CheckCount(args, 1)) return true;
        const QString file = QString::fromUtf8(args[0].data(), int(args[0].size()));
        // Saves the canvas as PNG, whatever the file's extension.
        if (!Board_.Canvas().Image().save(file, "PNG")) return Error("cannot write picture");
        return true;
    }
    if (command == "topleft") {
        Square sq = None;
        if (!CheckCount(args, 1)) return true;
        if (!ParseSquare(args[0], sq, false)) return Error("bad square");
        int x = 0, y = 0;
        Board_.SquareTopLeft(sq, x, y);
        Out() << x << ' ' << y << '\n';
        return true;
    }
    // pixel and at share their parsing: two whole numbers in the widget's coordinates.
    if (command != "pixel" && command != "at") return false;
    int x = 0, y = 0;
    if (!CheckCount(args, 2)) return true;
    if (!ParseInt(args[0], x) || !ParseInt(args[1], y)) return Error("bad number");
    if (command == "pixel")
        Out() << ColorText(Board_.Canvas().Pixel(x, y)) << '\n';
    else
        Out() << SquareName(Board_.SquareAtPoint(x, y)) << '\n';
    return true;
}

// press and release drive the left button, and move keeps the state in LeftDown_, so a press, some
// moves and a release make a drag. The event's button is the one that changed, and its buttons are
// those held afterwards.
bool TViewDriver::RunMouse(const TArgs& args) {
    if (!CheckCount(args, 3)) return true;
    const std::string_view kind = args[0];
    int x = 0, y = 0;
    if (!ParseInt(args[1], x) || !ParseInt(args[2], y)) return Error("bad number");
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    if (kind == "press") {
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        LeftDown_ = true;
    } else if (kind == "release") {
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        LeftDown_ = false;
    } else if (kind != "move") {
        return Error("expected press, move or release");
    }
    const QPointF local(x, y);
    QMouseEvent event(type, local, Board_.mapToGlobal(local), button,
                      LeftDown_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so its effects are done before the next command
    // is read.
    QCoreApplication::sendEvent(&Board_, &event);
    return true;
}

// Who the computer plays, starting and stopping it, and waiting for its move.
bool TViewDriver::RunPlay(std::string_view command, const TArgs& args) {
    if (command == "think" || command == "stop") {
        // With a wrong count, neither thinking call is made.
        if (CheckCount(args, 0))
            command == "think" ? Board_.StartThinking() : Board_.StopThinking();
        return true;
    }
    if (command == "computer") {
        int on = 0;
        if (!CheckCount(args, 2)) return true;
        if (args[0] != "white" && args[0] != "black") return Error("expected white or black");
        // Only 0 or 1 are accepted here, unlike the layout flags, which take any number.
        if (!ParseInt(args[1], on) || (on != 0 && on != 1)) return Error("expected 0 or 1");
        args[0] == "white" ? Board_.SetComputerPlaysWhite(on) : Board_.SetComputerPlaysBlack(on);
        return true;
    }
    if (command != "wait") return false;
    int milliseconds = 0;
    if (!CheckCount(args, 1)) return true;
    // Negative waits are refused; a wait of 0 still runs at least one round of events.
    if (!ParseInt(args[0], milliseconds) || milliseconds < 0) return Error("bad number");
    WaitForMove(milliseconds);
    return true;
}

// The board's events print themselves as the move is made.
void TViewDriver::WaitForMove(int milliseconds) {
    // Counts half-moves played: 2 * LastMove, plus one when black is to move, so LastMove 3 with
    // white to move gives 6.
    const auto halfMoves = [this] {
        return 2 * Board_.LastMove() + (Board_.LastWhiteToMove() ? 0 : 1);
    };
    const int before = halfMoves();
    // The position text is compared too, so any change of position ends the wait even when the
    // count stays the same.
    const std::string position = Board_.Position();
    QElapsedTimer clock;
    clock.start();
    // The wait blocks between events (the worker's answer wakes it); the
    // timer looks at the clock every 5 ms.
    QTimer tick;
    tick.start(5);
    bool moved = false;
    // The clock is checked only after processEvents returns, so the deadline can be passed by up
    // to one timer tick.
    while (!moved && clock.elapsed() <= milliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        moved = halfMoves() != before || Board_.Position() != position;
    }
    Out() << (moved ? "-> moved" : "-> timeout") << '\n';
}
