#include "framework/system/Device.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/system/ScaleRatio.hpp"
#include "framework/system/SimpleSetup.hpp"
#include "framework/system/iPlugin.hpp"
#include "runtime/Error.hpp"
#include "runtime/Stage.hpp"
#include "support/Headless.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using kavelin::Device;
using kavelin::GeneralSetup;
using kavelin::iPlugin;
using kavelin::OS;
using kavelin::ResolutionProperties;
using kavelin::ScaleRatio;
using kavelin::SimpleSetup;

testsupport::Headless::Options on(const std::string& device) {
    testsupport::Headless::Options o;
    o.device = rt::DeviceProfile::parse(device);
    return o;
}

// The order of the checks decides when a description names several systems: Linux first, then
// iPad, then iPhone. The match is case-sensitive, and a text that names none of them gives the
// word undefined.
TEST(OS, TheDeviceModelComesFromTheSystemDescriptionWithLinuxWinning) {
    struct Case {
        std::string description;
        std::string model;
    };
    const std::vector<Case> cases = {
        {"Linux 3.4.0-perf", "Android"},
        {"iPhone OS 9.3 iPad4,1", "iPad"}, // names both: the iPad wins
        {"iPhone OS 9.3 iPhone8,1", "iPhone"},
        {"iPad Linux", "Android"},
        {"iPhone Linux", "Android"},
        {"Windows 10", "undefined"},
        {"linux in lower case", "undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        testsupport::Headless app(on("480x800,touch,os=" + c.description));
        EXPECT_EQ(OS::OSDevice(), c.model);
    }
    testsupport::Headless thisMachine; // a Linux desktop counts as Android
    EXPECT_EQ(OS::OSDevice(), "Android");
}

TEST(Device, ATouchScreenMakesAMobileDevice) {
    {
        testsupport::Headless phone(on("480x800,touch"));
        EXPECT_EQ(Device::diviceType(), Device::MOBILE);
    }
    {
        testsupport::Headless monitor(on("1920x1080"));
        EXPECT_EQ(Device::diviceType(), Device::DESKTOP);
    }
    testsupport::Headless plain;
    EXPECT_EQ(Device::diviceType(), Device::DESKTOP);
}

TEST(DeviceResolution, IsTheFullScreenAsTheScreenIsTurnedOnATouchDeviceAndTheWindowOnADesktop) {
    for (const auto& [device, width, height] : std::vector<std::tuple<std::string, double, double>>{
             {"480x800,touch", 480, 800}, {"800x480,touch", 800, 480}, {"1920x1080", 320, 480}}) {
        SCOPED_TRACE(device);
        testsupport::Headless app(on(device));
        app.runtime().resizeStage(320, 480); // a phone's stage does not count; a desktop's window does
        EXPECT_EQ(ResolutionProperties::ofDevice(app.stage()), ResolutionProperties(width, height));
    }
}

TEST(ScaleRatio, IsTheWidthRatioOnTouchDevicesOnly) {
    struct Case {
        const char* name;
        std::string device;
        std::optional<ResolutionProperties> design;
        double before;
        double after;
    };
    const std::vector<Case> cases = {
        {"touch device 480 wide, design 320", "480x800,touch", ResolutionProperties(320, 480), 1, 1.5},
        {"the height does not count", "480x800,touch", ResolutionProperties(320, 100), 1, 1.5},
        {"a smaller screen scales down", "240x320,touch", ResolutionProperties(320, 480), 1, 0.75},
        {"desktop without touch", "480x800", ResolutionProperties(320, 480), 1, 1},
        {"equal widths keep the ratio", "320x480,touch", ResolutionProperties(320, 480), 1.5, 1.5},
        {"a desktop keeps an earlier ratio", "480x800", ResolutionProperties(320, 480), 2, 2},
        {"no design resolution yet", "480x800,touch", std::nullopt, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::Headless app(on(c.device));
        GeneralSetup::ratioScale = c.before;
        SimpleSetup::ratioScale = 0;
        GeneralSetup::appResolution = c.design;
        GeneralSetup::deviceResolution = ResolutionProperties::ofDevice(app.stage());
        ScaleRatio::update();
        EXPECT_EQ(GeneralSetup::ratioScale, c.after);
        EXPECT_EQ(SimpleSetup::ratioScale, c.design ? c.after : 0);
    }
}

TEST(iPlugin, AnswersTheSizeOfTheFirstStageItWasGiven) {
    const std::string message = "Você deve chamar a função 'setStage()' passando por parâmetro o stage principal "
                                "antes de usar qualquer propriedade desta classe.";
    // A read without a stage has to throw this exact text; a read that returns is reported as a
    // failure too.
    auto expectUnset = [&message] {
        try {
            iPlugin::deviceResolution();
            ADD_FAILURE() << "read before setStage";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    expectUnset();
    {
        testsupport::Headless app;
        iPlugin::deviceResolution(ResolutionProperties(1, 2)); // kept, but not what a read answers
        expectUnset();
        iPlugin::setStage(app.runtime().stagePtr());
        EXPECT_EQ(iPlugin::deviceResolution(), ResolutionProperties(307, 512));
        // A stage given while the first one lives is ignored. The resize below acts on the
        // runtime's own stage, and the answer of 400 by 300 shows that the first stage is still
        // used and that its size is read at each call.
        iPlugin::setStage(std::make_shared<rt::Stage>());
        app.runtime().resizeStage(400, 300);
        EXPECT_EQ(iPlugin::deviceResolution(), ResolutionProperties(400, 300));
    }
    // The stage went with its runtime: none is kept, and the next runtime's can be given.
    expectUnset();
    testsupport::Headless next(on("480x800,touch"));
    iPlugin::setStage(next.runtime().stagePtr());
    // The size of the stage and not that of the 480 by 800 screen: it equals the answer on the
    // default device above.
    EXPECT_EQ(iPlugin::deviceResolution(), ResolutionProperties(307, 512));
}

} // namespace
