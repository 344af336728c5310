#include "framework/crypto/iCryptoBase64.hpp"

#include "framework/crypto/EDCharacters.hpp"
#include "runtime/Error.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kavelin {

namespace {

constexpr std::string_view ALPHABET = EDCharacters::BASE64_CHARS.substr(0, 64);
constexpr char PAD = EDCharacters::BASE64_CHARS[64];

// Two output characters for every 12 bits of input, as the 16-bit word that holds them in
// memory order.
constexpr auto PAIRS = [] {
    std::array<std::uint16_t, 4096> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto first = static_cast<std::uint16_t>(static_cast<unsigned char>(ALPHABET[i >> 6]));
        const auto second = static_cast<std::uint16_t>(static_cast<unsigned char>(ALPHABET[i & 63]));
        pairs[i] = std::endian::native == std::endian::little ? static_cast<std::uint16_t>(first | second << 8)
                                                              : static_cast<std::uint16_t>(first << 8 | second);
    }
    return pairs;
}();

// The index of every byte in BASE64_CHARS, -1 where it is not there.
constexpr auto INDEX = [] {
    std::array<std::int8_t, 256> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < EDCharacters::BASE64_CHARS.size(); ++i) {
        index[static_cast<unsigned char>(EDCharacters::BASE64_CHARS[i])] = static_cast<std::int8_t>(i);
    }
    return index;
}();

// For the k-th character of a group, its six bits already placed where they land in the
// group's three bytes, read as a little-endian word; "=" and characters outside the alphabet
// set the fourth byte, so one test over the whole group finds them.
constexpr std::uint32_t NOT_PLAIN = 0x01000000;
constexpr auto PLACED = [] {
    std::array<std::array<std::uint32_t, 256>, 4> placed{};
    for (auto& table : placed) table.fill(NOT_PLAIN);
    for (std::uint32_t v = 0; v < 64; ++v) {
        const auto c = static_cast<unsigned char>(ALPHABET[v]);
        placed[0][c] = v << 2;
        placed[1][c] = (v >> 4) | ((v & 0x0F) << 12);
        placed[2][c] = ((v >> 2) << 8) | ((v & 0x03) << 22);
        placed[3][c] = v << 16;
    }
    return placed;
}();

// Eight bytes read as one number, the first byte the highest.
std::uint64_t bigEndian64(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

std::uint32_t placedGroup(const unsigned char* g) {
    return PLACED[0][g[0]] | PLACED[1][g[1]] | PLACED[2][g[2]] | PLACED[3][g[3]];
}

// A group holding "=" or a character outside the alphabet; missing characters of a short last
// group count as "=". Returns the number of bytes written, or -1 at a character that ends the
// output.
int decodeIrregularGroup(const unsigned char* g, std::size_t size, char* out) {
    std::array<int, 4> index{64, 64, 64, 64};
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) {
        index[i] = INDEX[g[i]];
        if (index[i] < 0) return -1;
        // "=" counts as 0.
        if (index[i] < 64) bits |= static_cast<std::uint32_t>(index[i]) << (18 - 6 * i);
    }
    // The n-th byte is written only while the characters after the first, up to the (n+1)-th,
    // are not "=".
    int count = 0;
    while (count < 3 && index[static_cast<std::size_t>(count) + 1] != 64) {
        out[count] = static_cast<char>(bits >> (16 - 8 * count));
        ++count;
    }
    return count;
}

// Stores the low `count` bytes of `word`, lowest first; may write up to eight bytes.
void storeLowBytes(char* out, std::uint64_t word, int count) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &word, 8);
    } else {
        for (int i = 0; i < count; ++i) out[i] = static_cast<char>(word >> (8 * i));
    }
}

std::string decoded(std::string_view text) {
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t groups = text.size() / 4;
    const std::size_t rest = text.size() % 4;
    // Spare room, so that whole words can be stored.
    constexpr std::size_t SPARE = 8;
    std::string out(groups * 3 + SPARE, '\0');
    char* o = out.data();
    std::size_t g = 0;
    while (g < groups) {
        if (g + 2 <= groups) {
            const std::uint32_t first = placedGroup(in);
            const std::uint32_t second = placedGroup(in + 4);
            if (!((first | second) & NOT_PLAIN)) {
                storeLowBytes(o, first | std::uint64_t{second} << 24, 6);
                o += 6;
                in += 8;
                g += 2;
                continue;
            }
        }
        const std::uint32_t word = placedGroup(in);
        int written = 3;
        if (word & NOT_PLAIN) {
            written = decodeIrregularGroup(in, 4, o);
            if (written < 0) break;
        } else {
            storeLowBytes(o, word, 3);
        }
        o += written;
        in += 4;
        ++g;
    }
    if (g == groups && rest >= 2) {
        const int written = decodeIrregularGroup(in, rest, o);
        if (written > 0) o += written;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

} // namespace

iCryptoBase64::iCryptoBase64() {
    throw rt::Error("Instância de objeto iCryptoBase64 não permitida! Esta é uma classe com métodos estáticos.");
}

std::string iCryptoBase64::encode(std::string_view data) {
    const auto* in = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t left = data.size();
    std::string out((left + 2) / 3 * 4, '\0');
    char* o = out.data();
    // Six bytes at a time from an eight-byte read, while eight can be read.
    for (; left >= 8; left -= 6, in += 6, o += 8) {
        const std::uint64_t bits = bigEndian64(in);
        const std::uint16_t chars[4] = {PAIRS[bits >> 52], PAIRS[(bits >> 40) & 0xFFF], PAIRS[(bits >> 28) & 0xFFF],
                                        PAIRS[(bits >> 16) & 0xFFF]};
        std::memcpy(o, chars, 8);
    }
    for (; left >= 3; left -= 3, in += 3, o += 4) {
        const std::uint32_t bits = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        const std::uint16_t chars[2] = {PAIRS[bits >> 12], PAIRS[bits & 0xFFF]};
        std::memcpy(o, chars, 4);
    }
    if (left > 0) {
        const std::uint32_t bits = (std::uint32_t{in[0]} << 16) | (left == 2 ? std::uint32_t{in[1]} << 8 : 0);
        o[0] = ALPHABET[bits >> 18];
        o[1] = ALPHABET[(bits >> 12) & 63];
        o[2] = left == 2 ? ALPHABET[(bits >> 6) & 63] : PAD;
        o[3] = PAD;
    }
    return out;
}

std::string iCryptoBase64::encodeBytes(rt::ByteArray& data) {
    std::string text = encode(data.bytes());
    data.position = data.length();
    return text;
}

std::string iCryptoBase64::decode(std::string_view data) { return decoded(data); }

rt::ByteArray iCryptoBase64::decodeToBytes(std::string_view data) { return rt::ByteArray(decoded(data)); }

} // namespace kavelin
