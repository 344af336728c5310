// The SDL_mixer backend, on SDL's drivers that need no sound card: "dummy" plays to nowhere,
// "disk" writes what the mixer sends to the device into a file, where the test reads it back.
#include "runtime/LoadEvents.hpp"
#include "runtime/Sound.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundFixtures.hpp"
#include "runtime/SoundMixer.hpp"
#include "runtime/SoundTransform.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using soundtest::framesOf;
using soundtest::ScopedEnv;
using soundtest::SoundRuntime;
using soundtest::wavFile;

// Loads `url` and waits for it to be decoded.
std::unique_ptr<rt::Sound> loaded(rt::Runtime& runtime, const std::string& url) {
    auto sound = std::make_unique<rt::Sound>();
    sound->load(rt::URLRequest(url));
    runtime.turn();
    return sound;
}

// Turns the runtime's loop in real time until `done` holds; false after 5 s.
template <class Done>
bool pumpUntil(rt::Runtime& runtime, Done done) {
    for (int waited = 0; waited < 5000; waited += 2) {
        runtime.turn();
        if (done()) return true;
        SDL_Delay(2);
    }
    return false;
}

TEST(SoundDevice, EveryShippedSoundDecodesToItsIntendedLength) {
    const std::filesystem::path appDir = QUILL_TEST_APP_DIR;
    std::ifstream list(appDir / "../../tools/sounds/durations.txt");
    ASSERT_TRUE(list) << "no durations list";
    struct Intended {
        double ms;
        double tolerance;
    };
    std::map<std::string, Intended> intended;
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string name;
        Intended i{};
        if (fields >> name >> i.ms >> i.tolerance) intended[name] = i;
    }
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(appDir / "sounds")) {
        if (entry.path().extension() == ".mp3") shipped.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(shipped.size(), intended.size());

    SoundRuntime app(rt::SoundOutput::DEVICE, "dummy");
    ASSERT_EQ(app.runtime().soundMixer().output(), rt::SoundOutput::DEVICE);
    for (const std::string& name : shipped) {
        ASSERT_TRUE(intended.count(name)) << name << " is not in the durations list";
        rt::Sound sound;
        std::string error;
        sound.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) { error = e.text; });
        sound.load(rt::URLRequest("sounds/" + name));
        app.runtime().turn();
        EXPECT_EQ(error, "") << name;
        EXPECT_NEAR(sound.length(), intended[name].ms, intended[name].tolerance) << name;
    }
}

// What went to the device, one sample per frame (both sides are the same in these tests).
class DiskOutput {
public:
    DiskOutput() : driverFile_("SDL_DISKAUDIOFILE", (folder_ / "out.raw").string()) {}

    std::vector<std::int16_t> read() const {
        std::ifstream in(folder_ / "out.raw", std::ios::binary);
        std::vector<std::int16_t> frames;
        std::int16_t side[2];
        while (in.read(reinterpret_cast<char*>(side), sizeof side)) {
            EXPECT_EQ(side[0], side[1]);
            frames.push_back(side[0]);
        }
        return frames;
    }

    // The frames between the first and the last that is not silence.
    std::vector<std::int16_t> heard() const {
        std::vector<std::int16_t> frames = read();
        const auto first = std::find_if(frames.begin(), frames.end(), [](std::int16_t s) { return s != 0; });
        const auto last = std::find_if(frames.rbegin(), frames.rend(), [](std::int16_t s) { return s != 0; });
        if (first == frames.end()) return {};
        return std::vector<std::int16_t>(first, last.base());
    }

private:
    testsupport::TempDir folder_;
    ScopedEnv driverFile_;
};

// Frame i of the sound holds i + 1, so each sample tells which frame of the sound it came from.
std::string rampSound(int frames) {
    return wavFile(frames, [](int i) { return static_cast<std::int16_t>(i + 1); });
}

