/*
 * Turns PGN text into tokens on demand. Read skips blanks and "%" lines, then picks a reader by
 * the first character. Every reader consumes bytes through Advance, which keeps the line, the
 * column and the state of the present UTF-8 sequence. Start records where a token begins before
 * any of its bytes are consumed, and Finish cuts the token's text from that offset up to the
 * current one. Peek keeps one token in Peeked_ so that Next hands back that same token, and
 * SkipLine throws it away. Token texts are views into the caller's text, which must outlive them.
 */
#include "chess/PgnLexer.h"

#include "chess/Letters.h"

namespace {

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that may follow a symbol's first one, so "O-O-O", "e8=Q+", "Nf3#" and "1/2-1/2" each
// come out as one token; "." is not among them, so "1." splits into the symbol "1" and a Period.
bool IsSymbolContinuation(char c) {
    return IsAlnum(c) || std::string_view("_+#=:/-").find(c) != std::string_view::npos;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many continuation bytes a UTF-8 sequence starting with c has.
int ContinuationsAfter(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // 0xC0, 0xC1 and bytes above 0xF4 give 0, so such a byte counts as a character of its own.
    if (u >= 0xC2 && u <= 0xDF) return 1;
    if (u >= 0xE0 && u <= 0xEF) return 2;
    if (u >= 0xF0 && u <= 0xF4) return 3;
    return 0;
}

}  // namespace

TPgnLexer::TPgnLexer(std::string_view text, std::size_t offset, int line, int column)
    : Text_(text), Offset_(offset), Line_(line), Column_(column), LineHasToken_(false) {
    // An offset past the end is clamped, so the lexer then yields only End.
    if (Offset_ > Text_.size()) Offset_ = Text_.size();
    // Looks back from the offset to the start of its line, so that FirstOnLine is right for the
    // first token even when lexing starts in the middle of a line, as it does at a game entry.
    for (std::size_t k = Offset_; k > 0 && Text_[k - 1] != '\n' && Text_[k - 1] != '\r'; --k) {
        if (!IsBlank(Text_[k - 1])) {
            LineHasToken_ = true;
            break;
        }
    }
}

// One byte on: a line ends at LF, at CR LF and at a lone CR; a column counts
// characters, not the bytes that continue one (a byte of an old 8-bit text
// that continues nothing is a character of its own).
void TPgnLexer::Advance() {
    const char c = Current();
    ++Offset_;
    // A CR that an LF follows is not a line end itself; the LF ends the line on the next call, so
    // CR LF counts once.
    const bool lineEnd = c == '\n' || (c == '\r' && (AtEnd() || Current() != '\n'));
    const bool continuation = IsContinuationByte(c) && Continuations_ > 0;
    // A continuation byte lowers the count only when one is expected; any other byte sets the
    // count from its own lead bits. For "é" (C3 A9), C3 sets 1 and adds a column, then A9 brings
    // the count to 0 and adds none. A lone A9 finds a count of 0 and adds a column.
    Continuations_ = continuation ? Continuations_ - 1 : ContinuationsAfter(c);
    if (lineEnd) {
        ++Line_;
        Column_ = 1;
        LineHasToken_ = false;
    } else if (!continuation && c != '\r') {
        ++Column_;
    }
}

void TPgnLexer::SkipBlanksAndEscapes() {
    while (!AtEnd()) {
        if (IsBlank(Current())) {
            Advance();
        } else if (Current() == '%' && Column_ == 1) {
            SkipLine();
        } else {
            return;
        }
    }
}

void TPgnLexer::SkipLine() {
    // The token read ahead is thrown away with the line, so it must not be handed out later.
    Peeked_.reset();
    const int line = Line_;
    while (!AtEnd() && Line_ == line) Advance();
}

// The reference stays valid only until the next Next or SkipLine.
const TPgnToken& TPgnLexer::Peek() {
    if (!Peeked_) Peeked_ = Read();
    return *Peeked_;
}

TPgnToken TPgnLexer::Next() {
    if (Peeked_) {
        TPgnToken token = *Peeked_;
        Peeked_.reset();
        return token;
    }
    return Read();
}

TPgnToken TPgnLexer::Start(TPgnTokenKind kind) const {
    TPgnToken token;
    token.Kind = kind;
    token.Offset = Offset_;
    token.Line = Line_;
    token.Column = Column_;
    // LineHasToken_ is read here before Read sets it, so only the first token after blanks on a
    // line gets FirstOnLine.
    token.FirstOnLine = !LineHasToken_;
    return token;
}

TPgnToken TPgnLexer::Finish(TPgnToken token) const {
    // For an unclosed string or comment this runs from the opening quote or brace to where reading
    // stopped.
    token.Text = Text_.substr(token.Offset, Offset_ - token.Offset);
    return token;
}

TPgnToken TPgnLexer::Read() {
    SkipBlanksAndEscapes();
    // At the end an End token with empty Text is returned, and every further Read returns it
    // again.
    if (AtEnd()) return Start(TPgnTokenKind::End);
    // Error is the default kind, so a branch that fails only has to set Error and call Finish.
    TPgnToken token = Start(TPgnTokenKind::Error);
    LineHasToken_ = true;
    const char c = Current();
    auto single = [&](TPgnTokenKind kind) {
        token.Kind = kind;
        Advance();
        return Finish(token);
    };
    switch (c) {
        case '[':
            return single(TPgnTokenKind::TagOpen);
        case ']':
            return single(TPgnTokenKind::TagClose);
        case '(':
            return single(TPgnTokenKind::VariationOpen);
        case ')':
            return single(TPgnTokenKind::VariationClose);
        case '.':
            return single(TPgnTokenKind::Period);
        case '*':
            return single(TPgnTokenKind::Asterisk);
        case '"':
            return ReadString(token);
        case '{':
            return ReadBraceComment(token);
        case ';':
            token.Kind = TPgnTokenKind::Comment;
            while (!AtEnd() && Current() != '\n' && Current() != '\r') Advance();
            return Finish(token);
        case '$':
            Advance();
            // A "$" with no digit after it becomes an Error token whose text is just "$".
            if (AtEnd() || Current() < '0' || Current() > '9') {
                token.Error = TPgnLexError::UnexpectedCharacter;
                return Finish(token);
            }
            token.Kind = TPgnTokenKind::Nag;
            while (!AtEnd() && Current() >= '0' && Current() <= '9') Advance();
            return Finish(token);
        case '!':
        case '?':
            token.Kind = TPgnTokenKind::Annotation;
            while (!AtEnd() && (Current() == '!' || Current() == '?')) Advance();
            return Finish(token);
        default:
            // A symbol must start with a letter or digit, so a lone "-" or "+" is an Error.
            return IsAlnum(c) ? ReadSymbol(token) : ReadUnexpected(token);
    }
}

// A string ends at its closing quote; a backslash keeps the next character in
// it. One that reaches the end of its line is unclosed.
TPgnToken TPgnLexer::ReadString(TPgnToken token) {
    Advance();
    const std::size_t inner = Offset_;
    while (!AtEnd() && Current() != '"' && Current() != '\n' && Current() != '\r') {
        // A backslash takes the next byte along unless there is no next byte or it is a line end.
        // In "a\"b" the escaped quote does not close the string, and Text keeps the backslash.
        if (Current() == '\\' && Offset_ + 1 < Text_.size() && Text_[Offset_ + 1] != '\n' &&
            Text_[Offset_ + 1] != '\r')
            Advance();
        Advance();
    }
    // An unclosed string stops before the line end, so the next line is lexed as usual.
    if (AtEnd() || Current() != '"') {
        token.Error = TPgnLexError::UnclosedString;
        return Finish(token);
    }
    token.Kind = TPgnTokenKind::String;
    // The text is set here rather than by Finish, which would take in the opening quote.
    token.Text = Text_.substr(inner, Offset_ - inner);
    // The closing quote is consumed only after the contents are cut out.
    Advance();
    return token;
}

TPgnToken TPgnLexer::ReadBraceComment(TPgnToken token) {
    while (!AtEnd() && Current() != '}') Advance();
    if (AtEnd()) {
        token.Error = TPgnLexError::UnclosedComment;
        return Finish(token);
    }
    Advance();
    token.Kind = TPgnTokenKind::Comment;
    return Finish(token);
}

TPgnToken TPgnLexer::ReadSymbol(TPgnToken token) {
    constexpr std::string_view enPassant = "e.p.";
    // A standalone "e.p.", as in "exd6 e.p.", is read as an annotation.
    if (Text_.substr(Offset_, enPassant.size()) == enPassant) {
        token.Kind = TPgnTokenKind::Annotation;
        for (std::size_t k = 0; k < enPassant.size(); ++k) Advance();
        return Finish(token);
    }
    token.Kind = TPgnTokenKind::Symbol;
    // "exd6e.p.": the mark written onto the move is a token of its own.
    while (!AtEnd() && IsSymbolContinuation(Current()) &&
           Text_.substr(Offset_, enPassant.size()) != enPassant)
        Advance();
    // Without the stop before "e.p.", the "e" would join "exd6" as a letter and the rest would lex
    // as Period, "p", Period.
    return Finish(token);
}

// One character that no token starts with: its whole UTF-8 sequence, or the
// one byte when it starts none.
TPgnToken TPgnLexer::ReadUnexpected(TPgnToken token) {
    token.Error = TPgnLexError::UnexpectedCharacter;
    Advance();
    // After the first byte, up to three continuation bytes are taken, whatever the lead byte
    // declares. "€" (E2 82 AC) makes one Error token, so the message names the whole character.
    for (int k = 0; k < 3 && !AtEnd() && IsContinuationByte(Current()); ++k) Advance();
    return Finish(token);
}
