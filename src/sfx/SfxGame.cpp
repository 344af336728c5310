/*
 * Plays the music and the effects through static sounds whose loaded data belongs to the running
 * runtime. Each playing or stopping call goes through load first, which gets the Loaded object
 * from the runtime's services; its constructor requests the files. Music and effects have separate
 * channels, so replacing an effect leaves the music alone.
 */
#include "sfx/SfxGame.hpp"

#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Trace.hpp"
#include "runtime/URLRequest.hpp"

#include <array>
#include <utility>

namespace game {

rt::Sound SfxGame::music;
rt::Sound SfxGame::running;
rt::Sound SfxGame::hey;
rt::Sound SfxGame::ueia;
rt::Sound SfxGame::aaaahhh;
rt::Sound SfxGame::bash;
rt::Sound SfxGame::noooo;
rt::Sound SfxGame::gameOverAnimation;
std::shared_ptr<rt::SoundChannel> SfxGame::musicChannel;
std::shared_ptr<rt::SoundChannel> SfxGame::effectsChannel;

namespace {
constexpr double MUSIC_VOLUME = 0.5;
constexpr int MUSIC_LOOPS = 9999;
constexpr int RUNNING_LOOPS = 999;
} // namespace

// The eight sounds as loaded in the running runtime: requested together when it is made, and
// let go, with the channels, when that runtime ends.
struct SfxGame::Loaded {
    using File = std::pair<rt::Sound*, const char*>;
    static constexpr std::array<File, 8> files{{
        {&music, "sounds/music.mp3"},
        {&running, "sounds/running.mp3"},
        {&hey, "sounds/hey.mp3"},
        {&ueia, "sounds/ueia.mp3"},
        {&aaaahhh, "sounds/aaaahhh.mp3"},
        {&bash, "sounds/bash.mp3"},
        {&noooo, "sounds/noooo.mp3"},
        {&gameOverAnimation, "sounds/gameOverAnimation.mp3"},
    }};

    Loaded() {
        for (const auto& [sound, file] : files) {
            // The listener is added before the load starts, so a failure finds it in place.
            sound->on<rt::IOErrorEvent>(
                rt::IOErrorEvent::IO_ERROR, [](rt::IOErrorEvent& e) { rt::trace("sound stays silent: ", e.text); },
                scope);
            sound->load(rt::URLRequest(file));
        }
    }

    // The sounds are static and outlive the runtime, so they are closed here by hand, after the
    // channel handles are dropped.
    ~Loaded() {
        musicChannel.reset();
        effectsChannel.reset();
        for (const auto& [sound, file] : files) sound->close();
    }

    // Holds the error listeners; as a member it is destroyed only after the destructor's body has
    // closed the sounds.
    rt::Scope scope;
};

void SfxGame::load() { rt::Runtime::current().services().get<Loaded>(); }

void SfxGame::playMusic() {
    load();
    const rt::SoundTransform half(MUSIC_VOLUME);
    musicChannel = music.play(0, MUSIC_LOOPS, &half);
}

void SfxGame::playRunning() { playAudio(running, 0, RUNNING_LOOPS); }

void SfxGame::playAudio(rt::Sound& sound, double startTime, int loops, bool stopLastAudio,
                        const rt::SoundTransform* soundTranform) {
    load();
    if (effectsChannel && stopLastAudio) effectsChannel->stop();
    effectsChannel = sound.play(startTime, loops, soundTranform);
}

void SfxGame::stopAll() {
    // Even a stop requests the eight sounds if it is the first call in a runtime.
    load();
    if (effectsChannel) effectsChannel->stop();
    if (musicChannel) musicChannel->stop();
}

} // namespace game
