#pragma once

#include <string_view>

namespace kavelin {

// What the GPU layer asks of the application container that made it.
class GpuLayerHost {
public:
    virtual ~GpuLayerHost() = default;
    // Takes the container's background away for good, so that what the GPU draws beneath the
    // native display list shows through.
    virtual void systemRemoveBackground() = 0;
    // One line for the container's console.
    virtual void printLine(std::string_view line) = 0;
};

} // namespace kavelin
