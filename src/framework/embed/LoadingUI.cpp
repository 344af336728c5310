/*
 * Turns a library class that is a frame sequence into an animation of its own, by taking the
 * frames out of one temporary instance and adding them to itself.
 */
#include "framework/embed/LoadingUI.hpp"

#include "framework/embed/LibraryClass.hpp"
#include "framework/embed/TemplateParts.hpp"

#include <memory>
#include <vector>

namespace kavelin {

std::optional<std::string> LoadingUI::fault(const rt::DisplayObject& instance) {
    const auto* sequence = dynamic_cast<const rt::MovieClip*>(&instance);
    if (!sequence || sequence->totalFrames() == 0) return "the class is no frame sequence with frames";
    return std::nullopt;
}

LoadingUI::LoadingUI(const LibraryClass& definition) {
    // These pointers keep the frames alive once the instance has gone at the end of the inner
    // block.
    std::vector<std::shared_ptr<rt::DisplayObject>> frames;
    {
        const auto sequence = TemplateParts(definition.instantiate()).get<rt::MovieClip>("");
        // Frames are numbered from 1: a sequence of three gives frames 1, 2 and 3.
        for (int frame = 1; frame <= sequence->totalFrames(); ++frame) frames.push_back(sequence->frameAt(frame));
    } // The instance goes, and lets go of the frame it showed.
    for (auto& frame : frames) addFrame(std::move(frame));
}

} // namespace kavelin
