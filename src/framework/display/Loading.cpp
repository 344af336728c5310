#include "framework/display/Loading.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "runtime/Error.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Shape.hpp"

#include <cmath>

namespace kavelin {

namespace {

constexpr double DOT_RADIUS = 4;
constexpr std::uint32_t DOT_FILL = 0xCCCCCC;
constexpr std::uint32_t DOT_OUTLINE = 0x666666;

} // namespace

Loading::Loading() : container(std::make_shared<rt::Sprite>()), blockDisplay(std::make_shared<rt::Shape>()) {
    onResize();
    drawRing();
    // The backdrop is added first so that the ring is drawn above it.
    addChild(blockDisplay);
    addChild(container);
}

void Loading::drawRing() {
    rt::Graphics& g = container->graphics();
    for (std::uint32_t i = 0; i < totalCircles; ++i) {
        g.lineStyle(1, DOT_OUTLINE);
        g.beginFill(DOT_FILL);
        // With ten dots the step is 36 degrees: dot 0 is centred at (20, 0), dot 1 at about (16.2,
        // 11.8).
        g.drawCircle(std::cos(i * circles) * radians, std::sin(i * circles) * radians, DOT_RADIUS);
        g.endFill();
    }
}

void Loading::onResize() {
    // While no resolution is set, the backdrop is 0 by 0.
    const ResolutionProperties device = GeneralSetup::deviceResolution.value_or(ResolutionProperties(0, 0));
    rt::Graphics& g = blockDisplay->graphics();
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(0, 0, device.width(), device.height());
    g.endFill();
    blockDisplay->setX(-device.width() / 2);
    blockDisplay->setY(-device.height() / 2);
}

void Loading::startSimulation() {
    if (simulationOn_) return;
    // On the display itself, so it goes with it.
    frameListener_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { turn(); });
    simulationOn_ = true;
}

void Loading::stopSimulation() {
    if (!simulationOn_) return;
    removeEventListener(frameListener_);
    frameListener_ = 0;
    simulationOn_ = false;
}

void Loading::turn() {
    if (asNewDisplayLoading) return;
    // The remainder keeps the angle below a full turn: 354 + 6 gives 0.
    container->setRotation(std::fmod(container->rotation() + rotationSpeed, 360));
}

void Loading::newLoadingDisplay(std::shared_ptr<rt::MovieClip> loadingDisplay, bool reScalable,
                                double alphaBackground) {
    if (!loadingDisplay) throw rt::Error(NO_ANIMATION);
    container->graphics().clear();
    container->setRotation(0);
    if (reScalable) loadingDisplay->setScale(GeneralSetup::ratioScale);
    loadingDisplay->play();
    container->addChild(std::move(loadingDisplay));
    blockDisplay->setAlpha(alphaBackground);
    asNewDisplayLoading = true;
}

} // namespace kavelin
