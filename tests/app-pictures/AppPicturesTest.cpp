// The committed application pictures: glyphs and icons at the sizes the
// windows and the desktop ask for, disabled glyphs that read as disabled, and
// a desktop entry the desktop accepts.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/AppPictures.h"
#include "tests/support/ImageDifference.h"

namespace {

const QString Resources = QStringLiteral(KOLVAR_SOURCE_DIR "/resources");

QImage Load(const QString& relativePath) {
    return QImage(Resources + '/' + relativePath).convertToFormat(QImage::Format_ARGB32);
}

// The buttons' glyphs are 24 pixels square; the help window's tick is 18.
int GlyphSize(const char* name) {
    return std::string_view(name) == "tick" ? 18 : 24;
}

// Mean over the visible pixels, each weighted by its alpha.
template <typename Measure>
double AlphaWeightedMean(const QImage& picture, Measure measure) {
    double sum = 0.0;
    double weight = 0.0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = QColor::fromRgba(picture.pixel(x, y));
            sum += measure(colour) * colour.alphaF();
            weight += colour.alphaF();
        }
    }
    return weight > 0.0 ? sum / weight : 0.0;
}

double MeanSaturation(const QImage& picture) {
    return AlphaWeightedMean(picture, [](const QColor& c) { return c.hsvSaturationF(); });
}

double MeanLightness(const QImage& picture) {
    return AlphaWeightedMean(picture, [](const QColor& c) { return c.lightnessF(); });
}

// Pixels where one picture shows something and the other does not.
int VisibleAreaDifference(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (qAlpha(a.pixel(x, y)) > 0) != (qAlpha(b.pixel(x, y)) > 0);
    return differing;
}

TEST(AppPictures, GlyphsHaveTheirButtonSizeWithTransparency) {
    for (const char* name : GlyphNames) {
        for (const char* suffix : {"", "-disabled"}) {
            SCOPED_TRACE(std::string(name) + suffix);
            const QImage picture = Load(QStringLiteral("glyphs/%1%2.png").arg(name, suffix));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(GlyphSize(name), GlyphSize(name)));
            EXPECT_TRUE(picture.hasAlphaChannel());
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the corner shows the button";
        }
    }
}

TEST(AppPictures, DisabledGlyphsAreGreyerAndLighterOverTheSameArea) {
    for (const char* name : GlyphNames) {
        SCOPED_TRACE(name);
        const QImage normal = Load(QStringLiteral("glyphs/%1.png").arg(name));
        const QImage disabled = Load(QStringLiteral("glyphs/%1-disabled.png").arg(name));
        ASSERT_EQ(normal.size(), disabled.size());
        EXPECT_LT(MeanSaturation(disabled), MeanSaturation(normal));
        EXPECT_GT(MeanLightness(disabled), MeanLightness(normal));
        EXPECT_EQ(VisibleAreaDifference(normal, disabled), 0);
    }
}

TEST(AppPictures, IconIsDrawnForEachDesktopSize) {
    for (const int size : IconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = Load(QStringLiteral("icons/kolvar-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_GT(MeanSaturation(icon), 0.3) << "yellow and dark red squares";
    }
}

// "", then "@2x", "@3x": the names Qt looks for on screens of those ratios.
QString Variant(const QString& stem, int ratio) {
    return stem + QString::fromStdString(RatioSuffix(ratio)) + ".png";
}

// Every glyph and icon is drawn again for each higher ratio: the ratio times
// as large, and the same picture once reduced.
TEST(AppPictures, EachPictureHasItsVariantsForHigherRatios) {
    std::vector<std::pair<QString, int>> pictures;  // stem, size at 1x
    for (const char* name : GlyphNames)
        for (const char* suffix : {"", "-disabled"})
            pictures.push_back({QStringLiteral("glyphs/%1%2").arg(name, suffix), GlyphSize(name)});
    for (const int size : IconSizes)
        pictures.push_back({QStringLiteral("icons/kolvar-%1").arg(size), size});
    for (const auto& [stem, size] : pictures) {
        const QImage plain = Load(Variant(stem, 1));
        for (const int ratio : PictureRatios) {
            SCOPED_TRACE(Variant(stem, ratio).toStdString());
            const QImage sharp = Load(Variant(stem, ratio));
            ASSERT_FALSE(sharp.isNull());
            EXPECT_EQ(sharp.size(), QSize(size, size) * ratio);
            EXPECT_TRUE(sharp.hasAlphaChannel());
            const QImage reduced =
                sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(MeanDifference(reduced, plain), 12.0);
        }
    }
}

TEST(AppPictures, DesktopEntryPassesTheValidator) {
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {Resources + "/kolvar.desktop"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString report = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << report.toStdString();
    EXPECT_TRUE(report.trimmed().isEmpty()) << report.toStdString();
}

}  // namespace
