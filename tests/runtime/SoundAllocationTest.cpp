// Steady play must not allocate: asking where channels are, the mixer's work on every loop
// turn, volume changes, and starting sounds once earlier channels have ended and been let go.
#include "runtime/Sound.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundFixtures.hpp"
#include "runtime/SoundMixer.hpp"
#include "runtime/SoundTransform.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

// A runtime on `output` with a 300 ms sound whose data has arrived.
struct LoadedSound {
    explicit LoadedSound(rt::SoundOutput output) : app(output, "dummy") {
        sound.load(rt::URLRequest(app.home().write("a.wav", soundtest::wavFile(soundtest::framesOf(300))).string()));
        app.runtime().turn();
    }
    soundtest::SoundRuntime app;
    rt::Sound sound;
};

TEST(SoundAllocation, SteadyPlayAllocatesNothing) {
    for (const rt::SoundOutput output : {rt::SoundOutput::SILENT, rt::SoundOutput::DEVICE}) {
        LoadedSound loaded(output);
        rt::Runtime& runtime = loaded.app.runtime();
        rt::Sound& sound = loaded.sound;
        std::vector<std::shared_ptr<rt::SoundChannel>> channels;
        for (int loops : {0, 3, 9999}) channels.push_back(sound.play(50, loops));

        double sink = 0;
        std::size_t counted = 0;
        {
            const testsupport::AllocationCounter allocations;
            for (int turn = 0; turn < 200; ++turn) {
                runtime.advance(5);
                for (const auto& channel : channels) {
                    sink += channel->position() + channel->timesLooped() + channel->audibleVolume();
                    channel->setSoundTransform(rt::SoundTransform(turn % 2 ? 0.5 : 1));
                }
                rt::SoundMixer::setSoundTransform(rt::SoundTransform(turn % 3 ? 1 : 0));
                sink += rt::SoundMixer::soundTransform().volume;
            }
            counted = allocations.count();
        }
        EXPECT_EQ(counted, 0u) << static_cast<int>(output);
        EXPECT_GT(sink, 0);
    }
}

// As the game plays its effects: each one stops the one before and is held until the next.
TEST(SoundAllocation, StartingSoundsAgainAndAgainAllocatesNothing) {
    for (const rt::SoundOutput output : {rt::SoundOutput::SILENT, rt::SoundOutput::DEVICE}) {
        LoadedSound loaded(output);
        rt::Runtime& runtime = loaded.app.runtime();
        rt::Sound& sound = loaded.sound;
        std::shared_ptr<rt::SoundChannel> latest;
        const auto playEffect = [&](int turn) {
            if (latest) latest->stop();
            latest = sound.play(turn % 7 * 10, turn % 3);
            runtime.advance(turn % 2 ? 50 : 400);
        };
        for (int turn = 0; turn < 10; ++turn) playEffect(turn);

        int played = 0;
        std::size_t counted = 0;
        {
            const testsupport::AllocationCounter allocations;
            for (int turn = 0; turn < 200; ++turn) {
                playEffect(turn);
                if (latest) ++played;
            }
            counted = allocations.count();
        }
        EXPECT_EQ(counted, 0u) << static_cast<int>(output);
        EXPECT_EQ(played, 200) << static_cast<int>(output);
    }
}

} // namespace
