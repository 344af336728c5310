#pragma once

#include <string>

namespace rt {

// Locations as web pages use them: a reference resolved against the page it appears on, and
// which locations a page may reach.
class WebAddress {
public:
    // `reference` resolved against `base`; a reference with its own scheme stands as it is.
    static std::string resolve(const std::string& base, const std::string& reference);
    // The location without its fragment ("#..."), which names a place in a page, not a page.
    static std::string withoutFragment(const std::string& location);
    // Whether a location is fetched from the network (http: or https:).
    static bool isRemote(const std::string& location);
    // A page from the network reaches only the network: its links and resources never read
    // this machine's files. Local pages reach both.
    static bool mayReach(const std::string& page, const std::string& target);
};

} // namespace rt
