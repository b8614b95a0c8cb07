/*
 * Checks and repairs text of unknown encoding, one character at a time. SequenceLength measures
 * one UTF-8 sequence and rejects overlong forms, surrogates, code points above 0x10FFFF and
 * sequences cut off by the end; IsValidUtf8 and ShownText both walk the text with it. AsUtf8 keeps
 * valid text and otherwise converts every byte as Latin-1, so its result is always valid UTF-8.
 */
#include "chess/Utf8.h"

namespace {

// The length of the UTF-8 sequence starting at text[i], or 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only code points
    // beyond 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        // Six bits come from each continuation byte: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    return code >= minimum && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            utf8 += c;
        } else {
            // Byte 0xE9 becomes 0xC3 0xA9.
            utf8 += char(0xC0 | (u >> 6));
            utf8 += char(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

std::string AsUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : Latin1ToUtf8(text);
}

std::string ShownText(std::string_view text, std::size_t maxChars) {
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (chars == maxChars) return shown + "…";
        const std::size_t length = SequenceLength(text, i);
        const unsigned char u = static_cast<unsigned char>(text[i]);
        // A byte that starts no sequence advances one byte, so each bad byte shows as its own "?".
        if (length == 0 || u < 0x20 || u == 0x7F) {
            shown += '?';
            i += length == 0 ? 1 : length;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
        ++chars;
    }
    return shown;
}
