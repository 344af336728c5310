#pragma once

#include "runtime/DisplayObject.hpp"

#include <cstdint>
#include <memory>

namespace rt {

class NetStream;

// A display object that shows the pictures of a stream, scaled into its own size (in pixels
// before its scale). It takes pointer events anywhere on its area, whether a picture is shown.
class Video : public DisplayObject {
public:
    explicit Video(int width = 320, int height = 240);

    // Shows `stream`'s pictures from now on, made at this display's size; null shows nothing.
    void attachNetStream(std::shared_ptr<NetStream> stream);
    // Shows nothing until the attached stream's next picture.
    void clear();

    int videoWidth() const { return width_; }
    int videoHeight() const { return height_; }

    void render(const RenderContext& context) override;

protected:
    Rectangle ownBounds() const override;
    // While a stream is attached: each new picture of it is a change of this display.
    bool wantsFrames() const override;
    void enterFrame() override;

private:
    bool showsPicture() const;

    int width_;
    int height_;
    std::shared_ptr<NetStream> stream_;
    // The stream's picture generation when the display was cleared.
    std::uint64_t clearedAt_ = 0;
    bool cleared_ = false;
    // The stream's picture generation last seen.
    std::uint64_t seenGeneration_ = 0;
};

} // namespace rt
