// Finding PGN games in a text and reading one of them.
#include "chess/PgnReader.h"

#include <algorithm>
#include <unordered_map>

#include "chess/Fen.h"
#include "chess/GameReplay.h"
#include "chess/NotationMessages.h"
#include "chess/PgnLexer.h"
#include "chess/San.h"
#include "chess/Utf8.h"

namespace {

// Half-moves kept for a list summary: six give "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6".
constexpr std::size_t SummaryHalfMoves = 6;

struct TMoveToken {
    // A view into the source text; it is valid only while that text lives.
    std::string_view Text;
    int Line = 0;
    int Column = 0;
};

// A game's tokens sorted out: tags, main-line moves, the result token and the
// first syntax error.
struct TScannedGame {
    std::vector<TPgnTag> Tags;
    // Zero while no FEN tag has been read; otherwise these hold the position of the first FEN
    // tag's "[", where a bad position is reported.
    int FenLine = 0, FenColumn = 0;
    std::vector<TMoveToken> Moves;
    std::optional<TMoveToken> FirstUnkept;  // the first move beyond those kept
    // The text of the "*" or result token that ended the game; it stays empty when the game ended
    // at a tag or at the end of the text.
    std::string_view Termination;
    // Only the first syntax error is kept.
    std::optional<TNotationProblem> SyntaxError;
};

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsResultToken(std::string_view text) {
    TGameResult result;
    return ReadResult(text, result);
}

bool StartsGame(const TPgnToken& token) {
    // The first token of a game is one of these; IndexPgn passes over any other token, such as
    // stray words or comments, until one of these comes.
    if (token.Kind == TPgnTokenKind::TagOpen || token.Kind == TPgnTokenKind::Asterisk) return true;
    return token.Kind == TPgnTokenKind::Symbol &&
           (IsDigits(token.Text) || IsResultToken(token.Text) || LooksLikeMove(token.Text));
}

std::string LexErrorWhat(const TPgnToken& token) {
    switch (token.Error) {
        case TPgnLexError::UnclosedComment:
            return UnclosedCommentWhat();
        case TPgnLexError::UnclosedString:
            return UnclosedStringWhat();
        default:
            // Reached for UnexpectedCharacter, whose message quotes the token's text.
            return UnexpectedCharacterWhat(token.Text);
    }
}

// A tag value without its escapes: \" is a quote and \\ a backslash.
std::string Unescaped(std::string_view raw) {
    std::string value;
    for (std::size_t k = 0; k < raw.size(); ++k) {
        if (raw[k] == '\\' && k + 1 < raw.size() && (raw[k + 1] == '"' || raw[k + 1] == '\\')) ++k;
        value += raw[k];
    }
    return AsUtf8(value);
}

// Reads one game's tokens from a lexer shared with the caller and fills a game the caller owns. It
// stops with the lexer on the first token after the game, leaving a tag that opens the next game
// unread. InMoves_ records that move text has begun, Depth_ counts open variations, and
// VariationStart_ is the outermost open "(".
class TGameScanner {
public:
    TGameScanner(TPgnLexer& lexer, std::size_t keptMoves, TScannedGame& game)
        : Lexer_(lexer), KeptMoves_(keptMoves), Game_(game) {}

    // Reads up to the game's end: its result token, a tag after its moves, or
    // the end of the text.
    void Scan() {
        while (true) {
            // The token is copied because Next invalidates the reference Peek returns. Peeking
            // first leaves a tag that starts the next game in the lexer.
            const TPgnToken token = Lexer_.Peek();
            if (token.Kind == TPgnTokenKind::End) {
                // A variation still open at the end of the text is reported at its outermost "(".
                if (Depth_ > 0) Syntax(VariationStart_, UnclosedVariationWhat());
                return;
            }
            if (token.Kind == TPgnTokenKind::TagOpen && !TagMayFollow(token)) return;
            Lexer_.Next();
            // The token is consumed before Take, so ReadTag reads the tokens after the "[".
            if (!Take(token)) return;
        }
    }

private:
    // A tag opens the next game once moves have begun; inside a variation a
    // tag at the start of a line shows that the variation was never closed.
    bool TagMayFollow(const TPgnToken& token) {
        // The game ends here and the tag is left for the next game. A tag in the middle of a line
        // inside a variation is taken and then ignored.
        if (Depth_ > 0 && token.FirstOnLine) {
            Syntax(VariationStart_, UnclosedVariationWhat());
            return false;
        }
        // At depth 0, a tag belongs to this game only before any move text.
        return Depth_ > 0 || !InMoves_;
    }

