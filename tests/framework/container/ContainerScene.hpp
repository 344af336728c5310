#pragma once

#include "framework/container/KavelinContainer.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/system/ResolutionProperties.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace containertest {

// An application directory with the game's descriptor and the project's UI library module, so
// that a container started there finds the library.
struct LibraryApplication {
    LibraryApplication() {
        home.write("application.xml", testsupport::readFile(std::filesystem::path(QUILL_TEST_APP_DIR) / "application.xml"));
        home.write("KavelinExternalUI.xml", testsupport::readFile(QUILL_TEST_ASSETS "/framework/KavelinExternalUI.xml"));
    }
    testsupport::TempDir home;
};

// A headless stage of `width` by `height` with an application container on it, not yet
// started. `device`: the device the run stands for (a touch phone's profile); without one, a
// desktop whose screen is the stage. `applicationDirectory`: where the container looks for
// the UI library; by default the game's, which has none. The framework's class-wide state ends
// with the runtime.
struct ContainerScene {
    ContainerScene(int width, int height, std::optional<std::string_view> device = std::nullopt,
                   const std::filesystem::path& applicationDirectory = {})
        : app(options(device, applicationDirectory)) {
        app.runtime().resizeStage(width, height);
        app.stage().addChild(container);
        container->addEventListener(kavelin::KavelinEvent::ON_INIT_APP, [this](rt::Event&) { started = true; });
    }

    // initApp with the design resolution and the bar, and loop turns until the application has
    // started: the UI library answers on a later turn.
    void start(std::string_view os, double designWidth, double designHeight, bool useBar = true) {
        container->initApp(os, kavelin::ResolutionProperties(designWidth, designHeight), nullptr, useBar);
        waitForStart();
    }
    // Loop turns, without moving the clock, until ON_INIT_APP; fails the test after 10 s.
    void waitForStart() {
        waitFor([this] { return started; });
    }
    // The same until the second start-up phase has run (the object layer exists), which an
    // introduction leaves before ON_INIT_APP.
    void waitForServices() {
        waitFor([this] { return container->container() != nullptr; });
    }
    template <class Done>
    void waitFor(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the container did not get there";
            app.runtime().waitForPosted(std::chrono::milliseconds(20));
            app.turn();
        }
    }

    static testsupport::Headless::Options options(std::optional<std::string_view> device,
                                                  const std::filesystem::path& applicationDirectory) {
        testsupport::Headless::Options options;
        if (device) options.device = rt::DeviceProfile::parse(*device);
        options.applicationDirectory = applicationDirectory;
        return options;
    }

    testsupport::Headless app;
    std::shared_ptr<kavelin::KavelinContainer> container =
        std::make_shared<kavelin::KavelinContainer>(app.runtime().stagePtr());
    bool started = false;
};

// The same with the project's UI library in the application directory.
struct LibraryScene : LibraryApplication, ContainerScene {
    LibraryScene(int width, int height, std::optional<std::string_view> device = std::nullopt)
        : ContainerScene(width, height, device, home.path()) {}
};

} // namespace containertest
