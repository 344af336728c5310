#pragma once

#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
class Stage;
} // namespace rt

namespace kavelin {

class GpuLayerHost;

// Mixes GPU content with the framework's native display. The runtime draws the GPU display
// framework's stage beneath the whole native display list; the application container's opaque
// background hides it until initialize() takes that background away. Objects added here go on
// the native stage itself, above the container.
class GpuLayer {
public:
    static constexpr std::string_view NOTICE =
        "Remember, add this param in the Project-app.xml file: '<depthAndStencil>true</depthAndStencil>'. "
        "Select 'Direct' to renderMode.";

    GpuLayer(std::weak_ptr<rt::Stage> mainStage, std::weak_ptr<GpuLayerHost> container);

    // Removes the container's background; meant to be called once.
    void initialize();
    // Adds `child` on top of the stage and returns it. The first call also prints NOTICE to
    // the container's console: the descriptor must ask for a depth and stencil buffer.
    std::shared_ptr<rt::DisplayObject> addKavelinChild(std::shared_ptr<rt::DisplayObject> child);
    // Takes `child` off the stage and returns it; null when it was not on the stage.
    std::shared_ptr<rt::DisplayObject> removeKavelinChild(const std::shared_ptr<rt::DisplayObject>& child);

private:
    std::weak_ptr<rt::Stage> mainStage;
    std::weak_ptr<GpuLayerHost> container_;
    // The notice has been printed.
    bool alert = false;
};

} // namespace kavelin
