// kolvar-view at the ratio this program runs at: its snapshot holds the
// canvas in device pixels, its pixel command reads logical points.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "RatioTestSupport.h"

namespace {

// Drives kolvar-view through its standard input and output; the pixel answers are taken at logical
// points, while the snapshot file is checked at device pixels.
TEST(ViewAtRatio, SnapshotIsInDevicePixelsAndPixelReadsLogicalPoints) {
    TestApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString snapshot = dir.filePath(QStringLiteral("board.png"));
    QProcess view;
    view.start(QStringLiteral(KOLVAR_VIEW), {});
    ASSERT_TRUE(view.waitForStarted(10000));
    // The three pixel reads go inside A8, just past the first cell edge at 78, and onto the frame
    // at 23, so they answer silver, gray and black.
    view.write(QStringLiteral("size 480 480\nsquaresize 54\nposition .\npaint\nsnapshot %1\n"
                              "pixel 24 24\npixel 78 24\npixel 23 23\n")
                   .arg(snapshot)
                   .toUtf8());
    // Closing the input ends the script, so the program can finish within the wait.
    view.closeWriteChannel();
    ASSERT_TRUE(view.waitForFinished(30000));
    // Only lines of exactly six upper-case hex digits count as pixel answers; any other output is
    // dropped.
    const QStringList answers = QString::fromUtf8(view.readAllStandardOutput())
                                    .split(u'\n', Qt::SkipEmptyParts)
                                    .filter(QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")));
    EXPECT_EQ(answers, (QStringList{"C0C0C0", "808080", "000000"}));
    const QImage written(snapshot);
    // The file has the canvas's device size, for example 720 x 720 at ratio 1.5.
    EXPECT_EQ(written.size(), QSize(Device(480), Device(480)));
    EXPECT_EQ(DeviceColor(written, Inside(24), Inside(24)), clSilver);
    EXPECT_EQ(DeviceColor(written, Inside(78), Inside(24)), clGray);
}

}  // namespace
