/*
 * Reads the program's arguments into one action and builds the fixed texts printed without a
 * window. Arguments are scanned in order. The first --help, -h or --version ends the scan with
 * that action. An unknown option or a second file name refuses the whole line, and "--" makes
 * every later argument a file name.
 */
#include "app/CommandLine.h"

namespace {

// A refusal carries no file. Its message reads "kolvar: " followed by the reason and a line
// pointing to --help.
TCommandLine Refuse(std::string message) {
    return {TCommandLine::TAction::Refuse,
            {},
            "kolvar: " + std::move(message) + "\nPomoc: kolvar --help\n"};
}

// A null pointer and an empty value both count as not set.
bool Set(const char* value) {
    return value && *value;
}

}  // namespace

TCommandLine ReadCommandLine(const std::vector<std::string>& args) {
    TCommandLine line;
    bool options = true;
    for (const std::string& arg : args) {
        // After this, "-x" and even a second "--" count as file names.
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            return {TCommandLine::TAction::Help, {}, {}};
        } else if (options && arg == "--version") {
            return {TCommandLine::TAction::Version, {}, {}};
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return Refuse("nieznana opcja „" + arg + "”.");
        } else if (!line.File.empty()) {
            return Refuse("można otworzyć tylko jeden plik naraz, a podano ich więcej.");
        } else if (arg.empty()) {
            return Refuse("pusta nazwa pliku.");
        } else {
            line.File = arg;
        }
    }
    return line;
}

std::string HelpText() {
    return "Użycie: kolvar [PLIK]\n"
           "Gra w szachy z drugim graczem lub z komputerem.\n"
           "\n"
           "PLIK to partia w zapisie PGN (.pgn) albo pozycja w zapisie FEN (.fen),\n"
           "otwierana po uruchomieniu; z pliku z kilkoma partiami wybiera się jedną.\n"
           "\n"
           "Opcje:\n"
           "  -h, --help     pokazuje tę pomoc i kończy działanie\n"
           "      --version  pokazuje wersję programu i kończy działanie\n";
}

std::string VersionText() {
    // KOLVAR_VERSION must expand to a string literal, since it is joined to the others at compile
    // time.
    return "Kolvar, wersja " KOLVAR_VERSION "\n";
}

bool DisplayAvailable(const char* display, const char* waylandDisplay, const char* qtPlatform) {
    return Set(display) || Set(waylandDisplay) || Set(qtPlatform);
}

std::string NoDisplayText() {
    return "kolvar: gra potrzebuje pulpitu graficznego, a nie znaleziono żadnego "
           "(zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione).\n";
}
