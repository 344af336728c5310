#include "runtime/MovieClip.hpp"

#include "runtime/Error.hpp"

#include <algorithm>

namespace rt {

MovieClip::MovieClip(std::vector<std::shared_ptr<DisplayObject>> frames) {
    for (auto& frame : frames) addFrame(std::move(frame));
}

void MovieClip::addFrame(std::shared_ptr<DisplayObject> content) {
    if (!content) throw Error("Parameter content must be non-null.");
    frames_.push_back(std::move(content));
    if (current_ == 0) show(1);
}

void MovieClip::show(int frame) {
    if (frames_.empty()) return;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == current_) return;
    if (current_ > 0) removeChild(frames_[static_cast<std::size_t>(current_ - 1)].get());
    current_ = frame;
    addChildAt(frames_[static_cast<std::size_t>(frame - 1)], 0);
}

void MovieClip::stopAt(int frame) {
    playing_ = false;
    show(frame);
}

void MovieClip::playFrom(int frame) {
    show(frame);
    play();
}

void MovieClip::nextFrame() { stopAt(current_ + 1); }

void MovieClip::prevFrame() { stopAt(current_ - 1); }

void MovieClip::play() {
    playing_ = true;
    joinFrames();
}

bool MovieClip::wantsFrames() const { return playing_ || Sprite::wantsFrames(); }

void MovieClip::enterFrame() {
    if (playing_ && totalFrames() > 1) show(current_ == totalFrames() ? 1 : current_ + 1);
    Sprite::enterFrame();
}

} // namespace rt
