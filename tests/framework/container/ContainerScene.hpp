#pragma once

#include "framework/container/KavelinContainer.hpp"
#include "framework/system/ResolutionProperties.hpp"
#include "support/Headless.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace containertest {

// A headless stage of `width` by `height` with an application container on it, not yet
// started. `device`: the device the run stands for (a touch phone's profile); without one, a
// desktop whose screen is the stage. The framework's class-wide state ends with the runtime.
struct ContainerScene {
    ContainerScene(int width, int height, std::optional<std::string_view> device = std::nullopt)
        : app(options(device)) {
        app.runtime().resizeStage(width, height);
        app.stage().addChild(container);
    }

    // initApp with the design resolution and the bar.
    void start(std::string_view os, double designWidth, double designHeight, bool useBar = true) {
        container->initApp(os, kavelin::ResolutionProperties(designWidth, designHeight), nullptr, useBar);
    }

    static testsupport::Headless::Options options(std::optional<std::string_view> device) {
        testsupport::Headless::Options options;
        if (device) options.device = rt::DeviceProfile::parse(*device);
        return options;
    }

    testsupport::Headless app;
    std::shared_ptr<kavelin::KavelinContainer> container =
        std::make_shared<kavelin::KavelinContainer>(app.runtime().stagePtr());
};

} // namespace containertest
