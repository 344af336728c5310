/*
 * Keeps name-value pairs in a vector searched from the front, so a name appears once and holds its
 * first position, and joins them into one percent-encoded string.
 */
#include "runtime/URLVariables.hpp"

#include "runtime/PercentEncoding.hpp"

#include <algorithm>

namespace rt {

void URLVariables::set(const std::string& name, std::string value) {
    const auto found = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& pair) { return pair.first == name; });
    if (found != pairs_.end()) {
        found->second = std::move(value);
    } else {
        pairs_.emplace_back(name, std::move(value));
    }
}

std::string URLVariables::toString() const {
    std::string out;
    for (const auto& [name, value] : pairs_) {
        // Only the first pair finds `out` empty, since each pair adds at least its '='.
        if (!out.empty()) out += '&';
        out += PercentEncoding::encode(name) + '=' + PercentEncoding::encode(value);
    }
    return out;
}

} // namespace rt
