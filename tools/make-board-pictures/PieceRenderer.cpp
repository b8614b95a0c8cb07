#include "PieceRenderer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Drawn this many times larger than the cell's pixels, then averaged down:
// anti-aliasing that stays inside the outline.
constexpr int Scale = 8;

struct Look {
    double Outline;    // the ring at the silhouette's edge
    double Lit;        // body where the light falls
    double Shade;      // body at the far side
    double InnerLine;  // detail lines
    double EdgeLight;  // a thin line just inside the outline; negative: none
};

Look LookOf(PieceColour colour) {
    if (colour == PieceColour::White) return {0, 255, 178, 30, -1};
    return {0, 74, 14, 190, 215};
}

constexpr double OutlineWidth = 1.2;  // logical pixels of the cell
constexpr double EdgeLightWidth = 1.0;

// A big-scale grey picture plus which of its pixels lie inside the
// silhouette; Unit big pixels make one logical pixel of the cell.
struct BigPicture {
    int Unit;
    int Big;
    std::vector<double> Grey;
    std::vector<bool> Inside;

    explicit BigPicture(int ratio)
        : Unit(Scale * ratio),
          Big(PieceCell * Unit),
          Grey(std::size_t(Big) * Big, 0.0),
          Inside(std::size_t(Big) * Big, false) {}
};

std::vector<bool> Silhouette(const PieceDrawing& drawing, int big, int unit) {
    QImage image(big, big, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(unit, unit);
    for (const QPainterPath& part : drawing.Parts) painter.fillPath(part, Qt::white);
    painter.end();
    std::vector<bool> inside(std::size_t(big) * big);
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) inside[y * big + x] = qGray(image.pixel(x, y)) >= 128;
    return inside;
}

// How far an inside pixel lies from the silhouette's edge, in logical pixels,
// and how much that edge faces the light (from the upper left): 0 to 1.
struct EdgePlace {
    double Distance = 1e9;  // large beyond a few pixels
    double Facing = 0;
};

double FacingLight(int towardsEdgeX, int towardsEdgeY) {
    const double length = std::hypot(towardsEdgeX, towardsEdgeY);
    if (length == 0) return 0;
    return std::max(0.0, -(towardsEdgeX + towardsEdgeY) / (length * std::sqrt(2.0)));
}

// Each outside pixel on the border marks the inside pixels around it.
std::vector<EdgePlace> EdgePlaces(const std::vector<bool>& inside, int big, int unit) {
    const int reach = 3 * unit;
    std::vector<EdgePlace> places(std::size_t(big) * big);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < big && y < big && inside[y * big + x];
    };
    for (int y = -1; y <= big; ++y)
        for (int x = -1; x <= big; ++x) {
            if (in(x, y)) continue;
            if (!in(x - 1, y) && !in(x + 1, y) && !in(x, y - 1) && !in(x, y + 1)) continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (!in(x + dx, y + dy)) continue;
                    EdgePlace& place = places[(y + dy) * big + x + dx];
                    const double distance = std::hypot(dx, dy) / unit;
                    if (distance < place.Distance) place = {distance, FacingLight(-dx, -dy)};
                }
        }
    return places;
}

// Round bodies: along each horizontal run of the silhouette the light falls
// a little left of the middle and fades towards the right.
std::vector<double> LightOfRuns(const std::vector<bool>& inside, int big) {
    std::vector<double> light(std::size_t(big) * big, 0.0);
    for (int y = 0; y < big; ++y) {
        int x = 0;
        while (x < big) {
            if (!inside[y * big + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < big && inside[y * big + end]) ++end;
            for (int i = x; i < end; ++i) {
                const double s = (i - x + 0.5) / (end - x) - 0.32;
                light[y * big + i] = std::clamp(1.0 - 1.6 * s * s, 0.0, 1.0);
            }
            x = end;
        }
    }
    return light;
}

// Averages the light over a few pixels up and down inside the silhouette, so
// that rows where a run splits (under the knight's jaw) show no seam.
std::vector<double> SmoothedUpAndDown(const std::vector<double>& light,
                                      const std::vector<bool>& inside, int big, int unit) {
    const int reach = 3 * unit / 2;
    std::vector<double> smoothed(std::size_t(big) * big, 0.0);
    for (int x = 0; x < big; ++x)
        for (int y = 0; y < big; ++y) {
            if (!inside[y * big + x]) continue;
            double sum = 0;
            int count = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= big || !inside[yy * big + x]) continue;
                sum += light[yy * big + x];
                ++count;
            }
            smoothed[y * big + x] = sum / count;
        }
    return smoothed;
}

