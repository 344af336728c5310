#pragma once

#include "runtime/Sound.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundTransform.hpp"

#include <memory>

namespace game {

// The game's music loop and its voice and impact effects; never instantiated. It never looks
// at the sound toggle: muting is the global mixer volume's work, so every sound starts whether
// or not it can be heard. The eight sounds load together on first use in each runtime, and
// nothing waits for them; when that runtime ends, their data and the channels end with it.
class SfxGame {
public:
    SfxGame() = delete;

    static rt::Sound running;
    static rt::Sound hey;
    static rt::Sound ueia;
    static rt::Sound aaaahhh;
    static rt::Sound bash;
    static rt::Sound noooo;
    static rt::Sound gameOverAnimation;

    // The latest music loop and the latest effect, the running loop included; empty before the
    // first one and when one could not be started. An effect left playing when another starts
    // runs on to its end and can no longer be stopped from here.
    static std::shared_ptr<rt::SoundChannel> musicChannel;
    static std::shared_ptr<rt::SoundChannel> effectsChannel;

    // The music from its start at half volume, going back to the start 9999 times. A music
    // already playing goes on.
    static void playMusic();
    // The running loop from its start, after stopping the latest effect.
    static void playRunning();
    // Plays `sound` (one of the public ones) from `startTime` ms, going back there `loops` times,
    // at the volume of `soundTranform` (full when none), after stopping the latest effect when
    // `stopLastAudio` is set; it becomes the latest effect either way.
    static void playAudio(rt::Sound& sound, double startTime = 0, int loops = 0, bool stopLastAudio = true,
                          const rt::SoundTransform* soundTranform = nullptr);
    // Stops the latest effect and the music, keeping both handles.
    static void stopAll();

private:
    static rt::Sound music;

    struct Loaded;
    // Requests all eight sounds the first time anything is asked in the running runtime.
    static void load();
};

} // namespace game
