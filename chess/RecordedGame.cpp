// Games as values: tags and results, taking a board's record, and loading a
// game onto a board.
#include "chess/RecordedGame.h"

#include <algorithm>
#include <array>
#include <utility>

#include "chess/ChessGame.h"
#include "chess/GameReplay.h"
#include "chess/Letters.h"

namespace {

constexpr std::array<std::pair<TGameResult, std::string_view>, 4> ResultTokens = {{
    {TGameResult::WhiteWins, "1-0"},
    {TGameResult::BlackWins, "0-1"},
    {TGameResult::Draw, "1/2-1/2"},
    {TGameResult::Unfinished, "*"},
}};

// Tags that follow from the game and are never taken from its tag list.
constexpr std::array<std::string_view, 4> DerivedTags = {"Result", "SetUp", "FEN", "PlyCount"};

void StepForward(int& n, int& s) {
    if (s == 0) {
        s = 1;
    } else {
        ++n;
        s = 0;
    }
}

bool IsLastPosition(const TChessGame& game, int n, int s) {
    return n == game.LastMove() && s == (game.LastWhiteToMove() ? 0 : 1);
}

// The letter on a square after the half-move that led to entry (n, s). While
// a move is still being made (an OnMate handler runs) the last entry is not
// written yet, but the board, which shows that position, is.
char LetterAfter(const TChessGame& game, int n, int s, Square sq) {
    const bool showsLast = IsLastPosition(game, game.CurrentMove(), game.WhiteToMove() ? 0 : 1);
    if (IsLastPosition(game, n, s) && showsLast) return game.PieceAt(sq);
    return game.RecordEntry(n, s).Position[sq - 1];
}

std::vector<TGameMove> RecordedMoves(const TChessGame& game) {
    std::vector<TGameMove> moves;
    int n = game.FirstMove(), s = game.FirstWhiteToMove() ? 0 : 1;
    while (n < game.LastMove() || (n == game.LastMove() && s < (game.LastWhiteToMove() ? 0 : 1))) {
        const MoveInfo& entry = game.RecordEntry(n, s);
        if (entry.OldSq < 1 || entry.OldSq > 64 || entry.NewSq < 1 || entry.NewSq > 64) break;
        TGameMove move{entry.OldSq, entry.NewSq, '\0'};
        const char moved = entry.Position[entry.OldSq - 1];
        StepForward(n, s);
        if (TChessGame::PromotesOn(moved, move.To)) {
            const char piece = Upper(LetterAfter(game, n, s, move.To));
            move.Promotion = TChessGame::IsPromotionLetter(piece) ? piece : 'Q';
        }
        moves.push_back(move);
    }
    return moves;
}

// Plays the moves again on a board of its own: the end of the last one is the
// game's result. A move that board refuses ends the game there.
TGameResult JudgeAndTrim(TRecordedGame& record) {
    TGameReplay replay(record.Start);
    for (std::size_t k = 0; k < record.Moves.size(); ++k) {
        if (!replay.Play(record.Moves[k])) {
            record.Moves.resize(k);
            return TGameResult::Unfinished;
        }
    }
    if (record.Moves.empty()) return TGameResult::Unfinished;
    if (replay.Mated())
        return replay.Game().WhiteToMove() ? TGameResult::BlackWins : TGameResult::WhiteWins;
    return replay.Drawn() ? TGameResult::Draw : TGameResult::Unfinished;
}

// While a game is loaded the board raises no events and animates nothing.
// OnIllegalMove, OnCalculateMove and OnCalculationFailed come from a drag and
// from computer play, neither of which runs while a game loads.
class TQuietBoard {
public:
    explicit TQuietBoard(TChessGame& game)
        : Game_(game),
          Animate_(game.AnimateMoves()),
          OnCapture_(std::exchange(game.OnCapture, nullptr)),
          OnCastle_(std::exchange(game.OnCastle, nullptr)),
          OnCheck_(std::exchange(game.OnCheck, nullptr)),
          OnDraw_(std::exchange(game.OnDraw, nullptr)),
          OnLegalMove_(std::exchange(game.OnLegalMove, nullptr)),
          OnMate_(std::exchange(game.OnMate, nullptr)),
          OnNoMatingMaterial_(std::exchange(game.OnNoMatingMaterial, nullptr)),
          OnPaint_(std::exchange(game.OnPaint, nullptr)),
          OnPromotion_(std::exchange(game.OnPromotion, nullptr)),
          OnStaleMate_(std::exchange(game.OnStaleMate, nullptr)),
          OnThreefoldPosition_(std::exchange(game.OnThreefoldPosition, nullptr)) {
        game.SetAnimateMoves(false);
    }
    ~TQuietBoard() {
        Game_.SetAnimateMoves(Animate_);
        Game_.OnCapture = std::move(OnCapture_);
        Game_.OnCastle = std::move(OnCastle_);
        Game_.OnCheck = std::move(OnCheck_);
        Game_.OnDraw = std::move(OnDraw_);
        Game_.OnLegalMove = std::move(OnLegalMove_);
        Game_.OnMate = std::move(OnMate_);
        Game_.OnNoMatingMaterial = std::move(OnNoMatingMaterial_);
        Game_.OnPaint = std::move(OnPaint_);
        Game_.OnPromotion = std::move(OnPromotion_);
        Game_.OnStaleMate = std::move(OnStaleMate_);
        Game_.OnThreefoldPosition = std::move(OnThreefoldPosition_);
    }
    TQuietBoard(const TQuietBoard&) = delete;
    TQuietBoard& operator=(const TQuietBoard&) = delete;

private:
    TChessGame& Game_;
    bool Animate_;
    TCaptureEvent OnCapture_;
    TMoveEvent OnCastle_;
    TMoveEvent OnCheck_;
    TNotifyEvent OnDraw_;
    TMoveEvent OnLegalMove_;
    TMoveEvent OnMate_;
    TNotifyEvent OnNoMatingMaterial_;
    TNotifyEvent OnPaint_;
    TPromotionEvent OnPromotion_;
    TMoveEvent OnStaleMate_;
    TNotifyEvent OnThreefoldPosition_;
};

}  // namespace

