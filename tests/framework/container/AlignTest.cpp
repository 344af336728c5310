/*
 * Checks the shared alignment object, which places display objects by the device resolution, and a
 * helper that removes a child from its father. A scene sets up the runtime for a device or a
 * desktop and then stores the resolution in class-wide state, which the alignment object reads.
 * That state outlives a single object, so the scene resets it when it ends.
 */
#include "framework/container/Align.hpp"
#include "framework/container/VerifyChild.hpp"
#include "framework/system/FrameworkState.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Error.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using kavelin::Align;

struct AlignScene {
    // The options are built in a lambda because the runtime needs them in its constructor. The
    // resolution is stored afterwards, in the body, once the runtime exists.
    AlignScene(std::optional<rt::DeviceProfile> device, double width, double height) : app([&] {
        testsupport::Headless::Options options;
        options.device = device;
        return options;
    }()) {
        kavelin::GeneralSetup::deviceResolution = kavelin::ResolutionProperties(width, height);
    }
    // Runs before `app` is destroyed and keeps one case's resolution from reaching the next.
    ~AlignScene() { kavelin::FrameworkState::reset(); }
    testsupport::Headless app;
};

TEST(Align, EdgesAndCentreComeFromTheDeviceResolutionCutToWholePoints) {
    struct Case {
        const char* name;
        std::optional<rt::DeviceProfile> device;
        int centerX, centerY, right, bottom;
    };
    // Halves are cut: 481 / 2 = 240.5 gives 240 and 801 / 2 = 400.5 gives 400. On the desktop the
    // centre is not swapped, though right and bottom are.
    const Case cases[] = {
        {"touch device", rt::DeviceProfile::parse("481x801,touch"), 240, 400, 481, 801},
        {"desktop: right and bottom trade places", std::nullopt, 240, 400, 801, 481},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlignScene scene(c.device, 481, 801);
        const Align& align = Align::align();
        EXPECT_EQ(align.centerX(), c.centerX);
        EXPECT_EQ(align.centerY(), c.centerY);
        EXPECT_EQ(align.left(), 0);
        EXPECT_EQ(align.top(), 0);
        EXPECT_EQ(align.right(), c.right);
        EXPECT_EQ(align.bottom(), c.bottom);
    }
}

TEST(Align, EachOperationSetsOnlyTheCoordinatesItNames) {
    using Operation = void (Align::*)(rt::DisplayObject&) const;
    struct Case {
        const char* name;
        Operation operation;
        double x, y;
    };
    // Touch device 200 by 100; the object starts at (7, 9).
    const Case cases[] = {
        {"CENTER", &Align::CENTER, 100, 50},
        {"CENTER_HORIZONTAL", &Align::CENTER_HORIZONTAL, 100, 9},
        {"CENTER_VERTICAL", &Align::CENTER_VERTICAL, 7, 50},
        {"LEFT", &Align::LEFT, 0, 9},
        {"RIGHT", &Align::RIGHT, 200, 9},
        {"TOP", &Align::TOP, 7, 0},
        {"BOTTOM", &Align::BOTTOM, 7, 100},
        {"TOP_LEFT", &Align::TOP_LEFT, 0, 0},
        {"TOP_RIGHT", &Align::TOP_RIGHT, 200, 0},
        {"BOTTOM_LEFT", &Align::BOTTOM_LEFT, 0, 100},
        {"BOTTOM_RIGHT", &Align::BOTTOM_RIGHT, 200, 100},
    };
    AlignScene scene(rt::DeviceProfile::parse("200x100,touch"), 200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, so a coordinate the operation leaves alone still shows its
        // start value of 7 or 9.
        rt::Sprite object;
        object.setX(7);
        object.setY(9);
        (Align::align().*c.operation)(object);
        EXPECT_EQ(object.x(), c.x);
        EXPECT_EQ(object.y(), c.y);
    }
}

TEST(Align, ThereIsOneInstance) {
    const Align& first = Align::align();
    EXPECT_EQ(&Align::align(), &first);
    try {
        Align second;
        // Reached only if the constructor returns instead of throwing.
        FAIL() << "a second instance was made";
    } catch (const rt::Error& error) {
        EXPECT_STREQ(error.what(), "Instância de objeto não permitida");
    }
}

TEST(VerifyChild, RemovesOnlyWhenTheFatherHoldsAChildOfThatName) {
    rt::Sprite father;
    const auto child = std::make_shared<rt::Sprite>();
    child->setName("panel");
    father.addChild(child);
    const auto elsewhere = std::make_shared<rt::Sprite>();
    elsewhere->setName("other");

    // The father has no child named "other", so its one child must stay.
    kavelin::VerifyChild::removeChild(father, *elsewhere);
    EXPECT_EQ(father.numChildren(), 1);
    kavelin::VerifyChild::removeChild(father, *child);
    EXPECT_EQ(father.numChildren(), 0);
    kavelin::VerifyChild::removeChild(father, *child);
    EXPECT_EQ(father.numChildren(), 0) << "a second removal does nothing";
}

} // namespace
