// The tokens of PGN text, each with its line and column (counted in
// characters, from 1), for the reader and its messages. Lines starting with
// "%" are skipped; "e.p." after a move is an annotation. Any byte sequence
// gives tokens: what cannot start a token is an Error token, and an unclosed
// comment or string is one Error token up to the end of the text or line.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

enum class TPgnTokenKind {
    End,
    TagOpen,         // [
    TagClose,        // ]
    String,          // "...", Text without the quotes, escapes as written
    Symbol,          // moves, move numbers, results, tag names
    Period,          // .
    Asterisk,        // *
    Nag,             // $12
    Annotation,      // !, ?, !?, e.p.
    Comment,         // {...} or ; to the end of the line
    VariationOpen,   // (
    VariationClose,  // )
    Error,
};

enum class TPgnLexError { None, UnclosedComment, UnclosedString, UnexpectedCharacter };

struct TPgnToken {
    TPgnTokenKind Kind = TPgnTokenKind::End;
    std::string_view Text;
    std::size_t Offset = 0;
    int Line = 1;
    int Column = 1;
    bool FirstOnLine = false;  // nothing but blanks before it on its line
    TPgnLexError Error = TPgnLexError::None;
};

class TPgnLexer {
public:
    // Reads the text from offset on, which lies at the line and column given.
    explicit TPgnLexer(std::string_view text, std::size_t offset = 0, int line = 1, int column = 1);

    TPgnToken Next();
    const TPgnToken& Peek();
    // Drops the rest of the line the next token would come from.
    void SkipLine();

private:
    TPgnToken Read();
    void SkipBlanksAndEscapes();
    void Advance();
    bool AtEnd() const { return Offset_ >= Text_.size(); }
    char Current() const { return Text_[Offset_]; }
    TPgnToken Start(TPgnTokenKind kind) const;
    TPgnToken Finish(TPgnToken token) const;
    TPgnToken ReadString(TPgnToken token);
    TPgnToken ReadBraceComment(TPgnToken token);
    TPgnToken ReadSymbol(TPgnToken token);
    TPgnToken ReadUnexpected(TPgnToken token);

    std::string_view Text_;
    std::size_t Offset_;
    int Line_;
    int Column_;
    bool LineHasToken_;
    int Continuations_ = 0;  // bytes still to come of the present UTF-8 sequence
    std::optional<TPgnToken> Peeked_;
};
