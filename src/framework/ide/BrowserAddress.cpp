#include "framework/ide/BrowserAddress.hpp"

#include <cctype>

namespace kavelin {

namespace {

bool blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::string BrowserAddress::typed(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {};
    if (hasScheme(text)) return std::string(text);
    return std::string(DEFAULT_SCHEME) + std::string(text);
}

bool BrowserAddress::hasScheme(std::string_view address) {
    // A scheme is a letter followed by letters, digits, "+", "-" or ".".
    const std::size_t colon = address.find("://");
    if (colon == 0 || colon == std::string_view::npos) return false;
    if (!std::isalpha(static_cast<unsigned char>(address.front()))) return false;
    for (char c : address.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

} // namespace kavelin
