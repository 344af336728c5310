/*
 * Notes the marks a frame was drawn from in record() and compares them with the current ones in
 * stands(), where each listed layer is asked for its mark afresh and the recorded layer pointers
 * are only compared.
 */
#include "runtime/StandingFrame.hpp"

#include "runtime/Layer.hpp"
#include "runtime/Stage.hpp"

namespace rt {

bool StandingFrame::stands(const Stage& stage, const std::vector<Layer*>& layers,
                           std::uint64_t rendererGeneration) const {
    if (!recorded_ || stage.changeStamp() != stageStamp_ || stage.stageWidth() != width_ ||
        stage.stageHeight() != height_ || rendererGeneration != rendererGeneration_ || layers.size() != layers_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::optional<std::uint64_t> stamp = layers[i]->pictureStamp();
        // Two empty optionals compare equal, so without the !stamp test a layer that has no mark
        // would count as unchanged.
        if (layers[i] != layers_[i].layer || !stamp || stamp != layers_[i].stamp) return false;
    }
    return true;
}

void StandingFrame::record(const Stage& stage, const std::vector<Layer*>& layers, std::uint64_t rendererGeneration) {
    recorded_ = true;
    stageStamp_ = stage.changeStamp();
    width_ = stage.stageWidth();
    height_ = stage.stageHeight();
    rendererGeneration_ = rendererGeneration;
    layers_.clear();
    for (const Layer* layer : layers) layers_.push_back({layer, layer->pictureStamp()});
}

} // namespace rt
