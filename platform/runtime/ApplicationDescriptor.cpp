#include "runtime/ApplicationDescriptor.hpp"

#include "runtime/Error.hpp"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace rt {

namespace {

[[noreturn]] void fail(const std::string& fileName, const std::string& what) {
    throw Error(fileName + ": " + what);
}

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
    if (ec != std::errc() || end != value.data() + value.size() || !(result >= low && result <= high)) {
        std::ostringstream what;
        what << "<" << element << "> must be a number from " << low << " to " << high << ", not \"" << value << "\"";
        fail(fileName, what.str());
    }
    return result;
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
    static const std::regex idPattern("[A-Za-z0-9][A-Za-z0-9._-]*");
    if (!std::regex_match(d.id, idPattern)) {
        fail(fileName, "<id> may hold only letters, digits, '.', '_' and '-', not \"" + d.id + "\"");
    }
    d.name = root.child("name") ? root.child("name").text().get() : d.id;
    d.versionNumber = text(root, "versionNumber", fileName);
    static const std::regex versionPattern("[0-9]{1,3}(\\.[0-9]{1,3}){0,2}");
    if (!std::regex_match(d.versionNumber, versionPattern)) {
        fail(fileName, "<versionNumber> must be one to three numbers separated by dots, not \"" + d.versionNumber + "\"");
    }
    d.frameRate = number(root, "frameRate", 1, 240, fileName);
    d.designWidth = static_cast<int>(number(root, "designWidth", 1, 16384, fileName));
    d.designHeight = static_cast<int>(number(root, "designHeight", 1, 16384, fileName));
    return d;
}

} // namespace rt
