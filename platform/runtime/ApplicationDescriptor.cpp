/*
 * Reads the application's XML descriptor into a checked struct. load() takes in the whole file and
 * hands it to parse(), which reads the elements one at a time through text() and number(). The
 * first problem found throws an Error that begins with the file name, so a descriptor is returned
 * only when the checks have passed.
 */
#include "runtime/ApplicationDescriptor.hpp"

#include "runtime/Error.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rt {

namespace {

[[noreturn]] void fail(const std::string& fileName, const std::string& what) {
    throw Error(fileName + ": " + what);
}

// Gives the element's text without surrounding white space, so " 60 " reads as "60". A missing
// element and one holding only white space are both errors, with different messages.
std::string text(const pugi::xml_node& root, const char* element, const std::string& fileName) {
    const pugi::xml_node node = root.child(element);
    if (!node) fail(fileName, std::string("missing <") + element + ">");
    std::string value = node.text().get();
    const auto first = value.find_first_not_of(" \t\r\n");
    const auto last = value.find_last_not_of(" \t\r\n");
    value = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    if (value.empty()) fail(fileName, std::string("<") + element + "> is empty");
    return value;
}

double number(const pugi::xml_node& root, const char* element, double low, double high, const std::string& fileName) {
    const std::string value = text(root, element, fileName);
    double result = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    // The number must use up the whole text: "60fps" stops at the "f" and is refused. The range
    // test is written as a negation so that NaN, which from_chars accepts and which fails every
    // comparison, is refused too.
    if (ec != std::errc() || end != value.data() + value.size() || !(result >= low && result <= high)) {
        std::ostringstream what;
        what << "<" << element << "> must be a number from " << low << " to " << high << ", not \"" << value << "\"";
        fail(fileName, what.str());
    }
    return result;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Plain ASCII ranges, so the answer does not depend on the locale as isalnum's would.
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The checks below are written out rather than regular expressions: the standard library's
// matcher recurses once per character, and a long enough text overflows the stack.

// Letters, digits, '.', '_' and '-', beginning with a letter or a digit.
bool isPlainSegment(const std::string& text) {
    // Asking for a letter or digit first keeps out "." and "..", which the character test alone
    // would let through.
    if (text.empty() || !isLetterOrDigit(text.front())) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return isLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; });
}

// One to three numbers of one to three digits, separated by dots.
bool isVersionNumber(const std::string& text) {
    int numbers = 0;
    std::size_t start = 0;
    for (;;) {
        // With no dot left, find gives npos, the largest size, and min turns it into the end of
        // the text. For "1." the second round starts at the end, finds no digits and refuses it;
        // "1.0.0" returns true in its third round.
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::size_t digits = dot - start;
        if (digits < 1 || digits > 3 || !std::all_of(text.begin() + start, text.begin() + dot, isDigit)) return false;
        if (++numbers > 3) return false;
        if (dot == text.size()) return true;
        start = dot + 1;
    }
}

} // namespace

ApplicationDescriptor ApplicationDescriptor::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail(file.string(), std::string("cannot be read: ") + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    return parse(content.str(), file.string());
}

ApplicationDescriptor ApplicationDescriptor::parse(const std::string& xml, const std::string& fileName) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) fail(fileName, std::string("is not well-formed XML (") + parsed.description() + ")");
    const pugi::xml_node root = doc.child("application");
    if (!root) fail(fileName, "has no <application> root element");

    ApplicationDescriptor d;
    d.id = text(root, "id", fileName);
    // The id names the storage and cache folders, so it must stay one plain path segment.
    if (!isPlainSegment(d.id)) {
        fail(fileName, "<id> may hold only letters, digits, '.', '_' and '-', not \"" + d.id + "\"");
    }
    // The name is optional and falls back to the id only when the element is absent. Unlike the
    // other values it is neither trimmed nor checked, so an empty element gives an empty name.
    d.name = root.child("name") ? root.child("name").text().get() : d.id;
    d.versionNumber = text(root, "versionNumber", fileName);
    if (!isVersionNumber(d.versionNumber)) {
        fail(fileName, "<versionNumber> must be one to three numbers separated by dots, not \"" + d.versionNumber + "\"");
    }
    d.frameRate = number(root, "frameRate", 1, 240, fileName);
    // The cast drops a fraction, so 307.9 becomes 307; the lower limit of 1 keeps the result from
    // reaching 0.
    d.designWidth = static_cast<int>(number(root, "designWidth", 1, 16384, fileName));
    d.designHeight = static_cast<int>(number(root, "designHeight", 1, 16384, fileName));
    return d;
}

} // namespace rt
