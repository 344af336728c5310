#include "sfx/SfxGame.hpp"

#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"
#include "runtime/URLRequest.hpp"

#include <cstdint>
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

void SfxGame::load() {
    static std::uint64_t loadedIn = 0;
    const std::uint64_t runtime = rt::Runtime::current().id();
    if (loadedIn == runtime) return;
    const std::pair<rt::Sound*, const char*> files[] = {
        {&music, "sounds/music.mp3"},
        {&running, "sounds/running.mp3"},
        {&hey, "sounds/hey.mp3"},
        {&ueia, "sounds/ueia.mp3"},
        {&aaaahhh, "sounds/aaaahhh.mp3"},
        {&bash, "sounds/bash.mp3"},
        {&noooo, "sounds/noooo.mp3"},
        {&gameOverAnimation, "sounds/gameOverAnimation.mp3"},
    };
    // The sounds live as long as the process, so they are listened to once.
    if (loadedIn == 0) {
        for (const auto& [sound, file] : files) {
            sound->on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR,
                                        [](rt::IOErrorEvent& e) { rt::trace("sound stays silent: ", e.text); });
        }
    }
    loadedIn = runtime;
    // Channels of an earlier runtime ended with it.
    musicChannel.reset();
    effectsChannel.reset();
    for (const auto& [sound, file] : files) sound->load(rt::URLRequest(file));
}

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
    load();
    if (effectsChannel) effectsChannel->stop();
    if (musicChannel) musicChannel->stop();
}

} // namespace game
