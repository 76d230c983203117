// Windows-1252 <-> UTF-8. Bytes below 0x80 and from 0xA0 are the same code points as Latin-1;
// only 0x80..0x9F need the table.
#include "code_page.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the undefined bytes map to themselves.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Stops at three bytes, enough for the table, whose largest entry is 0x2122. For example, 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Searches the table backwards: U+2022 sits at position 21 and gives byte 0x95. U+0081 finds
// itself and gives 0x81, while U+0080 is not in the table and has no byte.
std::optional<char> EncodeCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at s[i], advancing i; nothing for malformed input.
std::optional<char32_t> NextCodePoint(std::string_view s, size_t& i) {
    // The unsigned cast keeps bytes from 0x80 up from turning negative where char is signed.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    // The caller has to ensure that i is less than s.size().
    const uint8_t lead = byte(i);
    int extra;
    char32_t c;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // The last continuation byte must lie inside the text: with size 3, i = 1 and extra = 2,
    // position 3 is already past the end.
    if (i + static_cast<size_t>(extra) >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is refused
    // as overlong; surrogates and values above 0x10FFFF are refused too.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += static_cast<size_t>(extra) + 1;
    return c;
}

}  // namespace

std::string CodePageToUtf8(std::string_view bytes) {
    std::string out;
    // Only a starting size: one byte can grow to three.
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b});
    }
    return out;
}

std::optional<std::string> Utf8ToCodePage(std::string_view utf8) {
    std::string out;
    // An upper bound, since each sequence of one to four bytes yields a single byte.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto c = NextCodePoint(utf8, i);
        // One bad sequence or unmappable character rejects the whole text; no partial result is
        // returned.
        if (!c) return std::nullopt;
        const auto b = EncodeCodePoint(*c);
        if (!b) return std::nullopt;
        out += *b;
    }
    return out;
}
