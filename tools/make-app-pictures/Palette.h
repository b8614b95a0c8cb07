// The colours shared by every glyph and the icon: one set of greens, blues and
// a red, each as a light, a base and an outline shade, lit from the top left.
#pragma once

#include <QColor>

namespace Palette {

struct Shades {
    QColor light;
    QColor base;
    QColor dark;
    QColor outline;
};

inline const Shades Green{QColor(150, 222, 110), QColor(72, 170, 56), QColor(40, 128, 36),
                          QColor(26, 86, 26)};
inline const Shades Blue{QColor(132, 182, 244), QColor(56, 118, 214), QColor(32, 82, 170),
                         QColor(22, 56, 124)};
inline const Shades Red{QColor(250, 110, 96), QColor(218, 44, 36), QColor(170, 24, 20),
                        QColor(112, 14, 12)};
inline const Shades Paper{QColor(255, 255, 255), QColor(244, 244, 240), QColor(214, 214, 208),
                          QColor(112, 112, 108)};
inline const Shades Metal{QColor(236, 238, 242), QColor(196, 200, 208), QColor(150, 156, 166),
                          QColor(84, 88, 96)};

// The icon's board: yellow and dark red squares in a darker frame.
inline const Shades BoardYellow{QColor(255, 230, 120), QColor(244, 204, 70), QColor(220, 170, 40),
                                QColor(150, 104, 16)};
inline const Shades BoardRed{QColor(170, 44, 40), QColor(136, 26, 26), QColor(108, 18, 18),
                             QColor(64, 8, 8)};
inline const Shades Frame{QColor(124, 58, 40), QColor(88, 34, 22), QColor(64, 22, 14),
                          QColor(36, 10, 6)};

inline const Shades Ivory{QColor(255, 253, 244), QColor(246, 238, 214), QColor(206, 192, 160),
                          QColor(40, 26, 14)};
inline const Shades Ebony{QColor(110, 110, 116), QColor(58, 58, 62), QColor(28, 28, 30),
                          QColor(8, 8, 8)};

// Half the width of a 1 pixel line: outlines lie on pixel centres so they stay sharp.
inline constexpr qreal HalfPixel = 0.5;

}  // namespace Palette
