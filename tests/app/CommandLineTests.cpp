// The command line as the program reads it before any window: one file to
// open, --help and --version, anything else refused; and whether a display
// is there to show the window on.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using TAction = TCommandLine::TAction;

// "--" makes a leading dash part of a file name, "--version" after a file wins and leaves the file
// empty, and Qt's own "-platform" is refused like any unknown option; each refusal ends with the
// help hint.
TEST(CommandLine, ReadsOneFileHelpOrVersionAndRefusesTheRest) {
    struct TCase {
        std::vector<std::string> args;
        TAction action;
        std::string file;
        std::string message;
    };
    const TCase cases[] = {
        {{}, TAction::Run, "", ""},
        {{"partia.pgn"}, TAction::Run, "partia.pgn", ""},
        {{"--", "-dziwna.pgn"}, TAction::Run, "-dziwna.pgn", ""},
        {{"--help"}, TAction::Help, "", ""},
        {{"-h"}, TAction::Help, "", ""},
        {{"partia.pgn", "--version"}, TAction::Version, "", ""},
        {{"--wersja"},
         TAction::Refuse,
         "",
         "kolvar: nieznana opcja „--wersja”.\nPomoc: kolvar --help\n"},
        {{"-platform", "offscreen"},
         TAction::Refuse,
         "",
         "kolvar: nieznana opcja „-platform”.\nPomoc: kolvar --help\n"},
        {{"a.pgn", "b.fen"},
         TAction::Refuse,
         "",
         "kolvar: można otworzyć tylko jeden plik naraz, a podano ich więcej.\n"
         "Pomoc: kolvar --help\n"},
        {{""}, TAction::Refuse, "", "kolvar: pusta nazwa pliku.\nPomoc: kolvar --help\n"},
    };
    for (const TCase& c : cases) {
        const TCommandLine line = ReadCommandLine(c.args);
        // Only the first argument labels a failure, so the two-file case shows as "a.pgn".
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.Action, c.action) << shown;
        EXPECT_EQ(line.File, c.file) << shown;
        EXPECT_EQ(line.Message, c.message) << shown;
    }
}

TEST(CommandLine, AnyDisplayOrAPlatformChosenForQtWillDo) {
    struct TCase {
        const char* display;
        const char* wayland;
        const char* platform;
        bool available;
    };
    // Null and empty values both count as missing; any one non-empty variable is enough.
    const TCase cases[] = {
        {nullptr, nullptr, nullptr, false},    {"", "", "", false},
        {":0", nullptr, nullptr, true},        {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "offscreen", true},
    };
    // A null variable prints as "-" so a failure tells null apart from empty.
    for (const TCase& c : cases)
        EXPECT_EQ(DisplayAvailable(c.display, c.wayland, c.platform), c.available)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.platform ? c.platform : "-");
}

}  // namespace
