/*
 * Converts between UTF-8 bytes and code points, turning bad input into U+FFFD instead of stopping.
 * Decoding rests on NextCodePoint: counting, listing and validating call it in a loop with an
 * offset that starts at zero and grows on every call that returns true, so the loops end.
 * AppendUtf8 goes the other way and keeps no state between calls.
 */
#include "engine/io/TextTools.h"

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// False means the end of the text, not an error, and codePoint is then left as it was. For E2 82
// AC the lead gives 2, and each further byte shifts in six bits: 0x82, then 0x20AC.
bool TextTools::NextCodePoint(std::string_view utf8, std::size_t& offset, char32_t& codePoint) {
    if (offset >= utf8.size()) return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(offset);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++offset;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    }
    // A stray continuation byte or a lead from 0xF8 up leaves length at 0. A sequence cut off by
    // the end of the text fails the second test before a byte past it is read.
    bool valid = length > 0 && offset + length <= utf8.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
        if (!IsContinuation(byte(offset + i)))
            valid = false;
        else
            value = (value << 6) | (byte(offset + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed too.
    if (valid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)))
        valid = false;
    if (!valid) {
        codePoint = kReplacement;
        // Only one byte is skipped, so a good character behind a broken lead survives: E2 41 gives
        // U+FFFD, then 'A'.
        ++offset;
        return true;
    }
    codePoint = value;
    offset += length;
    return true;
}

std::vector<char32_t> TextTools::CodePoints(std::string_view utf8) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    std::size_t offset = 0;
    char32_t c;
    while (NextCodePoint(utf8, offset, c)) out.push_back(c);
    return out;
}

std::size_t TextTools::CodePointCount(std::string_view utf8) {
    std::size_t count = 0, offset = 0;
    char32_t c;
    while (NextCodePoint(utf8, offset, c)) ++count;
    return count;
}

void TextTools::AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool TextTools::IsValidUtf8(std::string_view utf8) {
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const std::size_t before = offset;
        char32_t c;
        NextCodePoint(utf8, offset, c);
        // A real U+FFFD takes three bytes; a replacement for a bad byte takes one.
        if (c == kReplacement && offset - before == 1) return false;
    }
    return true;
}

}  // namespace engine
