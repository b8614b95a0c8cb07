/*
 * Builds each Polish reason and message from fixed text, numbers and pieces of the user's input.
 * Reasons are clauses with no final full stop. Builders such as BadFenMessage and FenTagMessage
 * add the opening words and the stop, so one reason fits either message. Each piece of user text
 * goes through Quoted, which passes it to ShownText with a limit of 20 and puts it between
 * quotation marks.
 */
#include "chess/NotationMessages.h"

#include <cstdio>

#include "chess/GameStart.h"
#include "chess/GameText.h"
#include "chess/Utf8.h"

namespace {

// A piece of the user's text in Polish quotation marks.
std::string Quoted(std::string_view text) {
    return "„" + ShownText(text, 20) + "”";
}

// Takes long, so int line and move numbers and the megabyte count all print through std::to_string
// the same way.
std::string Number(long value) {
    return std::to_string(value);
}

}  // namespace

std::string FenTooFewFieldsReason() {
    return "za mało pól: potrzebne są co najmniej ustawienie bierek, strona na posunięciu, "
           "roszady i pole bicia w przelocie";
}

std::string FenTooManyFieldsReason() {
    return "za dużo pól: FEN ma ich najwyżej sześć";
}

std::string FenRankCountReason() {
    return "ustawienie bierek musi mieć 8 rzędów rozdzielonych znakiem „/”";
}

// The rank is the board rank being read when the width check failed, counted from 8 down to 1.
std::string FenRankWidthReason(int rank) {
    return "rząd " + Number(rank) + " nie ma dokładnie 8 pól";
}

// The one character is viewed in place as a string_view of length 1, so it can be quoted like a
// whole field.
std::string FenUnknownPieceReason(char c) {
    return "nieznany znak " + Quoted(std::string_view(&c, 1)) + " w ustawieniu bierek";
}

std::string FenSideReason(std::string_view field) {
    return "stroną na posunięciu może być „w” albo „b”, a nie " + Quoted(field);
}

std::string FenCastlingReason(std::string_view field) {
    return "błędne prawa do roszady " + Quoted(field);
}

std::string FenEnPassantReason(std::string_view field) {
    return "błędne pole bicia w przelocie " + Quoted(field);
}

// The upper bound comes from MaxHalfmoveClock, so the message follows any change to that limit.
std::string FenClockReason(std::string_view field) {
    return "liczba półruchów " + Quoted(field) + " nie jest liczbą od 0 do " +
           Number(MaxHalfmoveClock);
}

std::string FenMoveNumberReason(std::string_view field) {
    return "numer ruchu " + Quoted(field) + " nie jest liczbą od 1 do " +
           Number(MaxStartMoveNumber);
}

std::string FenPawnOnEdgeReason() {
    return "pionek nie może stać na pierwszym ani na ostatnim rzędzie";
}

std::string FenKingsReason() {
    return "każda strona musi mieć dokładnie jednego króla";
}

std::string FenCheckReason() {
    return "król strony, która nie jest na posunięciu, stoi w szachu";
}

std::string UnclosedCommentWhat() {
    return "komentarz otwarty znakiem „{” nie jest zamknięty";
}

std::string UnclosedVariationWhat() {
    return "wariant otwarty znakiem „(” nie jest zamknięty";
}

std::string UnopenedVariationWhat() {
    return "znak „)” nie zamyka żadnego wariantu";
}

std::string UnclosedStringWhat() {
    return "napis nie jest zamknięty cudzysłowem przed końcem wiersza";
}

std::string TagNameExpectedWhat() {
    return "po znaku „[” powinna stać nazwa znacznika";
}

std::string TagValueExpectedWhat() {
    return "po nazwie znacznika powinna stać jego wartość w cudzysłowie";
}

std::string TagEndExpectedWhat() {
    return "znacznik powinien kończyć się znakiem „]”";
}

std::string StringOutsideTagWhat() {
    return "napis w cudzysłowie poza znacznikiem";
}

std::string UnexpectedCharacterWhat(std::string_view character) {
    // An empty view is taken as code 0.
    const unsigned char first = character.empty() ? 0 : static_cast<unsigned char>(character[0]);
    // Control bytes, DEL and any sequence that is not valid UTF-8 are shown as a code such as
    // "0x1B" instead of the raw bytes. The 8-byte buffer holds "0x", two hex digits and the NUL,
    // because first is at most 0xFF.
    if (first < 0x20 || first == 0x7F || !IsValidUtf8(character)) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", first);
        return std::string("nieoczekiwany znak o kodzie ") + code;
    }
    return "nieoczekiwany znak " + Quoted(character);
}

std::string EmptyTextMessage() {
    return "Plik jest pusty: nie ma w nim partii ani pozycji.";
}

std::string BinaryTextMessage() {
    return "Plik nie jest plikiem tekstowym: zawiera dane binarne.";
}

std::string TooLargeTextMessage() {
    // The static_assert stops the build unless the limit is a whole number of megabytes, so the
    // division shows 64 exactly for the 64 MB limit.
    constexpr std::uintmax_t megabyte = 1024 * 1024;
    static_assert(MaxGameTextSize % megabyte == 0, "the limit is told in whole megabytes");
    return "Plik jest za duży: partie i pozycje można wczytać z pliku o rozmiarze do " +
           Number(long(MaxGameTextSize / megabyte)) + " MB.";
}

std::string NotAGameMessage() {
    return "Plik nie zawiera partii w zapisie PGN ani pozycji w zapisie FEN.";
}

std::string BadFenMessage(const std::string& reason) {
    return "Błędny zapis FEN: " + reason + ".";
}

std::string FenTagMessage(int line, const std::string& reason) {
    return "Znacznik FEN w wierszu " + Number(line) + " opisuje błędną pozycję: " + reason + ".";
}

std::string SyntaxErrorMessage(int line, int column, const std::string& what) {
    return "Błąd składni w wierszu " + Number(line) + ", kolumna " + Number(column) + ": " + what +
           ".";
}

// MoveNumberText(12, true) gives "12." and MoveNumberText(12, false) gives "12...".
std::string MoveNumberText(int moveNumber, bool white) {
    return Number(moveNumber) + (white ? "." : "...");
}

std::string BadMoveMessage(TBadMoveKind kind, int moveNumber, bool white, std::string_view text,
                           int line, const std::string& lastLoaded) {
    // Illegal and Ambiguous get their own wording; any other kind, Malformed included, gets the
    // wording for a badly written move.
    const char* verdict = kind == TBadMoveKind::Illegal     ? "jest niedozwolony"
                          : kind == TBadMoveKind::Ambiguous ? "jest niejednoznaczny"
                                                            : "ma błędny zapis";
    // An empty lastLoaded gives the clause saying only the start position was loaded; otherwise
    // lastLoaded is named as the last move loaded.
    const std::string loaded = lastLoaded.empty()
                                   ? "wczytano tylko pozycję początkową"
                                   : "wczytano partię do ruchu " + lastLoaded + " włącznie";
    return "Ruch " + MoveNumberText(moveNumber, white) + " " + ShownText(text, 20) + " w wierszu " +
           Number(line) + " " + verdict + "; " + loaded + ".";
}

// maxHalfMoves appears twice: once as the limit the game went past, and once as the number of
// half-moves that were loaded.
std::string TooLongGameMessage(int maxHalfMoves) {
    return "Partia ma więcej niż " + Number(maxHalfMoves) + " półruchów; wczytano pierwsze " +
           Number(maxHalfMoves) + ".";
}