    // Takes one token; false when it ends the game.
    bool Take(const TPgnToken& token) {
        switch (token.Kind) {
            // Error tokens are noted at any depth without ending the scan, so the scan still finds
            // the game's end and indexing moves past it.
            case TPgnTokenKind::Error:
                Syntax(token, LexErrorWhat(token));
                return true;
            case TPgnTokenKind::Comment:
                return true;
            case TPgnTokenKind::VariationOpen:
                // Only the outermost "(" is remembered, since an unclosed variation is reported
                // there.
                if (Depth_++ == 0) VariationStart_ = token;
                InMoves_ = true;
                return true;
            case TPgnTokenKind::VariationClose:
                // An unmatched ")" is reported, and the depth stays at 0.
                if (Depth_ == 0)
                    Syntax(token, UnopenedVariationWhat());
                else
                    --Depth_;
                return true;
            default:
                break;
        }
        // Inside a variation, tags, moves and result tokens are passed over, so a result there
        // does not end the game.
        if (Depth_ > 0) return true;  // only the main line is read
        switch (token.Kind) {
            case TPgnTokenKind::TagOpen:
                ReadTag(token);
                return true;
            case TPgnTokenKind::Symbol:
                return TakeSymbol(token);
            case TPgnTokenKind::Asterisk:
                Game_.Termination = token.Text;
                return false;
            case TPgnTokenKind::String:
                Syntax(token, StringOutsideTagWhat());
                return true;
            case TPgnTokenKind::TagClose:
                Syntax(token, UnexpectedCharacterWhat(token.Text));
                return true;
            default:  // move number periods, NAGs, annotations
                InMoves_ = true;
                return true;
        }
    }

    bool TakeSymbol(const TPgnToken& token) {
        InMoves_ = true;
        if (IsResultToken(token.Text)) {
            Game_.Termination = token.Text;
            return false;
        }
        // A move number comes as digits alone, because its "." is a separate Period token.
        if (IsDigits(token.Text)) return true;  // a move number
        const TMoveToken move{token.Text, token.Line, token.Column};
        // Moves past KeptMoves_ are dropped, except that the first of them is remembered for the
        // too-long message; scanning goes on to the game's real end.
        if (Game_.Moves.size() < KeptMoves_)
            Game_.Moves.push_back(move);
        else if (!Game_.FirstUnkept)
            Game_.FirstUnkept = move;
        return true;
    }

    // [Name "value"], all on the line of its "[".
    void ReadTag(const TPgnToken& open) {
        const TPgnToken name = Expect(open, TPgnTokenKind::Symbol, TagNameExpectedWhat());
        if (name.Kind != TPgnTokenKind::Symbol) return;
        const TPgnToken value = Expect(open, TPgnTokenKind::String, TagValueExpectedWhat());
        if (value.Kind != TPgnTokenKind::String) return;
        const TPgnToken close = Expect(open, TPgnTokenKind::TagClose, TagEndExpectedWhat());
        if (close.Kind != TPgnTokenKind::TagClose) return;
        // Only the first FEN tag's position is kept, which matches TagValue returning the first
        // tag of a name.
        if (name.Text == "FEN" && Game_.FenLine == 0) {
            Game_.FenLine = open.Line;
            Game_.FenColumn = open.Column;
        }
        Game_.Tags.push_back({std::string(name.Text), Unescaped(value.Text)});
    }

