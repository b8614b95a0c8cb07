// The pointer shapes the board shows, and their Qt form.
#pragma once

#include <Qt>

enum TCursor { crDefault, crArrow, crSizeNS, crSizeNWSE, crSizeWE, crDrag, crNo };

// Each resize, drag and forbidden shape has its own case; any other value, crDefault and crArrow
// among them, falls through to Qt's arrow.
inline Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
        case crSizeNS:
            return Qt::SizeVerCursor;
        case crSizeNWSE:
            return Qt::SizeFDiagCursor;
        case crSizeWE:
            return Qt::SizeHorCursor;
        case crDrag:
            return Qt::DragMoveCursor;
        case crNo:
            return Qt::ForbiddenCursor;
        default:
            return Qt::ArrowCursor;
    }
}
