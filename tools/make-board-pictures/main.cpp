// make-board-pictures OUTDIR: draws the built-in piece set and the two wood
// square textures and writes them as BMP files below OUTDIR:
// pieces/SETKELDOR40.bmp, textures/SquareDark.bmp, textures/SquareLight.bmp,
// and each of them again for screens of the higher pixel ratios the
// application's pictures are drawn for (2 and 3), named with @2x and @3x
// before the extension.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "BmpWriter.h"
#include "PieceSetSheet.h"
#include "WoodTexture.h"
#include "resources/AppPictures.h"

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
    for (const int ratio : AllPictureRatios) {
        const QString suffix = QString::fromStdString(RatioSuffix(ratio));
        const bool ok =
            Write(MakePieceSetSheet(ratio), 8, dir, "pieces/SETKELDOR40" + suffix + ".bmp") &&
            Write(MakeWoodTexture(DarkWood(), ratio), 4, dir,
                  "textures/SquareDark" + suffix + ".bmp") &&
            Write(MakeWoodTexture(LightWood(), ratio), 4, dir,
                  "textures/SquareLight" + suffix + ".bmp");
        if (!ok) return 1;
    }
    return 0;
}
