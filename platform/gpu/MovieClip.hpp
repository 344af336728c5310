#pragma once

#include "gpu/Animatable.hpp"
#include "gpu/Image.hpp"

#include <memory>
#include <vector>

namespace gpu {

class Texture;

// An image that shows a sequence of textures at a frame rate, each frame for 1/fps seconds,
// as the clock advances it. A new clip is playing and shows its first frame; it only moves
// while something (usually the engine's Juggler) advances it. A clip that does not loop holds
// its last frame at the end and then dispatches rt::Event::COMPLETE, once.
class MovieClip : public Image, public Animatable {
public:
    // `fps` must be positive; rt::Error otherwise.
    MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps);

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    double fps() const { return fps_; }
    int numFrames() const { return static_cast<int>(textures_.size()); }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and rewinds to the first frame.
    void stop();
    // False when paused, and for a clip that does not loop once it has reached its end.
    bool isPlaying() const;
    int currentFrame() const { return frame_; }
    // Shows that frame (clamped to the frames there are) from its start.
    void setCurrentFrame(int frame);

    void advanceTime(double seconds) override;

private:
    double totalTime() const { return numFrames() / fps_; }
    void showFrameAtTime();

    std::vector<std::shared_ptr<Texture>> textures_;
    double fps_;
    bool loop_ = true;
    bool playing_ = true;
    double time_ = 0;
    int frame_ = 0;
};

} // namespace gpu
