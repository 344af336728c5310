/*
 * Turns elapsed time into a frame number and shows the matching texture through the image. A
 * looping clip wraps its time at the total; any other stops there.
 */
#include "gpu/MovieClip.hpp"

#include "gpu/Texture.hpp"
#include "runtime/Error.hpp"

#include <algorithm>
#include <cmath>

namespace gpu {

namespace {
// Frame times are sums of frame periods; this keeps 5 × (1/60) s at 12 fps on frame 1, not 0.
constexpr double FRAME_EPSILON = 1e-9;
} // namespace

// Bases are initialised first, so front() is read before textures is moved into the member.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : Image(textures.empty() ? nullptr : textures.front()), textures_(std::move(textures)), fps_(fps) {
    if (!(fps > 0)) throw rt::Error("Invalid fps: " + std::to_string(fps));
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

bool MovieClip::isPlaying() const { return playing_ && (loop_ || time_ < totalTime()); }

void MovieClip::setCurrentFrame(int frame) {
    if (textures_.empty()) return;
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    time_ = frame_ / fps_;
    setTexture(textures_[static_cast<std::size_t>(frame_)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying() || textures_.empty() || seconds <= 0) return;
    time_ += seconds;
    const bool ended = !loop_ && time_ >= totalTime() - FRAME_EPSILON;
    if (ended) {
        // Holding exactly the total makes isPlaying false, so the next advance returns early and
        // COMPLETE is not repeated.
        time_ = totalTime();
    } else if (loop_) {
        // Four frames at 12 fps last 1/3 s, so 0.35 s wraps to about 0.017 s, back on frame 0.
        time_ = std::fmod(time_, totalTime());
        if (totalTime() - time_ < FRAME_EPSILON) time_ = 0;
    }
    showFrameAtTime();
    if (ended) {
        rt::Event complete(rt::Event::COMPLETE);
        dispatchEvent(complete);
    }
}

void MovieClip::showFrameAtTime() {
    const int frame = static_cast<int>(std::floor(time_ * fps_ + FRAME_EPSILON));
    // At the end of a clip that does not loop, the computed frame is one past the last and is
    // clamped back.
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    setTexture(textures_[static_cast<std::size_t>(frame_)]);
}

} // namespace gpu
