/*
 * Writes the application's generated pictures and desktop entry below one output folder.
 * WriteGlyphs looks up each name from GlyphNames in a local name-to-painter table, draws it at
 * every ratio in AllPictureRatios and saves it, and a disabled variant of the same image, as PNG
 * files. WriteIcons draws the icon for each size and ratio, and WriteDesktopEntry writes the entry
 * text as UTF-8. Every failed write goes through Complain, which prints the path and returns
 * false, so each writer stops at its first failure.
 */
#include "PictureSet.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "AppIcon.h"
#include "DesktopEntry.h"
#include "DisabledVariant.h"
#include "Glyphs.h"
#include "resources/AppPictures.h"

namespace {

using GlyphPainter = std::function<QImage(int ratio)>;

// A name in GlyphNames that has no entry here makes WriteGlyphs fail rather than skip the glyph.
const std::pair<const char*, GlyphPainter> GlyphTable[] = {
    {"back", DrawBackGlyph}, {"stop", DrawStopGlyph}, {"forward", DrawForwardGlyph},
    {"move", DrawMoveGlyph}, {"new", DrawNewGlyph},   {"save", DrawSaveGlyph},
    {"help", DrawHelpGlyph}, {"exit", DrawExitGlyph}, {"tick", DrawTickGlyph},
};

// The drawing of a glyph named in the list of the application's pictures.
GlyphPainter PainterFor(std::string_view name) {
    // Compares the string_view with each const char* by content, not by pointer.
    for (const auto& [glyphName, draw] : GlyphTable)
        if (name == glyphName) return draw;
    // An empty function marks an unknown name, and callers must test for it before calling.
    return {};
}

bool Complain(const QString& path) {
    std::fprintf(stderr, "make-app-pictures: cannot write %s\n", qPrintable(path));
    return false;
}

bool SavePng(const QImage& picture, const QString& path) {
    // Complain runs only when save fails, and it always returns false, so the result stays false.
    return picture.save(path, "PNG") || Complain(path);
}

bool MadeFolder(const QString& path) {
    // mkpath also creates missing parents and succeeds when the folder already exists.
    return QDir().mkpath(path) || Complain(path);
}

QString Suffix(int ratio) {
    return QString::fromStdString(RatioSuffix(ratio));
}

}  // namespace

bool WriteGlyphs(const QString& outDir) {
    const QString folder = outDir + "/glyphs";
    // Stops before drawing anything if the folder cannot be made.
    if (!MadeFolder(folder)) return false;
    for (const char* name : GlyphNames) {
        const GlyphPainter draw = PainterFor(name);
        if (!draw) {
            std::fprintf(stderr, "make-app-pictures: no drawing for the glyph %s\n", name);
            return false;
        }
        for (const int ratio : AllPictureRatios) {
            // The disabled file is derived from this same image, so both states share one drawing;
            // for "back" the paths are glyphs/back<suffix>.png and
            // glyphs/back-disabled<suffix>.png.
            const QImage glyph = draw(ratio);
            const QString stem = folder + '/' + name;
            const QString suffix = Suffix(ratio);
            // Returns at the first failed save, and files already written stay on disk.
            if (!SavePng(glyph, stem + suffix + ".png")) return false;
            if (!SavePng(DisabledVariant(glyph), stem + "-disabled" + suffix + ".png"))
                return false;
        }
    }
    return true;
}

bool WriteIcons(const QString& outDir) {
    const QString folder = outDir + "/icons";
    if (!MadeFolder(folder)) return false;
    for (const int size : IconSizes) {
        for (const int ratio : AllPictureRatios) {
            const QString path =
                QStringLiteral("%1/kolvar-%2%3.png").arg(folder).arg(size).arg(Suffix(ratio));
            if (!SavePng(DrawAppIcon(size, ratio), path)) return false;
        }
    }
    return true;
}

bool WriteDesktopEntry(const QString& outDir) {
    const QString path = outDir + "/kolvar.desktop";
    QFile file(path);
    // Truncate stops a shorter text from leaving the tail of an older file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Complain(path);
    const QByteArray text = DesktopEntryText().toUtf8();
    // A short write counts as a failure.
    return file.write(text) == text.size() || Complain(path);
}
