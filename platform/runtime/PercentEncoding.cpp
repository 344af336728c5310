/*
 * Escapes and unescapes text byte by byte, without regard to characters of several bytes. decode()
 * makes a single pass, so "%2541" becomes "%41" and no further.
 */
#include "runtime/PercentEncoding.hpp"

namespace rt {

namespace {

// The value 0 to 15, or -1 for anything else, which decode() takes as no escape.
int hexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool unreserved(unsigned char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
           ch == '_' || ch == '.' || ch == '~';
}

} // namespace

std::string PercentEncoding::encode(std::string_view text, std::string_view alsoPlain) {
    static constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A negative char would give a wrong table index; as unsigned, byte 0xE9 splits into 14
        // and 9 and becomes "%E9".
        const auto ch = static_cast<unsigned char>(c);
        if (unreserved(ch) || alsoPlain.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += HEX[ch >> 4];
            out += HEX[ch & 15];
        }
    }
    return out;
}

std::string PercentEncoding::decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text: "%41" gives 4 * 16 + 1 = 65, "A", while a trailing
        // "%4" stays. A lone "%" is copied alone, so "%%41" becomes "%A".
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace rt