std::string TagValue(const std::vector<TPgnTag>& tags, std::string_view name) {
    for (const TPgnTag& tag : tags)
        if (tag.Name == name) return tag.Value;
    return {};
}

bool IsDerivedTag(std::string_view name) {
    return std::find(DerivedTags.begin(), DerivedTags.end(), name) != DerivedTags.end();
}

std::string ResultText(TGameResult result) {
    for (const auto& [value, token] : ResultTokens)
        if (value == result) return std::string(token);
    return "*";
}

bool ReadResult(std::string_view text, TGameResult& result) {
    for (const auto& [value, token] : ResultTokens) {
        if (token == text) {
            result = value;
            return true;
        }
    }
    return false;
}

std::string TRecordedGame::Tag(std::string_view name) const {
    return TagValue(Tags, name);
}

void TRecordedGame::SetTag(std::string_view name, std::string value) {
    for (TPgnTag& tag : Tags) {
        if (tag.Name == name) {
            tag.Value = std::move(value);
            return;
        }
    }
    Tags.push_back({std::string(name), std::move(value)});
}

TRecordedGame RecordGame(const TChessGame& game) {
    TRecordedGame record;
    record.Start = FirstRecordedPosition(game);
    record.Moves = RecordedMoves(game);
    record.Result = JudgeAndTrim(record);
    return record;
}

int LoadGame(TChessGame& game, const TRecordedGame& record) {
    int played = 0;
    {
        TQuietBoard quiet(game);
        game.SetUpGame(record.Start);
        for (const TGameMove& move : record.Moves) {
            if (!game.MakeMove(move.From, move.To, move.Promotion)) break;
            ++played;
        }
    }
    game.Paint();
    return played;
}

bool GotoAfterListLine(TChessGame& game, int line) {
    if (line < 0 || line >= 2 * (game.LastMove() - game.FirstMove() + 1)) return false;
    const int halfMoves = line + 1 + (game.FirstWhiteToMove() ? 0 : 1);
    return game.GotoMove(game.FirstMove() + halfMoves / 2, halfMoves % 2 == 0);
}
