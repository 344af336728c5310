/*
 * Checks how a device profile is parsed from text and how it changes what a headless runtime
 * reports about its screen, touch and system. Without a profile the runtime describes the machine
 * it runs on and its screen follows the stage size. With one, the screen stays fixed at the
 * profile's size while the stage can still be resized. A profile given to a run with a window is
 * refused.
 */
#include "runtime/Capabilities.hpp"
#include "runtime/DeviceProfile.hpp"
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The size comes first and the properties follow, separated by commas. Text after "os=" is taken
// to the end, commas included, which is why "iPad4,1, build 13E" survives whole. A single comma at
// the end is tolerated.
TEST(DeviceProfile, ReadsAScreenTouchAndASystemDescription) {
    struct Case {
        const char* text;
        int width, height;
        bool touch;
        std::string os;
    };
    const std::vector<Case> cases = {
        {"480x800,touch", 480, 800, true, ""},
        {"1920x1080", 1920, 1080, false, ""},
        {"800x480,os=Linux 3.4.0", 800, 480, false, "Linux 3.4.0"},
        {"768x1024,touch,os=iPhone OS 9.3 iPad4,1, build 13E", 768, 1024, true, "iPhone OS 9.3 iPad4,1, build 13E"},
        {"1x16384,", 1, 16384, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const rt::DeviceProfile p = rt::DeviceProfile::parse(c.text);
        EXPECT_EQ(p.screenWidth, c.width);
        EXPECT_EQ(p.screenHeight, c.height);
        EXPECT_EQ(p.touchscreen, c.touch);
        EXPECT_EQ(p.os, c.os);
    }
}

// Both sides are limited to 1 to 16384, so 16385 is the first refused. An empty property is an
// error when another follows it, as in "480x800,,touch".
TEST(DeviceProfile, RefusesWhatIsNotADevice) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"\""},
        {"480", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"480\""},
        {"0x800,touch", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"0x800,touch\""},
        {"480x", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"480x\""},
        {"480x800x2", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"480x800x2\""},
        {"16385x10", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"16385x10\""},
        {"-480x800", "a device needs a screen of WIDTHxHEIGHT, each from 1 to 16384, not \"-480x800\""},
        {"480x800,mouse", "unknown device property \"mouse\" (touch or os=...)"},
        {"480x800,,touch", "unknown device property \"\" (touch or os=...)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            rt::DeviceProfile::parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const rt::Error& e) {
            // Compares the whole message, so rewording it means changing this table too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Capabilities, AHeadlessRunIsThisMachineWithoutATouchScreenUnlessAProfileSaysOtherwise) {
    testsupport::Headless plain;
    // Held by reference across the resize below, so the new 200 must show through the same object:
    // the values are not fixed when the runtime starts.
    const rt::Capabilities& machine = plain.runtime().capabilities();
    EXPECT_EQ(machine.os(), rt::Capabilities::systemDescription());
    EXPECT_TRUE(machine.os().starts_with("Linux ")) << machine.os();
    EXPECT_FALSE(machine.supportsTouchEvents());
    EXPECT_EQ(machine.screenResolutionX(), plain.stage().stageWidth());
    EXPECT_EQ(machine.screenResolutionY(), plain.stage().stageHeight());
    plain.runtime().resizeStage(200, 100);
    EXPECT_EQ(machine.screenResolutionX(), 200);
    EXPECT_EQ(plain.stage().fullScreenHeight(), 100);
}

TEST(Capabilities, AProfileNamesTheScreenTouchAndSystem) {
    testsupport::Headless::Options options;
    {
        // The inner scope ends this run before the next one starts, so the two runtimes never
        // exist together.
        options.device = rt::DeviceProfile::parse("1024x768");
        testsupport::Headless unnamed(options);
        // A profile without "os=" falls back to the machine's own description.
        EXPECT_EQ(unnamed.runtime().capabilities().os(), rt::Capabilities::systemDescription());
    }
    options.device = rt::DeviceProfile::parse("480x800,touch,os=Linux 3.4.0-perf");
    testsupport::Headless phone(options);
    const rt::Capabilities& device = phone.runtime().capabilities();
    EXPECT_EQ(device.os(), "Linux 3.4.0-perf");
    EXPECT_TRUE(device.supportsTouchEvents());
    EXPECT_EQ(device.screenResolutionX(), 480);
    EXPECT_EQ(device.screenResolutionY(), 800);
    EXPECT_EQ(phone.stage().fullScreenWidth(), 480);
    EXPECT_EQ(phone.stage().fullScreenHeight(), 800);
    // The picture keeps the application's own size; the screen stays the device's.
    phone.runtime().resizeStage(300, 500);
    // Only the stage takes the new 300; the full screen width remains the 480 of the profile.
    EXPECT_EQ(phone.stage().stageWidth(), 300);
    EXPECT_EQ(phone.stage().fullScreenWidth(), 480);
}

TEST(Capabilities, AProfileIsRefusedForAWindow) {
    testsupport::TempDir home;
    rt::RuntimeOptions options;
    // Storage, cache and user folders are placed in the temporary folder, so the attempt does not
    // touch the real ones.
    options.directories = {QUILL_TEST_APP_DIR, (home / "s").string(), (home / "c").string(), (home / "u").string()};
    options.device = rt::DeviceProfile::parse("480x800,touch");
    try {
        rt::Runtime runtime(options);
        ADD_FAILURE() << "a window took a device profile";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "a device profile is for headless runs only");
    }
    // A constructor that throws must not leave its runtime registered as the existing one.
    EXPECT_FALSE(rt::Runtime::exists());
}

} // namespace
