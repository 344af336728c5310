/*
 * Converts between UTF-8 bytes and code points. decode checks each sequence and gives U+FFFD for a
 * byte it cannot use. encode passes each code point to append, which makes the same replacement
 * for surrogates and values past U+10FFFF.
 */
#include "runtime/Utf8.hpp"

namespace rt::utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    // A byte yields at most one code point, so this is room enough for the whole result.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks a byte that cannot lead: a continuation byte, or 0xF8 and above.
        int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = continuation(byte);
            // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (byte & 0x3F);
        }
        // The least value that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, so it is refused as overlong.
        static constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (valid) {
            out.push_back(c);
            i += length;
        } else {
            out.push_back(REPLACEMENT);
            // Stepping one byte rather than `length` keeps what follows a broken sequence: E2 41
            // gives U+FFFD, then 'A'.
            ++i;
        }
    }
    return out;
}

void append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append(out, c);
    return out;
}

} // namespace rt::utf8
