#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <numbers>

namespace rt {
class MovieClip;
class Shape;
} // namespace rt

namespace kavelin {

// The full-screen waiting display: an opaque black backdrop as large as the device, centred on
// the display's origin, with a ring of ten dots that turns while the display runs. An
// application may hand it an animation of its own instead of the ring, for good.
class Loading : public rt::Sprite {
public:
    static constexpr const char* NO_ANIMATION = "newLoadingDisplay needs an animation to show";

    Loading();

    // Turns the ring every frame from now on; a second call adds nothing.
    void startSimulation();
    // Stops the turning where the ring stands; does nothing while stopped.
    void stopSimulation();
    bool simulationOn() const { return simulationOn_; }

    // Draws the backdrop again at the current device resolution, centred on the origin.
    void onResize();
    // Takes `loadingDisplay` (a frame sequence, which is started) in place of the ring: the
    // ring is erased and stops turning. Scaled by GeneralSetup::ratioScale when `reScalable`;
    // the backdrop takes `alphaBackground`. A second animation goes beside the first. Throws
    // NO_ANIMATION, changing nothing, when `loadingDisplay` is null.
    void newLoadingDisplay(std::shared_ptr<rt::MovieClip> loadingDisplay, bool reScalable = true,
                           double alphaBackground = 1);

    // What holds the ring or the application's animations, and the backdrop.
    const std::shared_ptr<rt::Sprite>& ring() const { return container; }
    const std::shared_ptr<rt::Shape>& backdrop() const { return blockDisplay; }

private:
    void drawRing();
    void turn();

    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<rt::Shape> blockDisplay;
    // The ring's radius, in points, and how many dots it has.
    std::uint32_t radians = 20;
    std::uint32_t totalCircles = 10;
    // Degrees a frame: a full turn every 60 frames.
    double rotationSpeed = 6;
    double circles = 2 * std::numbers::pi / totalCircles;
    bool simulationOn_ = false;
    bool asNewDisplayLoading = false;
    rt::ListenerHandle frameListener_ = 0;
};

} // namespace kavelin
