/*
 * Makes the PGN tags of a game begun here and the players' names. The user's name comes from the
 * passwd entry of the effective user, or from LOGNAME when there is no entry.
 */
#include "app/GameTags.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "chess/ChessGame.h"
#include "chess/Utf8.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    // Only spaces are trimmed, not tabs; a text of spaces alone gives an empty view.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // For "  Jan  ", first is 2 and the last non-space is at 4, so the length is 3 and the result
    // is "Jan".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string PlayerOfSide(const TChessGame& board, bool white) {
    const bool computer = white ? board.ComputerPlaysWhite() : board.ComputerPlaysBlack();
    return computer ? ComputerPlayerName(board.SearchDepth()) : SystemUserName();
}

}  // namespace

std::string ComputerPlayerName(int depth) {
    return "Kolvar (głębokość " + std::to_string(depth) + ")";
}

// A name in another encoding than UTF-8 is not shown: the login name is.
std::string UserPlayerName(std::string_view gecos, std::string_view login) {
    // With no comma, find gives npos and substr keeps the whole field.
    const std::string_view fullName = Trimmed(gecos.substr(0, gecos.find(',')));
    if (!fullName.empty() && IsValidUtf8(fullName)) return std::string(fullName);
    if (!login.empty() && IsValidUtf8(login)) return std::string(login);
    return "?";
}

std::string SystemUserName() {
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return UserPlayerName(entry->pw_gecos ? entry->pw_gecos : "",
                              entry->pw_name ? entry->pw_name : "");
    const char* login = std::getenv("LOGNAME");
    return UserPlayerName("", login ? login : "");
}

std::vector<TPgnTag> TagsOfGameHere(const TChessGame& board, QDate started) {
    return {
        {"Event", "Partia w programie Kolvar"},
        {"Site", "?"},
        {"Date", started.toString(QStringLiteral("yyyy.MM.dd")).toStdString()},
        {"Round", "-"},
        {"White", PlayerOfSide(board, true)},
        {"Black", PlayerOfSide(board, false)},
    };
}
