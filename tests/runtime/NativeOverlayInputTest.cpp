/*
 * Checks who receives a pointer event, the native display list or a recording layer beneath it,
 * and how a bitmap is placed, drawn and hit. The headless app injects events at stage points;
 * listeners count what the overlay took, and the layer's received() holds what fell through. A tap
 * that falls through adds two entries, its press and its release, so sizes of 2 and 4 stand for
 * one and two taps.
 */
#include "runtime/Bitmap.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t BACKGROUND = 0x336699;

// SDL_FillRect writes the value as a raw pixel, so the ARGB8888 format is what lets callers pass
// alpha, red, green and blue in that order. The returned pointer owns the surface.
rt::SurfacePtr plainPicture(int width, int height, std::uint32_t argb) {
    rt::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, argb);
    return picture;
}

struct OverlayCase {
    std::string name;
    // A function and not a finished object, so that each overlay is built inside the loop, once
    // its own runtime exists.
    std::function<std::shared_ptr<rt::DisplayObject>()> make; // covers (40, 40) and not (150, 150)
};

TEST(NativeOverlayInput, ATouchOnAnOverlayDoesNotReachTheLayerBelow) {
    const std::vector<OverlayCase> cases = {
        {"shape", [] {
             auto s = std::make_shared<rt::Shape>();
             // The alpha of 0 makes the fill invisible, yet the shape must still take the touch.
             s->graphics().beginFill(0xFFFFFF, 0);
             s->graphics().drawRect(0, 0, 100, 100);
             return s;
         }},
        {"bitmap", [] { return std::make_shared<rt::Bitmap>(plainPicture(100, 100, 0xFF000000)); }},
        {"text field", [] { return std::make_shared<rt::TextField>(); }},
        {"sprite holding a shape", [] {
             // The circle around (40, 40) belongs to the child, while the test listens on the
             // holder, so the press has to come up from the child to be counted.
             auto holder = std::make_shared<rt::Sprite>();
             auto s = std::make_shared<rt::Shape>();
             s->graphics().beginFill(0);
             s->graphics().drawCircle(40, 40, 20);
             holder->addChild(s);
             return holder;
         }},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Headless app;
        testsupport::RecordingLayer game(app.runtime(), BACKGROUND);
        auto overlay = c.make();
        int overlayPresses = 0;
        overlay->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&overlayPresses](rt::Event&) { ++overlayPresses; });
        app.stage().addChild(overlay);

        app.press(40, 40);
        app.move(150, 150); // the touch stays with the overlay wherever it goes
        app.release(150, 150);
        EXPECT_EQ(overlayPresses, 1);
        // The release at (150, 150) is outside the overlay, but it belongs to a press the overlay
        // took, so the layer sees no part of it.
        EXPECT_TRUE(game.received().empty());

        // A new press at the same point starts on nothing native, so this one goes to the layer.
        app.tap(150, 150);
        ASSERT_EQ(game.received().size(), 2u);
        EXPECT_EQ(game.received()[0].phase, rt::PointerPhase::DOWN);

        overlay->setVisible(false);
        app.tap(40, 40);
        // The hidden overlay is skipped at a point it took before: two more entries make 4, and
        // its own count stays at 1.
        EXPECT_EQ(game.received().size(), 4u);
        EXPECT_EQ(overlayPresses, 1);
    }
}

TEST(NativeOverlayInput, AnOutlineLetsTouchesInsideItThrough) {
    testsupport::Headless app;
    testsupport::RecordingLayer game(app.runtime(), BACKGROUND);
    auto ring = std::make_shared<rt::Shape>();
    ring->graphics().lineStyle(6, 0xFFFFFF);
    ring->graphics().drawCircle(100, 100, 50);
    app.stage().addChild(ring);
    app.tap(100, 100);
    EXPECT_EQ(game.received().size(), 2u);
    app.tap(100, 50);
    EXPECT_EQ(game.received().size(), 2u);
}

TEST(NativeBitmap, ShowsItsPictureWhereItIsPlaced) {
    testsupport::Headless app;
    testsupport::RecordingLayer game(app.runtime(), BACKGROUND);
    auto picture = plainPicture(20, 10, 0xFFFF8000);
    SDL_Rect half{10, 0, 10, 10};
    SDL_FillRect(picture.get(), &half, 0x00000000); // transparent on the right
    auto bitmap = std::make_shared<rt::Bitmap>(std::move(picture));
    bitmap->setX(30);
    bitmap->setY(40);
    // At double size the 20 by 10 picture covers x 30 to 70 and y 40 to 60, and its opaque half
    // ends at x 50. So (49, 59) is the last orange pixel, (60, 50) is in the transparent half and
    // (29, 50) is just outside.
    bitmap->setScale(2);
    app.stage().addChild(bitmap);
    EXPECT_EQ(bitmap->getBounds(nullptr), (rt::Rectangle{30, 40, 40, 20}));
    const rt::SurfacePtr frame = app.capture();
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*frame, 30, 40), 0xFF8000));
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*frame, 49, 59), 0xFF8000));
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*frame, 60, 50), BACKGROUND));
    EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*frame, 29, 50), BACKGROUND));
    // The whole picture takes touches, its transparent part too.
    EXPECT_EQ(app.stage().hitObject({65, 50}), bitmap.get());

    // Without a picture the bitmap stays on the stage but has empty bounds and takes no touches.
    bitmap->setBitmapData(nullptr);
    EXPECT_TRUE(bitmap->getBounds(nullptr).isEmpty());
    EXPECT_EQ(app.stage().hitObject({35, 45}), nullptr);
}

} // namespace
