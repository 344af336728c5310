#pragma once

#include "runtime/ColorTransform.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/ResidentMemory.hpp"
#include "runtime/Scope.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class Shape;
class Sprite;
} // namespace rt

namespace kavelin {

class Text;

// A 200 by 115 panel for the top-right corner that shows, every frame while it is shown, the
// frame rate reached against the stage's, as numbers and as a bar coloured by their ratio, and
// the memory in use. The pointer passes through it. Once its text has settled, a frame's
// update allocates nothing.
class DeviceState {
public:
    static constexpr double WIDTH = 200;
    // The bar's colours: below 0.4 of the stage's frame rate, below 0.7, and from 0.7 on.
    static constexpr std::uint32_t SLOW = 0x970000;
    static constexpr std::uint32_t MEDIUM = 0x993300;
    static constexpr std::uint32_t FAST = 0x00CC00;

    // Shows on `container` (the application container) once enabled; shows nothing yet.
    explicit DeviceState(std::weak_ptr<rt::DisplayObjectContainer> container);
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;

    // Puts the panel on top of the container, at its top-right corner as wide as the device,
    // and updates it on each of the container's frames. It keeps its own mark of being shown,
    // so other listeners to the container's frames change nothing; a second call does nothing.
    void enableState();
    // Stops the updates and takes the panel off; does nothing while it is not shown.
    void desableState();

    bool isShown() const { return shown_; }
    const std::shared_ptr<rt::Sprite>& panel() const { return containerState; }
    const std::shared_ptr<rt::Shape>& frameRateBar() const { return cpuUsage; }
    const std::shared_ptr<Text>& info() const { return infoCpu; }
    std::uint32_t fps() const { return fps_; }
    double mem() const { return mem_; }
    double cpuUsageNumber() const { return cpuUsageNumber_; }

private:
    void update();
    void writeInfo(double frameRate);

    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::shared_ptr<rt::Sprite> containerState;
    std::shared_ptr<rt::Shape> cpuUsage;
    std::shared_ptr<Text> infoCpu;
    rt::ColorTransform colorTransform;
    rt::ResidentMemory memory_;
    std::uint32_t time = 0;
    std::uint32_t lastTime = 0;
    std::uint32_t fps_ = 0;
    double mem_ = 0;
    double cpuUsageNumber_ = 0;
    // The four lines being put together; its room is kept from frame to frame.
    std::string info_;
    bool shown_ = false;
    rt::ListenerHandle frameListener_ = 0;
    // Last: the frame listener goes before the rest.
    rt::Scope scope_;
};

} // namespace kavelin
