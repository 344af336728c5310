/*
 * Checks the Base64 coder in both directions against known pairs, and then over inputs that cover
 * all byte values and all three tail lengths. The string methods encode and decode and the
 * rt::ByteArray methods encodeBytes and decodeToBytes are held to the same results. Text that the
 * encoder would not produce is expected to decode to fewer bytes, not to throw. The expected
 * characters come from EDCharacters, whose alphabet has the padding as its last character.
 */
#include "framework/crypto/EDCharacters.hpp"
#include "framework/crypto/iCryptoBase64.hpp"
#include "runtime/Error.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kavelin::iCryptoBase64;

// RFC 4648, section 10.
const std::vector<std::pair<std::string, std::string>> RFC_VECTORS = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(iCryptoBase64, EncodesAndDecodesTheStandardsVectors) {
    for (const auto& [plain, encoded] : RFC_VECTORS) {
        EXPECT_EQ(iCryptoBase64::encode(plain), encoded) << plain;
        EXPECT_EQ(iCryptoBase64::decode(encoded), plain) << encoded;
        rt::ByteArray bytes(plain);
        EXPECT_EQ(iCryptoBase64::encodeBytes(bytes), encoded) << plain;
        EXPECT_EQ(iCryptoBase64::decodeToBytes(encoded).bytes(), plain) << encoded;
    }
}

TEST(iCryptoBase64, EveryByteValueAndEveryTailLengthComesBack) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (std::size_t length = 0; length <= all.size(); ++length) {
        // The last `length` bytes are taken, so short inputs hold high values: length 1 is FF,
        // length 2 is FE FF.
        const std::string bytes = all.substr(all.size() - length);
        const std::string text = iCryptoBase64::encode(bytes);
        // Each started group of three bytes gives four characters: for length 4, (4 + 2) / 3 is 2
        // in whole numbers, so 8 characters.
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4) << length;
        // The outer remainder turns the 3 of a full last group into 0; length 4 gives 3 - 1 = 2.
        const std::size_t padding = (3 - length % 3) % 3;
        const std::string_view body = std::string_view(text).substr(0, text.size() - padding);
        EXPECT_EQ(body.find_first_not_of(kavelin::EDCharacters::BASE64_CHARS.substr(0, 64)), std::string_view::npos);
        EXPECT_EQ(text.substr(body.size()), std::string(padding, '=')) << text;
        ASSERT_EQ(iCryptoBase64::decode(text), bytes) << text;
    }
    // The whole alphabet in order, as the bits 000000 000001 ... 111111 give it.
    const std::string counting = iCryptoBase64::decode(std::string(kavelin::EDCharacters::BASE64_CHARS.substr(0, 64)));
    // 64 characters are 16 full groups, 48 bytes, so encoding them again needs no padding and must
    // give the alphabet exactly.
    EXPECT_EQ(iCryptoBase64::encode(counting), kavelin::EDCharacters::BASE64_CHARS.substr(0, 64));
    // The length has to be given because the literal starts with a zero byte, which would
    // otherwise end it.
    EXPECT_EQ(counting.substr(0, 3), std::string("\x00\x10\x83", 3));
}

TEST(iCryptoBase64, TextOutsideAsciiGoesThroughItsUtf8Bytes) {
    EXPECT_EQ(iCryptoBase64::encode("\xC3\xA9"), "w6k=");
    const std::string text = "Atualização disponível ✓ 更新";
    EXPECT_EQ(iCryptoBase64::decode(iCryptoBase64::encode(text)), text);
}

TEST(iCryptoBase64, EncodeBytesTakesTheWholeBufferAndEndsAtItsEnd) {
    rt::ByteArray bytes(std::string("foobar"));
    // Moves the position to 4 first: an encoder that started there would see just "ar" and give
    // "YXI=".
    EXPECT_EQ(bytes.readUTFBytes(4), "foob");
    EXPECT_EQ(iCryptoBase64::encodeBytes(bytes), "Zm9vYmFy");
    EXPECT_EQ(bytes.position, 6u);
    EXPECT_EQ(bytes.readUTFBytes(1), "");

    rt::ByteArray decoded = iCryptoBase64::decodeToBytes("Zm9vYmFy");
    EXPECT_EQ(decoded.position, 0u);
    EXPECT_EQ(decoded.readUTFBytes(decoded.length()), "foobar");
}

TEST(iCryptoBase64, TextOutOfTheEncodersFormDecodesWithinItself) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Zm9vYg", "foob"},         // unpadded last group of two
        {"Zm9vYmE", "fooba"},       // unpadded last group of three
        {"Zm9vY", "foo"},           // a lone last character gives nothing
        {"Zm9v\nYmFy", "foo"},      // a line break ends the output
        {"Zm9vYm*y", "foo"},        // so does any character outside the alphabet
        {"Zm9v\xC3\xA9mFy", "foo"}, // also a byte beyond ASCII
        {"Zg==Zm8=", "ffo"},        // padding inside ends its group only
        {"Zm=v", "f"},              // the bytes after the first "=" of a group are not written
        {"====", ""},
    };
    // A bad character drops its whole group: in "Zm9vYm*y" the characters "Ym" already make a "b",
    // yet "foo" comes back. The same two characters' worth of bits at the end of the text, as in
    // "Zm9vYg", are kept.
    for (const auto& [text, expected] : cases) EXPECT_EQ(iCryptoBase64::decode(text), expected) << text;
}

TEST(iCryptoBase64, HasNoInstancesAndItsAlphabetEndsInThePadding) {
    try {
        iCryptoBase64 instance;
        FAIL() << "an instance was made";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Instância de objeto iCryptoBase64 não permitida! Esta é uma classe com métodos estáticos.");
    }
    EXPECT_EQ(kavelin::EDCharacters::BASE64_CHARS.size(), 65u);
    // The padding at index 64 is why the tests above cut the alphabet to its first 64 characters.
    EXPECT_EQ(kavelin::EDCharacters::BASE64_CHARS.find('='), 64u);
}

} // namespace
