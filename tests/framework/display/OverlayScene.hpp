#pragma once

#include "framework/display/Console.hpp"
#include "framework/graphics/GpuLayerHost.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "support/Headless.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

namespace overlaystest {

// The application container's background under the overlays.
constexpr std::uint32_t BACKGROUND = 0xCCCCCC;

// Stands for the application container as the overlays meet it: a native sprite on the stage
// whose first child is its opaque full-screen background, with a console that its prints go
// to and a background that can be taken away.
class ContainerStandIn : public rt::Sprite, public kavelin::GpuLayerHost {
public:
    ContainerStandIn(double width, double height) {
        rt::Graphics& g = background->graphics();
        g.beginFill(BACKGROUND);
        g.drawRect(0, 0, width, height);
        g.endFill();
        addChild(background);
    }

    void systemRemoveBackground() override { removeChild(background.get()); }
    void printLine(std::string_view line) override {
        if (console) console->print(line);
    }

    std::shared_ptr<rt::Shape> background = std::make_shared<rt::Shape>();
    std::unique_ptr<kavelin::Console> console;
};

// A headless stage of the given size holding a ContainerStandIn, with the framework's settings
// as the container leaves them at start-up: the stage, the sizes and the device resolution.
// The settings are class-wide; they are cleared again when the scene ends.
struct OverlayScene {
    static testsupport::Headless::Options withFrames(bool drawFrames) {
        testsupport::Headless::Options options;
        options.drawFrames = drawFrames;
        return options;
    }

    explicit OverlayScene(int width = 320, int height = 480, bool drawFrames = true) : app(withFrames(drawFrames)) {
        app.runtime().resizeStage(width, height);
        kavelin::GeneralSetup::container = app.runtime().stagePtr();
        kavelin::GeneralSetup::width = width;
        kavelin::GeneralSetup::height = height;
        kavelin::GeneralSetup::deviceResolution = kavelin::ResolutionProperties(width, height);
        container = std::make_shared<ContainerStandIn>(width, height);
        app.stage().addChild(container);
        container->console = std::make_unique<kavelin::Console>(container);
    }
    ~OverlayScene() {
        kavelin::GeneralSetup::container.reset();
        kavelin::GeneralSetup::objectsContainer.reset();
        kavelin::GeneralSetup::width = kavelin::GeneralSetup::height = std::numeric_limits<double>::quiet_NaN();
        kavelin::GeneralSetup::deviceResolution.reset();
        kavelin::GeneralSetup::ratioScale = 1;
    }
    OverlayScene(const OverlayScene&) = delete;
    OverlayScene& operator=(const OverlayScene&) = delete;

    kavelin::Console& console() { return *container->console; }

    testsupport::Headless app;
    std::shared_ptr<ContainerStandIn> container;
};

} // namespace overlaystest
