/*
 * Builds a small self-contained page that shows a location and the reason it failed, with both
 * escaped.
 */
#include "runtime/WebErrorPage.hpp"

namespace rt {

namespace {

// Each input character is looked at once, so an added ampersand is not escaped again: "a&b"
// becomes "a&amp;b". Bytes of multi-byte UTF-8 characters match no case and pass unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

std::string WebErrorPage::markup(const std::string& location, const std::string& reason) {
    return std::string("<!DOCTYPE html><html><head><title>") + TITLE +
           "</title><style>"
           "body { margin: 24px; color: #333333; background-color: #f4f4f4; }"
           "h1 { font-size: 22px; color: #a02020; }"
           "p { font-size: 14px; }"
           ".where { font-weight: bold; }"
           "</style></head><body><h1>" + TITLE + "</h1><p class=\"where\">" + escaped(location) + "</p><p>" +
           escaped(reason) + "</p></body></html>";
}

} // namespace rt