void ShadeRuns(BigPicture& picture, const Look& look) {
    const int big = picture.Big;
    const std::vector<double> light =
        SmoothedUpAndDown(LightOfRuns(picture.Inside, big), picture.Inside, big, picture.Unit);
    for (int i = 0; i < big * big; ++i)
        picture.Grey[i] = look.Shade + (look.Lit - look.Shade) * light[i];
}

void DrawInnerLines(BigPicture& picture, const PieceDrawing& drawing, const Look& look) {
    const int big = picture.Big;
    QImage image(big, big, QImage::Format_Grayscale8);
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x)
            image.scanLine(y)[x] = std::uint8_t(std::lround(picture.Grey[y * big + x]));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(picture.Unit, picture.Unit);
    const int g = int(look.InnerLine);
    for (const InnerLine& line : drawing.Lines) {
        if (line.Filled) {
            painter.fillPath(line.Path, QColor(g, g, g));
        } else {
            painter.strokePath(line.Path, QPen(QColor(g, g, g), line.Width, Qt::SolidLine,
                                               Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter.end();
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) picture.Grey[y * big + x] = image.scanLine(y)[x];
}

void DrawEdges(BigPicture& picture, const Look& look) {
    const int big = picture.Big;
    const std::vector<EdgePlace> places = EdgePlaces(picture.Inside, big, picture.Unit);
    for (int i = 0; i < big * big; ++i) {
        if (!picture.Inside[i]) continue;
        const EdgePlace& place = places[i];
        if (place.Distance < OutlineWidth) {
            picture.Grey[i] = look.Outline;
        } else if (look.EdgeLight >= 0 && place.Distance < OutlineWidth + EdgeLightWidth) {
            // Edges turned to the light catch it fully, the others a little.
            const double strength = 0.5 + 0.5 * place.Facing;
            picture.Grey[i] += (look.EdgeLight - picture.Grey[i]) * strength;
        }
    }
}

// Averages each Scale x Scale block; outside pixels count as outline, so the
// edge pixels stay dark.
RenderedPiece Reduce(const BigPicture& picture, const Look& look) {
    const int cell = picture.Big / Scale;
    RenderedPiece piece(cell);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            double sum = 0;
            int covered = 0;
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx) {
                    const int i = (y * Scale + dy) * picture.Big + x * Scale + dx;
                    covered += picture.Inside[i] ? 1 : 0;
                    sum += picture.Inside[i] ? picture.Grey[i] : look.Outline;
                }
            piece.Inside[y * cell + x] = 2 * covered >= Scale * Scale;
            piece.Grey[y * cell + x] = std::uint8_t(std::lround(sum / (Scale * Scale)));
        }
    return piece;
}

// Every silhouette pixel beside a transparent one is outline colour.
void SolidRing(RenderedPiece& piece, const Look& look) {
    const RenderedPiece before = piece;
    for (int y = 0; y < piece.Cell; ++y)
        for (int x = 0; x < piece.Cell; ++x) {
            if (!before.InsideAt(x, y)) continue;
            if (before.InsideAt(x - 1, y) && before.InsideAt(x + 1, y) &&
                before.InsideAt(x, y - 1) && before.InsideAt(x, y + 1))
                continue;
            piece.Grey[y * piece.Cell + x] = std::uint8_t(look.Outline);
        }
}

}  // namespace

RenderedPiece RenderPiece(const PieceDrawing& drawing, PieceColour colour, int ratio) {
    const Look look = LookOf(colour);
    BigPicture picture(ratio);
    picture.Inside = Silhouette(drawing, picture.Big, picture.Unit);
    ShadeRuns(picture, look);
    DrawInnerLines(picture, drawing, look);
    DrawEdges(picture, look);
    RenderedPiece piece = Reduce(picture, look);
    SolidRing(piece, look);
    return piece;
}
