#include "app/Cp1250.h"

#include <array>
#include <utility>

namespace {

// Qt 6.4 has no codec for the code page; the move list is ASCII and the
// program's own texts need only these.
constexpr std::array<std::pair<char16_t, char>, 18> PolishLetters{{
    {u'\u0104', '\xA5'},
    {u'\u0105', '\xB9'},  // Ą ą
    {u'\u0106', '\xC6'},
    {u'\u0107', '\xE6'},  // Ć ć
    {u'\u0118', '\xCA'},
    {u'\u0119', '\xEA'},  // Ę ę
    {u'\u0141', '\xA3'},
    {u'\u0142', '\xB3'},  // Ł ł
    {u'\u0143', '\xD1'},
    {u'\u0144', '\xF1'},  // Ń ń
    {u'\u00D3', '\xD3'},
    {u'\u00F3', '\xF3'},  // Ó ó
    {u'\u015A', '\x8C'},
    {u'\u015B', '\x9C'},  // Ś ś
    {u'\u0179', '\x8F'},
    {u'\u017A', '\x9F'},  // Ź ź
    {u'\u017B', '\xAF'},
    {u'\u017C', '\xBF'},  // Ż ż
}};

char ByteOf(char16_t c) {
    if (c < 0x80) return char(c);
    for (const auto& [letter, byte] : PolishLetters)
        if (letter == c) return byte;
    return '?';
}

}  // namespace

QByteArray ToWindows1250(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) bytes.append(ByteOf(c.unicode()));
    return bytes;
}
