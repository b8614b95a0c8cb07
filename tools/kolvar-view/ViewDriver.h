// kolvar-board's commands on the real board widget, and the view's own:
// settings, painting, reading the canvas and real mouse events.
//
// Silent: size W H, squaresize N, bordersize N, lines 0|1, coords WNES|-,
// whiteontop 0|1, colors BORDER DARK LIGHT, pen RRGGBB WIDTH,
// font FAMILY POINTS RRGGBB, bitmap border|dark|light|pieces FILE|-,
// animate 0|1, delay N, resizable 0|1, paint. Answering: snapshot FILE
// (nothing, or an error), pixel X Y ("RRGGBB"), geometry, at X Y ("E4" or
// "-"), topleft SQ ("X Y"). mouse press|move|release X Y sends a left-button
// event at a board pixel through the widget's own event handling. Points are
// logical pixels; snapshot writes the canvas in device pixels (QT_SCALE_FACTOR
// sets the ratio offscreen), and pixel reads a point's first device pixel.
//
// Computer play: depth N, computer white|black 0|1, think (StartThinking),
// stop (StopThinking) are silent; wait MS runs the event loop until the
// computer has made a move or MS milliseconds have passed, showing the move's
// events as they happen, then answers "-> moved" or "-> timeout".
#pragma once

#include "BoardDriver.h"

class TChessBrd;

class TViewDriver : public TBoardDriver {
public:
    TViewDriver(std::ostream& out, TChessBrd& board);

protected:
    bool RunExtra(std::string_view command, const TArgs& args) override;

private:
    bool RunLayout(std::string_view command, const TArgs& args);
    bool RunLook(std::string_view command, const TArgs& args);
    bool RunBitmap(const TArgs& args);
    bool RunRead(std::string_view command, const TArgs& args);
    bool RunMouse(const TArgs& args);
    bool RunPlay(std::string_view command, const TArgs& args);
    void WaitForMove(int milliseconds);
    bool CheckCount(const TArgs& args, std::size_t count);

    TChessBrd& Board_;
    bool LeftDown_ = false;
};
