#pragma once

#include <string>

namespace ext {

// The usual banner sizes, in points: 320 by 50, 320 by 100, 300 by 250, 468 by 60, 728 by 90.
enum class BannerSize { BANNER, LARGE_BANNER, MEDIUM_RECTANGLE, FULL_BANNER, LEADERBOARD };

enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTER, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT };

struct BannerDimensions {
    double width;
    double height;
};
BannerDimensions dimensions(BannerSize size);

// Where a banner's box sits in the window, as fractions of the room left around it:
// 0 at the left (top), 0.5 in the middle, 1 at the right (bottom).
struct BannerAnchor {
    double x;
    double y;
};
BannerAnchor anchor(BannerPosition position);

struct BannerOptions {
    std::string adUnitId;
    BannerSize size = BannerSize::LARGE_BANNER;
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
    // A device that is always sent test advertisements; empty for none.
    std::string testDeviceId;
    bool testMode = false;
};

} // namespace ext
