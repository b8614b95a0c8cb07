/*
 * Decides once, in the constructor, what a text is: refused outright, one FEN line, or PGN with
 * its games indexed. RefusedAsText runs first and may drop a byte-order mark. A one-line text
 * whose first field looks like a placement is read as a FEN at once; anything else goes to
 * IndexPgn. A FEN keeps its start in Fen_, and GameCount, Summary and ReadGame then treat it as
 * one game with no moves.
 */
#include "chess/GameText.h"

#include <string_view>

#include "chess/Fen.h"
#include "chess/Letters.h"
#include "chess/NotationMessages.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A NUL byte, or a tenth of control characters near the start, mark data that
// is not text; a stray control character in a game file is a syntax error.
bool LooksBinary(std::string_view text) {
    // A NUL anywhere marks binary data. Only the first 64 KiB are counted, and blanks are not
    // counted. Fewer than nine control characters never mark a text as binary; in a 50-byte
    // sample, 9 do, since 90 > 50.
    if (text.find('\0') != std::string_view::npos) return true;
    const std::string_view sample = text.substr(0, 65536);
    std::size_t controls = 0;
    for (char c : sample) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !IsBlank(c)) || u == 0x7F) ++controls;
    }
    return controls > 8 && controls * 10 > sample.size();
}

}  // namespace

TGameText::TGameText(std::string text) : Text_(std::move(text)) {
    if (RefusedAsText()) return;
    const std::string_view content = Trimmed(Text_);
    const bool oneLine = content.find_first_of("\r\n") == std::string_view::npos;
    if (oneLine && LooksLikeFen(content)) {
        ReadFenText(content);
        return;
    }
    Index_ = IndexPgn(Text_);
    if (Index_.Games.empty()) Refuse(TGameTextRefusal::NotAGame, NotAGameMessage());
}

// Too large, binary or empty; a byte-order mark is dropped first.
bool TGameText::RefusedAsText() {
    // Size is checked first, on the raw bytes, and a text that is too large is cleared so it keeps
    // no memory.
    if (GameTextTooLarge(Text_.size())) {
        Text_.clear();
        Refuse(TGameTextRefusal::TooLarge, TooLargeTextMessage());
        return true;
    }
    if (std::string_view(Text_).substr(0, ByteOrderMark.size()) == ByteOrderMark)
        Text_.erase(0, ByteOrderMark.size());
    if (LooksBinary(Text_))
        Refuse(TGameTextRefusal::Binary, BinaryTextMessage());
    else if (Trimmed(Text_).empty())
        Refuse(TGameTextRefusal::Empty, EmptyTextMessage());
    return Refused();
}

void TGameText::ReadFenText(std::string_view content) {
    const TFenReading reading = ReadFen(content);
    if (!reading.Start) {
        Refuse(TGameTextRefusal::BadFen, BadFenMessage(reading.Reason));
        return;
    }
    Fen_ = reading.Start;
    FenSummary_.Result = ResultText(TGameResult::Unfinished);
}

void TGameText::Refuse(TGameTextRefusal kind, std::string message) {
    Refusal_ = kind;
    Problem_ = {0, 0, std::move(message)};
}

std::size_t TGameText::GameCount() const {
    if (Refused()) return 0;
    return Fen_ ? 1 : Index_.Games.size();
}

const TGameSummary& TGameText::Summary(std::size_t index) const {
    // Any index for a FEN, or an index past the listed games, gives FenSummary_, whose Result is
    // set only for a FEN.
    if (Fen_ || index >= Index_.Games.size()) return FenSummary_;
    return Index_.Games[index].Summary;
}

TGameReading TGameText::ReadGame(std::size_t index) const {
    TGameReading reading;
    // GameCount is 0 for a refused text, so a refused text always gives an empty reading.
    if (index >= GameCount()) return reading;
    if (!Fen_) return ReadPgnGame(Text_, Index_.Games[index]);
    reading.Game = TRecordedGame{};
    reading.Game->Start = *Fen_;
    return reading;
}
