#pragma once

#include <memory>

namespace gpu {
class Engine;
}

namespace kavelin {
class KavelinContainer;
}

namespace demo {

// GPU content under the native display: the game's backdrop and ground, drawn by the GPU display
// framework from its sprite sheet, shown through the container's GPU layer, which takes the
// container's background away. Once shown it stays: the container has no way to bring its
// background back.
class DemoGpuScenery {
public:
    explicit DemoGpuScenery(kavelin::KavelinContainer& container);
    ~DemoGpuScenery();
    DemoGpuScenery(const DemoGpuScenery&) = delete;
    DemoGpuScenery& operator=(const DemoGpuScenery&) = delete;

    // Starts the GPU display framework with the scenery, the first time; its picture shows from
    // the next frame.
    void show();
    bool shown() const { return engine_ != nullptr; }
    // The GPU display framework, once shown.
    gpu::Engine* engine() const { return engine_.get(); }

private:
    kavelin::KavelinContainer& container_;
    std::unique_ptr<gpu::Engine> engine_;
};

} // namespace demo
