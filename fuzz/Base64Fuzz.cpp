// The framework's Base64 codec: any text decodes without reading past it, into at most three
// bytes for every four characters begun; any bytes come back from their encoding; and text of
// whole groups of alphabet characters encodes back to itself.
#include "framework/crypto/EDCharacters.hpp"
#include "framework/crypto/iCryptoBase64.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kavelin::iCryptoBase64;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string decoded = iCryptoBase64::decode(input);
    if (decoded.size() > (size + 3) / 4 * 3) __builtin_trap();
    if (iCryptoBase64::decode(iCryptoBase64::encode(input)) != input) __builtin_trap();
    const bool wholeGroups = size % 4 == 0 &&
        input.find_first_not_of(kavelin::EDCharacters::BASE64_CHARS.substr(0, 64)) == std::string_view::npos;
    if (wholeGroups && iCryptoBase64::encode(decoded) != input) __builtin_trap();
    return 0;
}
