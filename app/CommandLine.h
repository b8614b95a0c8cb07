// The program's command line: at most one file to open (a PGN game or a FEN
// position), or --help or --version, answered without a window. Read before
// the toolkit starts, which needs a display and takes options of its own.
#pragma once

#include <string>
#include <vector>

struct TCommandLine {
    enum class TAction { Run, Help, Version, Refuse };
    TAction Action = TAction::Run;
    std::string File;     // Run: the file to open, or empty
    std::string Message;  // Refuse: what is wrong, in Polish
};

// The exit statuses besides 0.
inline constexpr int NoDisplayStatus = 1;
inline constexpr int UsageStatus = 2;

// The arguments after the program's name.
TCommandLine ReadCommandLine(const std::vector<std::string>& args);

std::string HelpText();
std::string VersionText();

// Whether the window can be shown: an X or Wayland display is named, or Qt is
// told which platform to use (offscreen, for instance).
bool DisplayAvailable(const char* display, const char* waylandDisplay, const char* qtPlatform);
std::string NoDisplayText();
