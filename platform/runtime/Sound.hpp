#pragma once

#include "runtime/EventDispatcher.hpp"
#include "runtime/SoundSource.hpp"
#include "runtime/SoundTransform.hpp"
#include "runtime/URLLoader.hpp"
#include "runtime/URLRequest.hpp"

#include <memory>

namespace rt {

class SoundChannel;

// A sound file, decoded whole once it has arrived and played any number of times at once.
class Sound : public EventDispatcher {
public:
    Sound();
    ~Sound() override;

    // Reads and decodes the file (relative locations resolve against the application
    // directory). Reports on a later loop turn, never inside load(): Event::COMPLETE once it can
    // be heard, IOErrorEvent when it cannot be read or decoded, and then it stays silent. A new
    // load replaces the sound; channels still waiting for the old one end.
    void load(const URLRequest& request);
    // Abandons a load under way and lets the data go: silent until the next load. Channels
    // still waiting for it end; those playing keep what they play.
    void close();

    // The decoded length in milliseconds; 0 until it has loaded.
    double length() const;

    // Plays from `startTimeMs` to the end, going back to `startTimeMs` `loops` more times, at the
    // volume of `transform` (full when none). Played before its data has arrived, the channel
    // waits silently at its start position and plays once the data is there. Null when no
    // channel can be started.
    std::shared_ptr<SoundChannel> play(double startTimeMs = 0, int loops = 0,
                                       const SoundTransform* transform = nullptr);

private:
    void decode();
    void giveUp();
    static std::shared_ptr<SoundSource> nothing();

    URLLoader loader_;
    std::shared_ptr<SoundSource> source_;
};

} // namespace rt
