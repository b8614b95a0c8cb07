// Every Polish text that reading games and positions shows the user, in one
// place so that they read alike. Reasons are clauses that a message ends with;
// messages are whole sentences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// --- Why a FEN was refused -------------------------------------------------------
std::string FenTooFewFieldsReason();
std::string FenTooManyFieldsReason();
std::string FenRankCountReason();
std::string FenRankWidthReason(int rank);
std::string FenUnknownPieceReason(char c);
std::string FenSideReason(std::string_view field);
std::string FenCastlingReason(std::string_view field);
std::string FenEnPassantReason(std::string_view field);
std::string FenClockReason(std::string_view field);
std::string FenMoveNumberReason(std::string_view field);
std::string FenPawnOnEdgeReason();
std::string FenKingsReason();
std::string FenCheckReason();

// --- What is wrong in PGN text, for a syntax error ----------------------------------
std::string UnclosedCommentWhat();
std::string UnclosedVariationWhat();
std::string UnopenedVariationWhat();
std::string UnclosedStringWhat();
std::string TagNameExpectedWhat();
std::string TagValueExpectedWhat();
std::string TagEndExpectedWhat();
std::string StringOutsideTagWhat();
// The character (one UTF-8 sequence, or one byte that is none) found where no
// token may start.
std::string UnexpectedCharacterWhat(std::string_view character);

// --- Messages ------------------------------------------------------------------------
std::string EmptyTextMessage();
std::string BinaryTextMessage();
std::string TooLargeTextMessage();
std::string NotAGameMessage();
std::string BadFenMessage(const std::string& reason);
std::string FenTagMessage(int line, const std::string& reason);
std::string SyntaxErrorMessage(int line, int column, const std::string& what);

enum class TBadMoveKind { Illegal, Ambiguous, Malformed };
// A move that stops the game's loading. moveNumber and white name the half-move
// (the number the game gives it, not the text); lastLoaded is the last move
// loaded, written like "12... Bc5", or empty when none was.
std::string BadMoveMessage(TBadMoveKind kind, int moveNumber, bool white, std::string_view text,
                           int line, const std::string& lastLoaded);
std::string TooLongGameMessage(int maxHalfMoves);

// "12." before White's half-move, "12..." before Black's.
std::string MoveNumberText(int moveNumber, bool white);
