#pragma once

#include "framework/system/GeneralSetup.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"
#include "support/RecordingLayer.hpp"

#include <cstdint>
#include <memory>

namespace controlstest {

constexpr int DESIGN_WIDTH = 320;
constexpr int DESIGN_HEIGHT = 480;
// What lies under the framework's displays: a light grey picture.
constexpr std::uint32_t BACKGROUND = 0xCCCCCC;

// A headless 320 by 480 stage whose design area is the same size, over a light grey picture,
// as the application container leaves it before it adds an alert. The design area is
// class-wide; it is cleared again when the scene ends.
struct ControlScene {
    explicit ControlScene(testsupport::Headless::Options options = {}) : app(options) {
        app.runtime().resizeStage(DESIGN_WIDTH, DESIGN_HEIGHT);
        kavelin::GeneralSetup::appResolution = kavelin::ResolutionProperties(DESIGN_WIDTH, DESIGN_HEIGHT);
        app.stage().addChild(layer);
    }
    ~ControlScene() { kavelin::GeneralSetup::appResolution.reset(); }
    ControlScene(const ControlScene&) = delete;
    ControlScene& operator=(const ControlScene&) = delete;

    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> object) {
        layer->addChild(object);
        return object;
    }

    testsupport::Headless app;
    testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
    // Where the container would put its objects.
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

} // namespace controlstest
