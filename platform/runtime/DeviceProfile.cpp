/*
 * Turns the text describing a device into a profile. The screen size comes first and must be
 * valid; the properties after it are read from left to right until the text ends or os= takes what
 * is left.
 */
#include "runtime/DeviceProfile.hpp"

#include "runtime/Error.hpp"

#include <charconv>
#include <optional>

namespace rt {

namespace {

constexpr int MAX_SIDE = 16384;

std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "480px" fails because end falls
    // short of the text's end; a number too big for int fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > MAX_SIDE) return std::nullopt;
    return value;
}

// What follows the first comma, or nothing.
std::string_view afterComma(std::string_view text) {
    const auto comma = text.find(',');
    return comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
}

} // namespace

DeviceProfile DeviceProfile::parse(std::string_view text) {
    const std::string_view screen = text.substr(0, text.find(','));
    const auto by = screen.find('x');
    const auto width = by == std::string_view::npos ? std::nullopt : side(screen.substr(0, by));
    // The npos check matters here: npos + 1 wraps to 0, which would read the whole text as the
    // height.
    const auto height = by == std::string_view::npos ? std::nullopt : side(screen.substr(by + 1));
    if (!width || !height) {
        throw Error("a device needs a screen of WIDTHxHEIGHT, each from 1 to " + std::to_string(MAX_SIDE) +
                    ", not \"" + std::string(text) + "\"");
    }
    DeviceProfile profile;
    profile.screenWidth = *width;
    profile.screenHeight = *height;
    for (std::string_view rest = afterComma(text); !rest.empty(); rest = afterComma(rest)) {
        // Tested before the item is cut at its comma, so that a description keeps its own commas.
        if (rest.starts_with("os=")) {
            profile.os = rest.substr(3);
            break;
        }
        const std::string_view item = rest.substr(0, rest.find(','));
        if (item != "touch") throw Error("unknown device property \"" + std::string(item) + "\" (touch or os=...)");
        profile.touchscreen = true;
    }
    return profile;
}

} // namespace rt
