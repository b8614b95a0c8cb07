/*
 * Builds a game's export text: the roster tags with their defaults, Result, then the other tags
 * sorted by name; then a blank line and the move tokens wrapped into lines. MoveTokens replays the
 * record to write SAN with move numbers, and it must run first, because its Complete flag decides
 * the result and its HalfMoves count gives PlyCount.
 */
#include "chess/PgnWriter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "chess/Fen.h"
#include "chess/GameReplay.h"
#include "chess/San.h"
#include "chess/Utf8.h"

namespace {

// No line exceeds this, except one made of a single longer token.
constexpr std::size_t MaxLineLength = 79;

struct TRosterTag {
    std::string_view Name;
    std::string_view Default;
};

// Six of the seven roster tags; Result is written after them on its own, since it depends on
// whether every move could be written.
constexpr std::array<TRosterTag, 6> RosterBeforeResult = {{
    {"Event", "?"},
    {"Site", "?"},
    {"Date", "????.??.??"},
    {"Round", "-"},
    {"White", "?"},
    {"Black", "?"},
}};

bool IsRosterTag(std::string_view name) {
    for (const TRosterTag& tag : RosterBeforeResult)
        if (tag.Name == name) return true;
    return false;
}

// A tag name is a letter followed by letters, digits and underscores.
bool IsTagName(std::string_view name) {
    // A tag whose name fails this is dropped from the output.
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name[0])) return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// A tag stays on its line: control characters become spaces.
std::string TagLine(std::string_view name, std::string_view value) {
    std::string line(1, '[');
    line.append(name).append(" \"");
    for (char c : AsUtf8(value)) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Backslashes and quotes get a backslash, matching what the reader unescapes: the value
        // a"b is written as [Name "a\"b"].
        if (c == '\\' || c == '"') line += '\\';
        // Control characters, newlines included, become spaces so the tag stays on one line.
        line += (u < 0x20 || u == 0x7F) ? ' ' : c;
    }
    return line + "\"]\n";
}

struct TMoveText {
    std::vector<std::string> Tokens;
    int HalfMoves = 0;
    bool Complete = true;
};

TMoveText MoveTokens(const TRecordedGame& game) {
    TMoveText text;
    TGameReplay replay(game.Start);
    int number = game.Start.MoveNumber;
    for (const TGameMove& move : game.Moves) {
        const bool white = replay.Game().WhiteToMove();
        const std::string san = SanWithoutCheck(replay.Game(), move);
        // A move that gets no SAN or that the replay refuses ends the tokens, and Complete is then
        // false.
        if (san.empty() || !replay.Play(move)) {
            text.Complete = false;
            break;
        }
        // "N." goes before every White move, and "N..." only when the first move is Black's.
        if (white)
            text.Tokens.push_back(std::to_string(number) + ".");
        else if (text.HalfMoves == 0)
            text.Tokens.push_back(std::to_string(number) + "...");
        // The check mark is taken from the replay after the move is played.
        text.Tokens.push_back(san + CheckMark(replay));
        if (!white) ++number;
        ++text.HalfMoves;
    }
    return text;
}

// Tokens left-justified, as many on a line as fit, one space between.
std::string Lines(const std::vector<std::string>& tokens) {
    std::string text, line;
    for (const std::string& token : tokens) {
        // The line is broken before a token that would push it past 79 characters with its space;
        // a token too long even alone gets a line to itself.
        if (!line.empty() && line.size() + 1 + token.size() > MaxLineLength) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + token;
    }
    return text + line + "\n";
}

std::vector<TPgnTag> OtherTags(const TRecordedGame& game, int halfMoves) {
    std::vector<TPgnTag> tags;
    std::unordered_set<std::string_view> names;
    for (const TPgnTag& tag : game.Tags) {
        // Tags with bad names, roster tags, derived tags and repeated names are dropped; of
        // repeated names only the first tag is kept.
        if (IsTagName(tag.Name) && !IsRosterTag(tag.Name) && !IsDerivedTag(tag.Name) &&
            names.insert(tag.Name).second)
            tags.push_back(tag);
    }
    if (!game.Start.IsStandard()) {
        tags.push_back({"SetUp", "1"});
        tags.push_back({"FEN", WriteFen(game.Start)});
    }
    tags.push_back({"PlyCount", std::to_string(halfMoves)});
    // Comparing std::string sorts by bytes, so uppercase names come before lowercase ones.
    std::stable_sort(tags.begin(), tags.end(),
                     [](const TPgnTag& a, const TPgnTag& b) { return a.Name < b.Name; });
    return tags;
}

}  // namespace

std::string WritePgn(const TRecordedGame& game) {
    TMoveText moves = MoveTokens(game);
    // When not every move could be written, the result is "*", whatever the game's own result is.
    const std::string result = ResultText(moves.Complete ? game.Result : TGameResult::Unfinished);
    moves.Tokens.push_back(result);

    std::string text;
    for (const TRosterTag& tag : RosterBeforeResult) {
        const std::string value = game.Tag(tag.Name);
        // A roster tag that is missing or empty gets its default.
        text += TagLine(tag.Name, value.empty() ? tag.Default : std::string_view(value));
    }
    text += TagLine("Result", result);
    for (const TPgnTag& tag : OtherTags(game, moves.HalfMoves))
        text += TagLine(tag.Name, tag.Value);
    return text + "\n" + Lines(moves.Tokens) + "\n";
}