    // The next token when it is of the kind; otherwise a syntax error there,
    // and the rest of the tag's line is dropped.
    TPgnToken Expect(const TPgnToken& open, TPgnTokenKind kind, const std::string& what) {
        // Peek leaves a wrong token unconsumed. In `[Event "x"` followed by a line `1. e4`, the
        // "1" is reported as the missing "]" but, being on another line, is not dropped, so the
        // moves are still read.
        const TPgnToken token = Lexer_.Peek();
        if (token.Kind == kind) return Lexer_.Next();
        Syntax(token, token.Kind == TPgnTokenKind::Error ? LexErrorWhat(token) : what);
        // On the tag's own line the wrong token and the rest of its line are dropped, so a broken
        // tag's leftovers do not turn into moves or more errors.
        if (token.Line == open.Line && token.Kind != TPgnTokenKind::End) Lexer_.SkipLine();
        return token;
    }

    void Syntax(const TPgnToken& at, const std::string& what) {
        // Later errors are ignored, so the message always names the first one.
        if (Game_.SyntaxError) return;
        Game_.SyntaxError =
            TNotationProblem{at.Line, at.Column, SyntaxErrorMessage(at.Line, at.Column, what)};
    }

    TPgnLexer& Lexer_;
    std::size_t KeptMoves_;
    TScannedGame& Game_;
    bool InMoves_ = false;
    int Depth_ = 0;
    TPgnToken VariationStart_;
};

TScannedGame ScanGame(TPgnLexer& lexer, std::size_t keptMoves) {
    TScannedGame game;
    TGameScanner(lexer, keptMoves, game).Scan();
    return game;
}

// The game's start: its FEN tag (unless SetUp says "0"), else the standard one.
bool StartOf(const TScannedGame& game, TGameStart& start, std::string& reason) {
    const std::string fen = TagValue(game.Tags, "FEN");
    // With no FEN tag, or SetUp "0", start is left as the caller passed it, and this counts as
    // success.
    if (fen.empty() || TagValue(game.Tags, "SetUp") == "0") return true;
    TFenReading reading = ReadFen(fen);
    if (!reading.Start) {
        reason = reading.Reason;
        return false;
    }
    start = *reading.Start;
    return true;
}

TGameSummary Summarize(const TScannedGame& game, int line) {
    TGameSummary summary;
    summary.Event = TagValue(game.Tags, "Event");
    summary.White = TagValue(game.Tags, "White");
    summary.Black = TagValue(game.Tags, "Black");
    summary.Date = TagValue(game.Tags, "Date");
    summary.Result = TagValue(game.Tags, "Result");
    // The Result tag comes first, then the token that ended the game, then "*".
    if (summary.Result.empty()) summary.Result = game.Termination;
    if (summary.Result.empty()) summary.Result = ResultText(TGameResult::Unfinished);
    summary.Line = line;
    TGameStart start;
    std::string reason;
    // A FEN that fails to read leaves start as constructed. It only affects the numbering of the
    // list; ReadPgnGame reports the error.
    StartOf(game, start, reason);
    int number = start.MoveNumber;
    bool white = start.WhiteToMove;
    for (const TMoveToken& move : game.Moves) {
        if (!summary.FirstMoves.empty()) summary.FirstMoves += ' ';
        // A number goes before each White move, and before the first move even when it is Black's.
        if (white || &move == &game.Moves.front())
            summary.FirstMoves += MoveNumberText(number, white) + ' ';
        summary.FirstMoves += ShownText(move.Text, 12);
        // The move number goes up after each Black move.
        if (!white) ++number;
        white = !white;
    }
    return summary;
}

TGameResult ResultOf(const TScannedGame& game) {
    TGameResult result = TGameResult::Unfinished;
    // The game's own ending token comes before the tag; a final "*" reads as Unfinished and the
    // tag is then not consulted.
    if (!ReadResult(game.Termination, result)) ReadResult(TagValue(game.Tags, "Result"), result);
    return result;
}

TBadMoveKind BadMoveKind(TSanError error) {
    switch (error) {
        case TSanError::Ambiguous:
            return TBadMoveKind::Ambiguous;
        case TSanError::Malformed:
            return TBadMoveKind::Malformed;
        default:
            // Every other SAN error counts as an illegal move.
            return TBadMoveKind::Illegal;
    }
}

// Plays the game's moves from its start, up to the first bad one.
void PlayMoves(const TScannedGame& game, TGameReading& reading) {
    // reading.Game must be set before this is called.
    TRecordedGame& record = *reading.Game;
    TGameReplay replay(record.Start);
    int number = record.Start.MoveNumber;
    std::string lastLoaded;
    for (const TMoveToken& move : game.Moves) {
        const bool white = replay.Game().WhiteToMove();
        TSanReading san = ReadSan(replay.Game(), move.Text);
        // A move that reads as SAN but that the replay refuses counts as illegal.
        if (san.Error == TSanError::None && !replay.Play(san.Move)) san.Error = TSanError::Illegal;
        // The first bad move is reported and ends the game; the moves before it stay in the
        // record. lastLoaded names the last good move and is empty when the very first move is
        // bad.
        if (san.Error != TSanError::None) {
            reading.Problems.push_back({move.Line, move.Column,
                                        BadMoveMessage(BadMoveKind(san.Error), number, white,
                                                       move.Text, move.Line, lastLoaded)});
            return;
        }
        record.Moves.push_back(san.Move);
        lastLoaded = MoveNumberText(number, white) + ' ' + ShownText(move.Text, 20);
        if (!white) ++number;
    }
    // The too-long problem is added only when every kept move was played.
    if (game.FirstUnkept)
        reading.Problems.push_back({game.FirstUnkept->Line, game.FirstUnkept->Column,
                                    TooLongGameMessage(MaxGameHalfMoves)});
}

// Each tag once, in the order of first appearance, with its first value that
// is not empty; the derived tags are left out. In one pass, however many
// tags a file gives.
void KeepFirstValues(const std::vector<TPgnTag>& scanned, std::vector<TPgnTag>& kept) {
    // The keys are views into the scanned tag names, which outlive the map. Event "" followed by
    // Event "X" gives one Event tag with "X".
    std::unordered_map<std::string_view, std::size_t> placeOf;
    for (const TPgnTag& tag : scanned) {
        if (IsDerivedTag(tag.Name)) continue;
        const auto [place, added] = placeOf.try_emplace(tag.Name, kept.size());
        if (added)
            kept.push_back(tag);
        else if (kept[place->second].Value.empty())
            kept[place->second].Value = tag.Value;
    }
}

}  // namespace

