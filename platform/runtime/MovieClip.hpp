#pragma once

#include "runtime/Sprite.hpp"

#include <memory>
#include <vector>

namespace rt {

// A frame-sequence display on the native list: each frame is a display object (a page of a
// tutorial, a picture of a loading animation), the current one shown below the clip's own
// children. Frames are numbered from 1. A clip stands still on its first frame until play();
// while playing it moves on one frame each stage frame, from the last back to the first, on or
// off the display list, before its ENTER_FRAME listeners hear that frame.
class MovieClip : public Sprite {
public:
    MovieClip() = default;
    explicit MovieClip(std::vector<std::shared_ptr<DisplayObject>> frames);

    // Appends a frame; the first one added is shown at once.
    void addFrame(std::shared_ptr<DisplayObject> content);

    // 0 while there are no frames.
    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    // Frame `frame` (from 1), shown or not; throws std::out_of_range outside 1 to totalFrames().
    const std::shared_ptr<DisplayObject>& frameAt(int frame) const { return frames_.at(static_cast<std::size_t>(frame - 1)); }
    bool isPlaying() const { return playing_; }

    // Frames outside 1 to totalFrames() count as the nearest one.
    void stopAt(int frame);
    void playFrom(int frame);
    // One frame on (none past the last) or back (none before the first), and stops.
    void nextFrame();
    void prevFrame();
    void play();
    void stop() { playing_ = false; }

protected:
    bool wantsFrames() const override;
    void enterFrame() override;

private:
    void show(int frame);

    std::vector<std::shared_ptr<DisplayObject>> frames_;
    int current_ = 0;
    bool playing_ = false;
};

} // namespace rt
