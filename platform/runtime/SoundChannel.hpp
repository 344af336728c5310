#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/SoundSource.hpp"
#include "runtime/SoundTransform.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace rt {

class SoundMixer;

// One playing of a sound, made by Sound::play. It plays on whether or not anybody keeps it:
// the mixer holds it until it ends. Ending by itself (played out, or its sound never arrived)
// dispatches SOUND_COMPLETE; stop() ends it quietly. The mixer reuses the object for a later
// playing only once it has ended and nobody else holds it.
class SoundChannel : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    // Ends playback where it is. A channel that has ended stays as it is.
    void stop();

    // Where playback is in the sound, in milliseconds: the start position while the data has
    // not arrived, where it stood when stopped, the sound's end once played out.
    double position() const;

    // Its own volume, which the global volume multiplies.
    SoundTransform soundTransform() const;
    void setSoundTransform(const SoundTransform& transform);

    // What it does, for tests and diagnostics.
    bool isPlaying() const { return state_ != State::ENDED; }
    // How many times playback has gone back to the start position so far.
    int timesLooped() const;
    // How loud it is heard now: its volume times the global volume while it plays sound data, else 0.
    double audibleVolume() const;
    double startTime() const { return startTime_; }
    int loops() const { return loops_; }
    // The location of the sound it plays.
    const std::string& url() const { return source_->url; }

private:
    friend class SoundMixer;
    enum class State { WAITING, PLAYING, ENDED };

    SoundChannel() = default;
    // Sets it up for a new playing on `voice`, waiting, with no listeners and nothing played.
    void reset(SoundMixer& mixer, int voice, std::shared_ptr<const SoundSource> source, double startTime, int loops,
               double volume);
    // False when the backend cannot start it.
    bool begin();
    // The mixer's look at it on every loop turn.
    void update();
    void end(double played, bool complete);
    // The mixer is going away: the channel ends where it is, reporting nothing.
    void detach();
    double played() const;

    SoundMixer* mixer_ = nullptr;
    int voice_ = 0;
    std::shared_ptr<const SoundSource> source_;
    double startTime_ = 0;
    int loops_ = 0;
    double volume_ = 1;
    State state_ = State::WAITING;
    // The length from the start position to the end, and of all the loops together.
    double segment_ = 0;
    double total_ = 0;
    double playedAtEnd_ = 0;
};

} // namespace rt
