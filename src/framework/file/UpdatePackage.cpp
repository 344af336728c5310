/*
 * Cuts the decoded text of an update package into its fields by plain substring search; nothing is
 * unescaped. parse() and versionOf() share one helper, so both read the version the same way.
 */
#include "framework/file/UpdatePackage.hpp"

namespace kavelin {
namespace {

std::string valueOf(std::string_view text, std::string_view key, std::string_view marker) {
    const std::size_t keyAt = text.find(key);
    if (keyAt == std::string_view::npos) return "";
    const std::size_t start = keyAt + key.size();
    if (marker.empty()) return std::string(text.substr(start));
    // The marker is sought from the value's start, so an earlier occurrence does not count: in
    // "version=1.2&appName=X" the value starts at 8 and ends at 11, giving "1.2".
    const std::size_t end = text.find(marker, start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    // Without this an empty list would give one empty name. Inner gaps are kept: "a,,b" gives
    // three parts, the middle one empty.
    if (list.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

} // namespace

UpdatePackage UpdatePackage::parse(std::string_view text) {
    UpdatePackage package;
    package.version = versionOf(text);
    package.appName = valueOf(text, "appName=", "&imageApp");
    package.imageApp = valueOf(text, "imageApp=", "&files");
    package.files = split(valueOf(text, "files=", "&description"));
    package.description = valueOf(text, "description=", "&password");
    package.password = valueOf(text, "password=", "");
    return package;
}

std::string UpdatePackage::versionOf(std::string_view text) { return valueOf(text, "version=", "&appName"); }

} // namespace kavelin
