// The move-list file's bytes: CR LF after every line, Windows-1250 letters,
// an empty game as an empty file, an old file replaced only by a complete new one.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "app/Cp1250.h"
#include "app/MoveListFile.h"
#include "tests/app/AppTestSupport.h"

namespace {

TEST(MoveListFile, EveryLineEndsWithCarriageReturnAndLineFeed) {
    struct TCase {
        std::vector<std::string> lines;
        QByteArray bytes;
    };
    const TCase cases[] = {
        {{}, ""},
        {{"1. E2-E4"}, "1. E2-E4\r\n"},
        {{"1. E2-E4", "              E7-E5", "2. G1-F3"},
         "1. E2-E4\r\n              E7-E5\r\n2. G1-F3\r\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(MoveListBytes(c.lines), c.bytes);
}

TEST(MoveListFile, PolishLettersTakeTheirWindows1250Bytes) {
    EXPECT_EQ(ToWindows1250(u"ąćęłńóśźż"), QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"));
    EXPECT_EQ(ToWindows1250(u"ĄĆĘŁŃÓŚŹŻ"), QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
    EXPECT_EQ(ToWindows1250(u"E2-E4 ~"), QByteArray("E2-E4 ~"));
    EXPECT_EQ(ToWindows1250(u"€ж"), QByteArray("??"));
}

TEST(MoveListFile, ReplacesAnExistingFileWithoutAsking) {
    QTemporaryDir dir;
    const QString path = dir.filePath("partia.txt");
    WriteFile(path, QByteArray(500, 'x'));
    EXPECT_FALSE(WriteMoveListFile(path, {"1. D2-D4"}));
    EXPECT_EQ(ReadFile(path), "1. D2-D4\r\n");
    EXPECT_FALSE(WriteMoveListFile(path, {}));
    EXPECT_EQ(ReadFile(path), "");
}

TEST(MoveListFile, AFileThatCannotBeCreatedGivesAPolishMessage) {
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("plik");
    WriteFile(notAFolder, "zwykły plik");
    const QString path = notAFolder + "/partia.txt";
    const auto error = WriteMoveListFile(path, {"1. E2-E4"});
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("Nie można utworzyć pliku")) << error->toStdString();
    EXPECT_TRUE(error->contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(ReadFile(notAFolder), "zwykły plik");
}

// The write itself fails (the process may write only a few bytes to any
// file): the old file is still whole and nothing is left beside it.
TEST(MoveListFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("partia.txt");
    const QByteArray old = "1. E2-E4\r\n              E7-E5\r\n";
    WriteFile(path, old);
    const std::vector<std::string> longGame(40, "              E7-E5");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = WriteMoveListFile(path, longGame);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith("Nie można zapisać pliku")) << error->toStdString();
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"partia.txt"});
}

}  // namespace
