// make-app-pictures OUTDIR: draws the button glyphs and the application icon
// and writes the desktop entry below OUTDIR (normally the resources folder).
#include <cstdio>

#include "PictureSet.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-app-pictures OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const bool written = WriteGlyphs(outDir) && WriteIcons(outDir) && WriteDesktopEntry(outDir);
    return written ? 0 : 1;
}
