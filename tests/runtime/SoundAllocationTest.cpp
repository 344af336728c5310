// Steady play must not allocate: starting a sound may, but asking where channels are, the
// mixer's work on every loop turn and volume changes may not.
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

TEST(SoundAllocation, SteadyPlayAllocatesNothing) {
    for (const rt::SoundOutput output : {rt::SoundOutput::SILENT, rt::SoundOutput::DEVICE}) {
        soundtest::SoundRuntime app(output, "dummy");
        rt::Runtime& runtime = app.runtime();
        rt::Sound sound;
        sound.load(rt::URLRequest(app.home().write("a.wav", soundtest::wavFile(soundtest::framesOf(300))).string()));
        runtime.turn();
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

} // namespace
