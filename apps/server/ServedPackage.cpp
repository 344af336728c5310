#include "ServedPackage.hpp"

#include <openssl/evp.h>

#include <optional>

namespace assetserver {

namespace {

std::optional<std::string> decoded(const std::string& base64) {
    if (base64.size() % 4 != 0) return std::nullopt;
    std::string text(base64.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(base64.data()),
                                       static_cast<int>(base64.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padding as bytes.
    std::size_t padding = 0;
    for (auto c = base64.rbegin(); c != base64.rend() && *c == '=' && padding < 2; ++c) ++padding;
    text.resize(static_cast<std::size_t>(length) - padding);
    return text;
}

std::string encoded(const std::string& text) {
    std::string base64((text.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    base64.resize(static_cast<std::size_t>(length));
    return base64;
}

} // namespace

std::string ServedPackage::rewritten(const std::string& content, std::string_view from, std::string_view to) {
    if (from == to || from.empty()) return content;
    std::optional<std::string> text = decoded(content);
    if (!text) return content;
    for (std::size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
    return encoded(*text);
}

} // namespace assetserver
