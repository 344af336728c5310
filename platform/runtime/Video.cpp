/*
 * Shows a stream's current picture scaled into a fixed area. Attaching a stream tells it the
 * display's size and joins the frame calls. Each frame then compares the stream's picture
 * generation with the last one seen and marks the display changed when they differ. Rendering asks
 * showsPicture first, which also honours clear.
 */
#include "runtime/Video.hpp"

#include "runtime/NetStream.hpp"

#include <algorithm>

namespace rt {

Video::Video(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void Video::attachNetStream(std::shared_ptr<NetStream> stream) {
    stream_ = std::move(stream);
    cleared_ = false;
    markChanged();
    if (!stream_) return;
    stream_->setPictureSize(width_, height_);
    seenGeneration_ = stream_->pictureGeneration();
    joinFrames();
}

void Video::clear() {
    cleared_ = true;
    // Only a later generation shows again: cleared at 7, picture 7 stays hidden and 8 appears.
    clearedAt_ = stream_ ? stream_->pictureGeneration() : 0;
    markChanged();
}

bool Video::wantsFrames() const { return stream_ || DisplayObject::wantsFrames(); }

void Video::enterFrame() {
    // The stream shows its pictures at the stage's frame, which comes before this one.
    if (stream_ && stream_->pictureGeneration() != seenGeneration_) {
        seenGeneration_ = stream_->pictureGeneration();
        markChanged();
    }
    DisplayObject::enterFrame();
}

bool Video::showsPicture() const {
    if (!stream_ || !stream_->picture().surface()) return false;
    return !cleared_ || stream_->pictureGeneration() > clearedAt_;
}

void Video::render(const RenderContext& context) {
    // Pictures are opaque.
    if (showsPicture()) stream_->picture().draw(context, ownBounds(), true);
}

Rectangle Video::ownBounds() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

} // namespace rt
