/*
 * Decodes in one pass, gathering four characters of six bits each into a 24-bit group and writing
 * out up to three bytes. A lookup table sorts each character into a value, white space, padding or
 * an error, and any error gives up the whole result.
 */
#include "runtime/Base64.hpp"

#include <array>

namespace rt {

namespace {

constexpr int WHITE = -2;
constexpr int PAD = -3;
constexpr int BAD = -1;

constexpr std::array<int, 256> table() {
    std::array<int, 256> t{};
    for (int& v : t) v = BAD;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = i;
    for (unsigned char c : {' ', '\t', '\n', '\r'}) t[c] = WHITE;
    t['='] = PAD;
    return t;
}

constexpr std::array<int, 256> VALUES = table();

} // namespace

std::optional<std::string> Base64::decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    int count = 0;
    int padding = 0;
    for (const char c : text) {
        // The cast keeps bytes above 127 from becoming negative indexes.
        const int v = VALUES[static_cast<unsigned char>(c)];
        if (v == WHITE) continue;
        if (v == BAD) return std::nullopt;
        if (v == PAD) {
            // Only the last one or two characters of the last group.
            if (count < 2) return std::nullopt;
            ++padding;
            ++count;
        } else {
            if (padding > 0) return std::nullopt;
            group = group << 6 | static_cast<unsigned>(v);
            ++count;
        }
        if (count < 4) continue;
        // Fills the places of the padding with zero bits. "QQ==" gathers 16 and 16 into 1040, and
        // shifting by 12 gives 0x410000, whose top byte is the single result, "A".
        group <<= 6 * padding;
        out += static_cast<char>(group >> 16 & 0xFF);
        if (padding < 2) out += static_cast<char>(group >> 8 & 0xFF);
        if (padding < 1) out += static_cast<char>(group & 0xFF);
        if (padding > 0) padding = 3; // nothing may follow a padded group
        group = 0;
        count = 0;
    }
    // A group left unfinished, as in "QQ=", is refused.
    if (count != 0) return std::nullopt;
    return out;
}

} // namespace rt