TEST(SoundDevice, PlaysFromTheStartPositionEachLoopAtChannelTimesGlobalVolume) {
    DiskOutput output;
    std::shared_ptr<rt::SoundChannel> channel;
    {
        SoundRuntime app(rt::SoundOutput::DEVICE, "disk");
        ASSERT_EQ(app.runtime().soundMixer().output(), rt::SoundOutput::DEVICE);
        const auto sound = loaded(app.runtime(), app.home().write("ramp.wav", rampSound(framesOf(200))).string());
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(0.5));
        const rt::SoundTransform half(0.5);
        channel = sound->play(100, 1, &half);
        ASSERT_TRUE(channel);
        int completes = 0;
        channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });
        ASSERT_TRUE(pumpUntil(app.runtime(), [&] { return completes > 0; }));
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(channel->timesLooped(), 1);
        EXPECT_DOUBLE_EQ(channel->position(), 200);
    }
    // Two passes over frames 4410 to 8819, each sample at a quarter of its value.
    const int pass = framesOf(100);
    const std::vector<std::int16_t> heard = output.heard();
    ASSERT_EQ(heard.size(), 2u * pass);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const double expected = (pass + static_cast<int>(i % pass) + 1) * 0.25;
        ASSERT_NEAR(heard[i], expected, 1.0) << "frame " << i;
    }
}

// The sample after the change is half of what the ramp would have given: the channel goes on
// from where it was, only quieter.
TEST(SoundDevice, AChannelsNewVolumeIsHeardFromThenOn) {
    DiskOutput output;
    const int frames = framesOf(300);
    {
        SoundRuntime app(rt::SoundOutput::DEVICE, "disk");
        const auto sound = loaded(app.runtime(), app.home().write("ramp.wav", rampSound(frames)).string());
        const auto channel = sound->play();
        ASSERT_TRUE(pumpUntil(app.runtime(), [&] { return channel->position() >= 100; }));
        channel->setSoundTransform(rt::SoundTransform(0.5));
        EXPECT_EQ(channel->audibleVolume(), 0.5);
        ASSERT_TRUE(pumpUntil(app.runtime(), [&] { return !channel->isPlaying(); }));
    }
    const std::vector<std::int16_t> heard = output.heard();
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(frames));
    const auto drop =
        std::adjacent_find(heard.begin(), heard.end(), [](std::int16_t a, std::int16_t b) { return b < a; });
    ASSERT_NE(drop, heard.end()) << "never quieter";
    for (auto it = heard.begin(); it != heard.end(); ++it) {
        const double full = static_cast<double>(it - heard.begin() + 1);
        ASSERT_NEAR(*it, it <= drop ? full : full / 2, 1.0) << "frame " << (it - heard.begin());
    }
}

// Muted in the middle, the channel goes on: the samples after the gap are those the sound has
// reached meanwhile, and its end comes as if it had never been muted.
TEST(SoundDevice, GlobalVolumeZeroSilencesTheDeviceWhileChannelsGoOn) {
    DiskOutput output;
    const int frames = framesOf(400);
    {
        SoundRuntime app(rt::SoundOutput::DEVICE, "disk");
        const auto sound = loaded(app.runtime(), app.home().write("ramp.wav", rampSound(frames)).string());
        const auto channel = sound->play();
        ASSERT_TRUE(pumpUntil(app.runtime(), [&] { return channel->position() >= 100; }));
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(0));
        ASSERT_TRUE(pumpUntil(app.runtime(), [&] { return channel->position() >= 250; }));
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_EQ(channel->audibleVolume(), 0);
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1));
        ASSERT_TRUE(pumpUntil(app.runtime(), [&] { return !channel->isPlaying(); }));
    }
    const std::vector<std::int16_t> heard = output.heard();
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(frames));
    EXPECT_EQ(heard.front(), 1);
    EXPECT_EQ(heard.back(), frames);
    const auto gap = std::find(heard.begin(), heard.end(), 0);
    ASSERT_NE(gap, heard.end()) << "never silent";
    const auto after = std::find_if(gap, heard.end(), [](std::int16_t s) { return s != 0; });
    const auto silentFrames = after - gap;
    EXPECT_GT(silentFrames, framesOf(100));
    EXPECT_EQ(*after, *(gap - 1) + silentFrames + 1);
}

} // namespace
