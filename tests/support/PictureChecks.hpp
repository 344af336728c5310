#pragma once

#include "support/Headless.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace testsupport {

// Whether the pixel at x, y of a captured picture is `colour` (0xRRGGBB) within `tolerance` in
// every channel; the message names the colour found.
inline ::testing::AssertionResult colourAt(const SDL_Surface& picture, int x, int y, std::uint32_t colour,
                                           int tolerance = 3) {
    const std::uint32_t found = pixelAt(picture, x, y) & 0xFFFFFF;
    if (sameColour(found, colour & 0xFFFFFF, tolerance)) return ::testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "at %d, %d: 0x%06X instead of 0x%06X", x, y, unsigned(found),
                  unsigned(colour & 0xFFFFFF));
    return ::testing::AssertionFailure() << text;
}

// The picture as it stands, written to framework-pictures/`name` where the test runs (to be
// looked at) and returned.
inline rt::SurfacePtr savedPicture(Headless& app, const char* name) {
    std::filesystem::create_directories("framework-pictures");
    app.screenshot(std::filesystem::path("framework-pictures") / name);
    return app.capture();
}

} // namespace testsupport
