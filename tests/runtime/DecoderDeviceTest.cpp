#include "runtime/DecoderDevice.hpp"
#include "runtime/MixerLock.hpp"
#include "runtime/SoundFixtures.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

bool mixerOpen() {
    const std::lock_guard lock(rt::MixerLock::mutex());
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// Waits (a second at most) for SDL_mixer to be closed by the decoder's own thread.
bool closesWithin() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (mixerOpen()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// After a turn's decodes the device closes on its own, and only then; the next decode opens it
// again and decodes as well as the first, and the decoder may end while its device is closing.
TEST(DecoderDevice, ClosesWhenIdleAndOpensAgainForTheNextDecode) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    const std::string wav = soundtest::wavFile(soundtest::framesOf(250));
    {
        rt::DecoderDevice decoder;
        decoder.turnPassed(); // nothing decoded yet
        EXPECT_TRUE(mixerOpen());
        EXPECT_EQ(decoder.decode(wav)->frames(), static_cast<std::uint32_t>(soundtest::framesOf(250)));
        EXPECT_EQ(decoder.decode(wav)->frames(), static_cast<std::uint32_t>(soundtest::framesOf(250)));
        EXPECT_TRUE(mixerOpen());
        decoder.turnPassed();
        ASSERT_TRUE(closesWithin());

        EXPECT_EQ(decoder.decode(wav)->frames(), static_cast<std::uint32_t>(soundtest::framesOf(250)));
        EXPECT_TRUE(mixerOpen());
        decoder.turnPassed();
    }
    EXPECT_FALSE(mixerOpen());
    SDL_Quit();
}

} // namespace
