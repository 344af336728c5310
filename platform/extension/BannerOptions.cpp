/*
 * Turns the banner's size and position choices into numbers: a box in points, and fractions of the
 * free room that the caller multiplies out.
 */
#include "extension/BannerOptions.hpp"

namespace ext {

BannerDimensions dimensions(BannerSize size) {
    switch (size) {
    case BannerSize::BANNER: return {320, 50};
    case BannerSize::LARGE_BANNER: return {320, 100};
    case BannerSize::MEDIUM_RECTANGLE: return {300, 250};
    case BannerSize::FULL_BANNER: return {468, 60};
    case BannerSize::LEADERBOARD: return {728, 90};
    }
    // Reached only by a value outside the enumerators, which gets the LARGE_BANNER box.
    return {320, 100};
}

BannerAnchor anchor(BannerPosition position) {
    switch (position) {
    case BannerPosition::TOP_LEFT: return {0, 0};
    case BannerPosition::TOP_CENTER: return {0.5, 0};
    case BannerPosition::TOP_RIGHT: return {1, 0};
    case BannerPosition::CENTER: return {0.5, 0.5};
    case BannerPosition::BOTTOM_LEFT: return {0, 1};
    case BannerPosition::BOTTOM_CENTER: return {0.5, 1};
    case BannerPosition::BOTTOM_RIGHT: return {1, 1};
    }
    // Likewise, a value outside the enumerators gets the BOTTOM_CENTER place.
    return {0.5, 1};
}

} // namespace ext
