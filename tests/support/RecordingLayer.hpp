#pragma once

#include "runtime/Layer.hpp"
#include "runtime/Runtime.hpp"

#include <cstdint>
#include <vector>

namespace testsupport {

// A layer standing for the game beneath the native display list: it paints the whole picture
// one colour and takes, and keeps, every pointer report that reaches it.
class RecordingLayer : public rt::Layer {
public:
    RecordingLayer(rt::Runtime& runtime, std::uint32_t colour);
    ~RecordingLayer() override;

    const std::vector<rt::PointerInput>& received() const { return received_; }
    // How many times it has been drawn.
    int renders() const { return renders_; }

    void advance(double) override {}
    void render(SDL_Renderer* renderer) override;
    // Its one colour never changes.
    std::optional<std::uint64_t> pictureStamp() const override { return 0; }
    bool pointer(const rt::PointerInput& input) override;
    void rendererReset() override {}

private:
    rt::Runtime& runtime_;
    std::uint32_t colour_;
    std::vector<rt::PointerInput> received_;
    int renders_ = 0;
};

} // namespace testsupport
