// make-board-pictures OUTDIR: draws the built-in piece set and the two wood
// square textures and writes them as BMP files below OUTDIR:
// pieces/SETKELDOR40.bmp, textures/SquareDark.bmp, textures/SquareLight.bmp.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "BmpWriter.h"
#include "PieceSetSheet.h"
#include "WoodTexture.h"

namespace {

bool Write(const IndexedBitmap& bitmap, int bitsPerPixel, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!dir.mkpath(QFileInfo(path).path()) || !WriteBmp(bitmap, bitsPerPixel, path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-board-pictures OUTDIR\n");
        return 2;
    }
    // QPainter on a QImage needs the Gui application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const bool ok = Write(MakePieceSetSheet(), 8, dir, "pieces/SETKELDOR40.bmp") &&
                    Write(MakeWoodTexture(DarkWood()), 4, dir, "textures/SquareDark.bmp") &&
                    Write(MakeWoodTexture(LightWood()), 4, dir, "textures/SquareLight.bmp");
    return ok ? 0 : 1;
}
