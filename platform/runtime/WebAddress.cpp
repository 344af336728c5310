/*
 * Resolves references with litehtml's URL type and judges locations by their scheme in lower case.
 * A joined location goes through tidied, which takes dot segments out of the path and leaves
 * scheme, host, query and fragment alone. mayReach rests on isRemote for both of its locations.
 */
#include "runtime/WebAddress.hpp"

#include <litehtml/url.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace rt {

namespace {

std::string scheme(const std::string& location) {
    std::string s = litehtml::url(location).scheme();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The path with its "." and ".." segments taken out, as a resolved reference has it.
std::string withoutDots(std::string_view path) {
    std::vector<std::string_view> kept;
    const bool absolute = path.starts_with('/');
    std::size_t at = absolute ? 1 : 0;
    bool endsInFolder = false;
    // The equality lets an empty last segment through, which keeps the closing slash of "/a/".
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view segment = path.substr(at, end - at);
        endsInFolder = segment == "." || segment == "..";
        if (segment == "..") {
            // A ".." with nothing left to remove is dropped, so "/../a" becomes "/a".
            if (!kept.empty()) kept.pop_back();
        } else if (segment != ".") {
            kept.push_back(segment);
        }
        at = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i) out += '/';
        out += kept[i];
    }
    // A final dot segment names a folder: "/a/b/.." becomes "/a/". With nothing kept, the root's
    // own slash is enough.
    if (endsInFolder && !kept.empty()) out += '/';
    return out;
}

// `location` with the dot segments of its path taken out; its query and fragment as they are.
std::string tidied(const std::string& location) {
    // npos is the largest value, so the minimum is the first mark present, or npos when there is
    // neither.
    const std::size_t tail = std::min(location.find('?'), location.find('#'));
    const std::string head = location.substr(0, tail);
    std::size_t pathStart = 0;
    if (const std::size_t authority = head.find("://"); authority != std::string::npos) {
        pathStart = std::min(head.find('/', authority + 3), head.size());
    } else if (const std::size_t colon = head.find(':'); colon != std::string::npos && head.find('/') > colon) {
        // A colon ends a scheme only when no slash comes before it; in "a/b:c" it is part of the
        // path.
        pathStart = colon + 1;
    }
    return head.substr(0, pathStart) + withoutDots(std::string_view(head).substr(pathStart)) +
           (tail == std::string::npos ? std::string() : location.substr(tail));
}

} // namespace

std::string WebAddress::resolve(const std::string& base, const std::string& reference) {
    if (base.empty()) return reference;
    // A file: location has an empty host, which the general rules would drop with its "//".
    static constexpr std::string_view FILE_PREFIX = "file://";
    if (scheme(base) == "file" && base.starts_with(FILE_PREFIX) && litehtml::url(reference).scheme().empty()) {
        return std::string(FILE_PREFIX) + resolve(base.substr(FILE_PREFIX.size()), reference);
    }
    return tidied(litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string());
}

std::string WebAddress::withoutFragment(const std::string& location) {
    return location.substr(0, location.find('#'));
}

bool WebAddress::isRemote(const std::string& location) {
    const std::string s = scheme(location);
    return s == "http" || s == "https";
}

bool WebAddress::mayReach(const std::string& page, const std::string& target) {
    // A target without a scheme does not count as remote, so a remote page's relative links have
    // to be resolved before they are asked about here.
    return !isRemote(page) || isRemote(target);
}

} // namespace rt
