// UTF-8 text from files of unknown origin: checking it, reading old Latin-1
// files, and showing a piece of it safely in a message.
#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);
// Each byte as the Latin-1 character of that code, in UTF-8.
std::string Latin1ToUtf8(std::string_view text);
// The text as UTF-8, taken as Latin-1 when it is not valid UTF-8.
std::string AsUtf8(std::string_view text);
// At most maxChars characters of the text for a message: control characters
// and bytes that are no UTF-8 become "?", a longer text ends in "…".
std::string ShownText(std::string_view text, std::size_t maxChars);