TPgnIndex IndexPgn(std::string_view text, std::size_t maxGames) {
    TPgnIndex index;
    TPgnLexer lexer(text);
    while (true) {
        while (lexer.Peek().Kind != TPgnTokenKind::End && !StartsGame(lexer.Peek())) lexer.Next();
        const TPgnToken first = lexer.Peek();
        if (first.Kind == TPgnTokenKind::End) return index;
        // The limit is checked only once another game has been found, so MoreGames is true only
        // when the text holds a game beyond those listed.
        if (index.Games.size() == maxGames) {
            index.MoreGames = true;
            return index;
        }
        // The game's first token passes StartsGame and is always consumed by the scan, so each
        // pass moves the lexer forward.
        const TScannedGame game = ScanGame(lexer, SummaryHalfMoves);
        index.Games.push_back(
            {first.Offset, first.Line, first.Column, Summarize(game, first.Line)});
    }
}

TGameReading ReadPgnGame(std::string_view text, const TPgnGameEntry& entry) {
    // The lexer restarts at the game's first token with its line and column, so messages give
    // places in the whole text.
    TPgnLexer lexer(text, entry.Offset, entry.Line, entry.Column);
    const TScannedGame game = ScanGame(lexer, MaxGameHalfMoves);
    TGameReading reading;
    // Any syntax error leaves Game unset.
    if (game.SyntaxError) {
        reading.Problems.push_back(*game.SyntaxError);
        return reading;
    }
    TRecordedGame record;
    std::string reason;
    if (!StartOf(game, record.Start, reason)) {
        reading.Problems.push_back(
            {game.FenLine, game.FenColumn, FenTagMessage(game.FenLine, reason)});
        return reading;
    }
    KeepFirstValues(game.Tags, record.Tags);
    reading.Game = std::move(record);
    PlayMoves(game, reading);
    // The result is set only when every move was played without a problem.
    if (reading.Problems.empty()) reading.Game->Result = ResultOf(game);
    return reading;
}
