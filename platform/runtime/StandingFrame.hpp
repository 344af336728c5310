#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

class Layer;
class Stage;

// What the picture on the host was last drawn from: the native stage's change mark and size,
// the renderer, and each layer's picture mark. While all of it is the same, that picture still
// stands and a frame need not draw it again. A layer without a picture mark changes every
// frame, so nothing stands while it is there.
class StandingFrame {
public:
    bool stands(const Stage& stage, const std::vector<Layer*>& layers, std::uint64_t rendererGeneration) const;
    // Taken before the frame is drawn, so a change made while drawing shows at the next frame.
    void record(const Stage& stage, const std::vector<Layer*>& layers, std::uint64_t rendererGeneration);
    // The host's picture is gone (the window was uncovered): the next frame draws.
    void forget() { recorded_ = false; }

private:
    struct LayerMark {
        const Layer* layer;
        std::optional<std::uint64_t> stamp;
    };

    bool recorded_ = false;
    std::uint64_t stageStamp_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t rendererGeneration_ = 0;
    std::vector<LayerMark> layers_;
};

} // namespace rt
