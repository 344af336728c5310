/*
 * Walks the location once from left to right and handles one unit per turn: a plain character, a
 * single-byte escape or a run of escapes forming one UTF-8 character. escapeAt() reads an escape,
 * sequenceLength() tells how many bytes the character needs, and wellFormed() judges the collected
 * bytes. An escape that fails these checks is copied as written and the walk goes on behind it.
 */
#include "framework/net/URIDecoder.hpp"

#include <cstddef>
#include <optional>

namespace kavelin {
namespace {

constexpr std::string_view RESERVED = ";/?:@&=+$,#";

std::optional<unsigned char> hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<unsigned char>(digit - '0');
    if (digit >= 'a' && digit <= 'f') return static_cast<unsigned char>(digit - 'a' + 10);
    if (digit >= 'A' && digit <= 'F') return static_cast<unsigned char>(digit - 'A' + 10);
    return std::nullopt;
}

// The byte of the escape at `at`, if one is written there.
std::optional<unsigned char> escapeAt(std::string_view text, std::size_t at) {
    // Both digits must lie inside the text: for "%4" at 0, 2 >= 2 holds and there is no escape.
    if (at + 2 >= text.size() || text[at] != '%') return std::nullopt;
    const auto high = hexValue(text[at + 1]);
    const auto low = hexValue(text[at + 2]);
    if (!high || !low) return std::nullopt;
    // "%2F" gives 2 and 15, so 2 << 4 | 15 is 47, the slash.
    return static_cast<unsigned char>(*high << 4 | *low);
}

// How many bytes a UTF-8 sequence starting with `lead` has; 0 when it cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so they get
    // 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `bytes` is one well-formed UTF-8 character (no overlong form, no surrogate, at most
// U+10FFFF).
bool wellFormed(const std::string& bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 1; i < bytes.size(); ++i)
        if ((byte(i) & 0xC0) != 0x80) return false;
    const unsigned char lead = byte(0);
    // Needs at least two bytes, which the caller ensures by comparing the size with the sequence
    // length first.
    const unsigned char second = byte(1);
    // After E0, a second byte below A0 would encode something under U+0800, which fits in two
    // bytes; after ED, one above 9F would reach the surrogates from U+D800 on.
    if (lead == 0xE0 && second < 0xA0) return false;
    if (lead == 0xED && second > 0x9F) return false;
    if (lead == 0xF0 && second < 0x90) return false;
    if (lead == 0xF4 && second > 0x8F) return false;
    return true;
}

} // namespace

std::string URIDecoder::decodeURI(std::string_view location) {
    std::string decoded;
    decoded.reserve(location.size());
    std::size_t at = 0;
    while (at < location.size()) {
        const std::optional<unsigned char> first = escapeAt(location, at);
        if (!first) {
            decoded += location[at++];
            continue;
        }
        if (*first < 0x80) {
            const char plain = static_cast<char>(*first);
            // "%20" becomes a space, while "%2F" is copied with its three characters.
            if (RESERVED.find(plain) == std::string_view::npos) decoded += plain;
            else decoded.append(location.substr(at, 3));
            at += 3;
            continue;
        }
        const std::size_t length = sequenceLength(*first);
        std::string character;
        for (std::size_t i = 0; i < length; ++i) {
            // The escapes must be adjacent, three characters apart: "%C3%A9" yields C3 at 0 and A9
            // at 3, together "é".
            const std::optional<unsigned char> next = escapeAt(location, at + 3 * i);
            if (!next) break;
            character += static_cast<char>(*next);
        }
        if (length == 0 || character.size() != length || !wellFormed(character)) {
            // Only the first escape is given up; the following ones are examined afresh, so
            // "%C3%41" becomes "%C3A".
            decoded.append(location.substr(at, 3));
            at += 3;
            continue;
        }
        decoded += character;
        at += 3 * length;
    }
    return decoded;
}

} // namespace kavelin
