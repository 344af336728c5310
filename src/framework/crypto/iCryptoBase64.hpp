#pragma once

#include "runtime/ByteArray.hpp"

#include <string>
#include <string_view>

namespace kavelin {

// Standard Base64 (RFC 4648 alphabet, "=" padding, one line). Class operations only.
//
// Decoding expects the encoder's form. For any other text it never fails and reads no further
// than the text: a character outside the alphabet ends the output there; a last group of two
// or three characters decodes as if it were padded, a last lone character gives nothing; an
// "=" inside the text ends its own group's bytes and decoding goes on with the next group.
class iCryptoBase64 {
public:
    // Throws rt::Error: the class holds no state and has no instances.
    iCryptoBase64();

    // The UTF-8 bytes of `data`, encoded.
    static std::string encode(std::string_view data);
    // The whole buffer from its first byte, whatever its read position; leaves that position
    // at its end.
    static std::string encodeBytes(rt::ByteArray& data);
    // The decoded bytes as UTF-8 text, byte for byte.
    static std::string decode(std::string_view data);
    // The decoded bytes, read position at their start.
    static rt::ByteArray decodeToBytes(std::string_view data);
};

} // namespace kavelin
