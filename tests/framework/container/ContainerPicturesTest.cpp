#include "ContainerScene.hpp"
#include "framework/embed/AlertUI.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/ui/AlertQuestion.hpp"
#include "framework/ui/Button.hpp"
#include "runtime/Shape.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace {

using containertest::ContainerScene;
using testsupport::pixelAt;
using testsupport::sameColour;

constexpr std::uint32_t BACKGROUND = 0xCCCCCC;
constexpr std::uint32_t PANEL = 0x0A0A0A;
// The background's grey under the alert's dimming layer, taken as black at ALPHA_BLOCK: an alpha
// of 0.5, for example, would turn 204 into 102. The one rounded value is repeated in red, green
// and blue.
const std::uint32_t DIMMED = [] {
    const auto grey = static_cast<std::uint32_t>(std::lround(0xCC * (1 - kavelin::GeneralSetup::ALPHA_BLOCK)));
    return grey << 16 | grey << 8 | grey;
}();

// Written where the test runs too, to be looked at.
rt::SurfacePtr drawn(ContainerScene& scene, const char* name) {
    // A frame has to run before the picture is taken, so that the alert just added is in it.
    scene.app.runFrames(1);
    std::filesystem::create_directories("framework-pictures");
    scene.app.screenshot(std::filesystem::path("framework-pictures") / name);
    return scene.app.capture();
}

bool colourAt(const SDL_Surface& picture, int x, int y, std::uint32_t colour, int tolerance = 3) {
    // The mask drops the byte above the three colour channels before comparing.
    return sameColour(pixelAt(picture, x, y) & 0xFFFFFF, colour, tolerance);
}

// The bar, light at its top and black at its bottom, with white title letters on it.
void expectBar(const SDL_Surface& picture, int width) {
    // Ten points from the right edge, outside the area searched for title letters below.
    EXPECT_GT(pixelAt(picture, width - 10, 2) & 0xFF, 0xD8u);
    EXPECT_LT(pixelAt(picture, width - 10, 27) & 0xFF, 0x20u);
    EXPECT_GT(testsupport::countColour(picture, {5, 6, 100, 18}, 0xFFFFFF, 30), 20) << "the title";
}

// A question over the container's bar: the alert lies in the object layer, under the bar.
TEST(ContainerPictures, AQuestionOnTheDesktopAndScaledOnATouchPhone) {
    struct Case {
        const char* file;
        int width, height;
        std::optional<std::string_view> device;
        double scale;
    };
    // The phone's scale is its width over the design width: 480 / 320 = 1.5.
    const Case cases[] = {
        {"container-question.png", 320, 480, std::nullopt, 1},
        {"container-touch-question.png", 480, 800, "480x800,touch,os=Linux 3.4.0", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ContainerScene scene(c.width, c.height, c.device);
        kavelin::GeneralSetup::titleApp("Kavelin");
        scene.start(kavelin::OS::ANDROID, 320, 480);
        scene.container->newAlertQuestion(300, 180, "Leave the application? What is not saved is lost.");
        const rt::SurfacePtr picture = drawn(scene, c.file);

        expectBar(*picture, c.width);
        const auto at = [&](double x, double y) { return rt::Point{x * c.scale, y * c.scale}; };
        // The panel is 300 wide and centred in 320, so it runs from 10 to 310. Hence x = 20 lies
        // inside it and x = 5 to its left.
        const rt::Point dimmed = at(160, 100);
        EXPECT_TRUE(colourAt(*picture, int(dimmed.x), int(dimmed.y), DIMMED)) << "the design area dimmed";
        const rt::Point panel = at(20, 300);
        EXPECT_TRUE(colourAt(*picture, int(panel.x), int(panel.y), PANEL)) << "inside the panel";
        const rt::Point outside = at(5, 300);
        EXPECT_TRUE(colourAt(*picture, int(outside.x), int(outside.y), DIMMED)) << "left of the panel";
        // True for the phone only: the design area ends at 480 * 1.5 = 720, and the sample at y =
        // 790 lies below it.
        if (c.height > 480 * c.scale) {
            EXPECT_TRUE(colourAt(*picture, 10, c.height - 10, BACKGROUND)) << "the design area ends above the screen's bottom";
        }
        const kavelin::Button& no = *scene.container->alerts().alertQuestion()->button2();
        const rt::Rectangle button = no.getBounds(nullptr);
        EXPECT_NEAR(button.width, 72 * c.scale, 2) << "70 and the outline, scaled";
        EXPECT_GT(testsupport::countColour(*picture, button, 0xFFFFFF, 60), 10) << "its label";
    }
}

// With the UI library: its window buttons at the bar's right end, its message alert over the
// layer, and its loading animation over a faint backdrop above everything but the bar.
TEST(ContainerPictures, TheLibrarysWindowButtonsAlertAndLoading) {
    containertest::LibraryScene scene(320, 480);
    kavelin::GeneralSetup::titleApp("Kavelin");
    scene.start(kavelin::OS::ANDROID, 320, 480);
    scene.container->newAlert(300, 180, "The library's alert, faded in.");
    scene.app.advance(200);
    const rt::SurfacePtr alert = drawn(scene, "container-library-alert.png");
    expectBar(*alert, 200);
    const auto expectWindowButtons = [](const SDL_Surface& picture) {
        EXPECT_GT(testsupport::countColour(picture, {232, 6, 86, 20}, 0xFFFFFF, 30), 20) << "the buttons' signs";
    };
    expectWindowButtons(*alert);
    EXPECT_GT(pixelAt(*alert, 160, 250) & 0xFF, 0xE0u) << "the alert's light panel at the centre";

    const rt::Rectangle ok = scene.container->alerts().alertUI()->button().face()->getBounds(nullptr);
    scene.app.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    scene.container->startLoading();
    scene.app.advance(200);
    const rt::SurfacePtr loading = drawn(scene, "container-library-loading.png");
    expectBar(*loading, 200);
    expectWindowButtons(*loading);
    const auto faint = static_cast<std::uint32_t>(std::lround(0xCC * (1 - 0.4)));
    EXPECT_TRUE(colourAt(*loading, 20, 300, faint << 16 | faint << 8 | faint)) << "the backdrop at 0.4";
    EXPECT_GT(testsupport::countColour(*loading, {135, 215, 50, 50}, 0x7FB2E5, 60), 10) << "the library's dots";
}

} // namespace
