/*
 * Checks the game's sound calls through the two static slots, one for the music and one for the
 * latest effect, and through the channels they hold. Tests copy a handle out of its slot before
 * the next call, since that call may replace it while the old channel still has to be examined.
 * Time moves when a test advances the runtime, so positions and ends can be compared with exact
 * numbers. The last tests cover sound files that cannot be used and what remains of the static
 * state when a runtime ends.
 */
#include "runtime/AudioBackend.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundMixer.hpp"
#include "runtime/SoundTransform.hpp"
#include "sfx/SfxGame.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::SfxGame;

// Each test has a fresh runtime; SfxGame's first call in it loads the eight sounds, which have
// arrived after one turn.
class SfxGameTest : public ::testing::Test {
protected:
    testsupport::Headless app;

    // Uses stopAll as the first call because it triggers the loading without starting a sound.
    // Tests that read a length need this, as a length is 0 until the sound has arrived.
    void loadSounds() {
        SfxGame::stopAll();
        app.turn();
    }
};

TEST_F(SfxGameTest, MusicLoopsAtHalfVolumeFromItsStartEvenBeforeItHasArrived) {
    SfxGame::playMusic();
    const auto music = SfxGame::musicChannel;
    // The channel exists at once, with its settings, though no turn has yet let the sound arrive.
    ASSERT_TRUE(music);
    EXPECT_EQ(music->url(), "sounds/music.mp3");
    EXPECT_EQ(music->startTime(), 0);
    EXPECT_EQ(music->loops(), 9999);
    EXPECT_EQ(music->soundTransform().volume, 0.5);
    EXPECT_TRUE(music->isPlaying());
    app.turn();
    EXPECT_EQ(music->audibleVolume(), 0.5);
    // Two passes of the 25.6 s loop and 300 ms: back at the start twice, not ended.
    app.advance(2 * 25600 + 300);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->timesLooped(), 2);
    EXPECT_NEAR(music->position(), 300, 20);
}

TEST_F(SfxGameTest, EffectsPlayOnceFromTheirStartAtFullVolume) {
    loadSounds();
    struct Case {
        // A reference, so that the very sound object the game loaded is played and asked for its
        // length.
        rt::Sound& sound;
        const char* url;
    };
    const Case cases[] = {
        {SfxGame::hey, "sounds/hey.mp3"},
        {SfxGame::ueia, "sounds/ueia.mp3"},
        {SfxGame::aaaahhh, "sounds/aaaahhh.mp3"},
        {SfxGame::bash, "sounds/bash.mp3"},
        {SfxGame::noooo, "sounds/noooo.mp3"},
        {SfxGame::gameOverAnimation, "sounds/gameOverAnimation.mp3"},
    };
    for (const Case& c : cases) {
        SfxGame::playAudio(c.sound);
        const auto effect = SfxGame::effectsChannel;
        ASSERT_TRUE(effect) << c.url;
        EXPECT_EQ(effect->url(), c.url);
        EXPECT_EQ(effect->startTime(), 0) << c.url;
        EXPECT_EQ(effect->loops(), 0) << c.url;
        EXPECT_EQ(effect->audibleVolume(), 1) << c.url;
        // One millisecond before its end the effect still plays; two more put it one past the end,
        // which also shows that it does not loop.
        app.advance(c.sound.length() - 1);
        EXPECT_TRUE(effect->isPlaying()) << c.url;
        app.advance(2);
        EXPECT_FALSE(effect->isPlaying()) << c.url;
    }
    const rt::SoundTransform quiet(0.3);
    // The arguments after the sound are the start in milliseconds, the loops, whether the effect
    // in the slot is stopped first, and the volume to use in place of full.
    SfxGame::playAudio(SfxGame::hey, 0, 2, true, &quiet);
    EXPECT_EQ(SfxGame::effectsChannel->audibleVolume(), 0.3);
    EXPECT_EQ(SfxGame::effectsChannel->loops(), 2);
}

TEST_F(SfxGameTest, RunningLoopsAtFullVolumeAndOnlyTheLastOfAFrameGoesOn) {
    loadSounds();
    SfxGame::playAudio(SfxGame::hey);
    const auto voice = SfxGame::effectsChannel;
    std::vector<std::shared_ptr<rt::SoundChannel>> starts;
    // No time passes between the starts. Each one stops what the slot holds, so the voice ends at
    // the first start and every earlier run at the next, leaving one loop sounding.
    for (int i = 0; i < 3; ++i) {
        SfxGame::playRunning();
        starts.push_back(SfxGame::effectsChannel);
    }
    EXPECT_FALSE(voice->isPlaying());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(starts[i]->isPlaying()) << i;
    const auto& last = starts.back();
    EXPECT_TRUE(last->isPlaying());
    EXPECT_EQ(last->url(), "sounds/running.mp3");
    EXPECT_EQ(last->loops(), 999);
    EXPECT_EQ(last->audibleVolume(), 1);
    // Three whole passes and 40 ms: three loops counted, and the position 40 ms into the fourth
    // pass.
    app.advance(SfxGame::running.length() * 3 + 40);
    EXPECT_EQ(last->timesLooped(), 3);
    EXPECT_NEAR(last->position(), 40, 1e-6);
}

TEST_F(SfxGameTest, AVoiceOverTheStrikeLeavesBothPlayingAndOnlyTheVoiceIsStoppedNext) {
    loadSounds();
    SfxGame::playMusic();
    SfxGame::stopAll();
    SfxGame::playAudio(SfxGame::bash);
    const auto bash = SfxGame::effectsChannel;
    app.advance(300);
    // With false the strike is not stopped, but the slot now holds the new voice. From here on no
    // slot refers to the strike.
    SfxGame::playAudio(SfxGame::noooo, 0, 0, false);
    const auto noooo = SfxGame::effectsChannel;
    EXPECT_NE(noooo, bash);
    EXPECT_TRUE(bash->isPlaying());
    EXPECT_TRUE(noooo->isPlaying());
    EXPECT_EQ(noooo->url(), "sounds/noooo.mp3");

    // This stops what the slot holds, the voice, and cannot reach the strike, which is why the
    // strike plays on.
    SfxGame::playAudio(SfxGame::gameOverAnimation);
    EXPECT_FALSE(noooo->isPlaying());
    EXPECT_TRUE(bash->isPlaying());
    EXPECT_EQ(SfxGame::effectsChannel->url(), "sounds/gameOverAnimation.mp3");
    // The strike runs on to its own end.
    app.advance(SfxGame::bash.length());
    EXPECT_FALSE(bash->isPlaying());
}

TEST_F(SfxGameTest, TheSkyCryStartsAt950MsAndIsNeverHeardBefore) {
    loadSounds();
    SfxGame::playRunning();
    const auto running = SfxGame::effectsChannel;
    SfxGame::playAudio(SfxGame::aaaahhh, 950);
    const auto cry = SfxGame::effectsChannel;
    EXPECT_FALSE(running->isPlaying());
    EXPECT_EQ(cry->startTime(), 950);
    // Stays 0 if the end is never announced, which the last check would then catch.
    rt::Micros endedAt = 0;
    cry->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { endedAt = app.runtime().now(); });
    // Steps by 100 ms until the channel ends by itself. The position is counted from the start of
    // the file, so after 200 ms it must be 1150, not 200.
    for (double at = 0; cry->isPlaying(); at += 100) {
        EXPECT_GE(cry->position(), 950) << at;
        EXPECT_NEAR(cry->position(), 950 + at, 1e-6);
        app.advance(100);
    }
    // The clock counts microseconds and the length is in milliseconds, so a sound of 2000 ms would
    // end at 1050000. The comparison is with the clock itself and not with a difference, so no
    // time may be advanced before the cry starts.
    EXPECT_NEAR(static_cast<double>(endedAt), (SfxGame::aaaahhh.length() - 950) * 1000, 1);
}

TEST_F(SfxGameTest, StopAllBeforeAnyEffectStopsTheMusicAndKeepsTheHandles) {
    // Both slots are empty here, and stopping must cope with that.
    SfxGame::stopAll();
    EXPECT_FALSE(SfxGame::effectsChannel);
    SfxGame::playMusic();
    const auto music = SfxGame::musicChannel;
    app.turn();
    SfxGame::stopAll();
    EXPECT_FALSE(music->isPlaying());
    // Stopping ends the playing but leaves the channel in its slot, so a second stop meets a
    // channel that has already ended.
    EXPECT_EQ(SfxGame::musicChannel, music);
    EXPECT_FALSE(SfxGame::effectsChannel);
    SfxGame::stopAll();
    EXPECT_EQ(SfxGame::musicChannel, music);
}

TEST_F(SfxGameTest, AnEffectThatFindsNoFreeChannelLeavesTheSlotEmpty) {
    loadSounds();
    SfxGame::playMusic();
    // The music holds one voice; voices left playing take all the others.
    for (int i = 1; i < rt::AudioBackend::VOICES; ++i) {
        // Passing false keeps the earlier voices going. With true each start would free the voice
        // before it, and the channels would never run out.
        SfxGame::playAudio(SfxGame::noooo, 0, 0, false);
        ASSERT_TRUE(SfxGame::effectsChannel) << i;
    }
    SfxGame::playAudio(SfxGame::noooo, 0, 0, false);
    // The failed start must clear the slot and not leave the previous voice in it.
    EXPECT_EQ(SfxGame::effectsChannel, nullptr);
    // Works with the effects slot empty. It ends the music, and the voice this frees is the one
    // the next effect gets.
    SfxGame::stopAll();
    EXPECT_FALSE(SfxGame::musicChannel->isPlaying());
    SfxGame::playAudio(SfxGame::hey);
    ASSERT_TRUE(SfxGame::effectsChannel);
    EXPECT_EQ(SfxGame::effectsChannel->url(), "sounds/hey.mp3");
}

TEST_F(SfxGameTest, MutedEverythingStartsAndStopsAndUnmutingIsHeardAtOnce) {
    loadSounds();
    // The mixer's volume multiplies each channel's own, so the music is heard at 0 x 0.5 = 0 now
    // and at 1 x 0.5 = 0.5 after the change below.
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(0));
    SfxGame::playMusic();
    SfxGame::playRunning();
    const auto music = SfxGame::musicChannel;
    const auto running = SfxGame::effectsChannel;
    app.advance(700);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->audibleVolume(), 0);
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(1));
    EXPECT_EQ(music->audibleVolume(), 0.5);
    EXPECT_EQ(running->audibleVolume(), 1);
    // Both have moved on by the full 700 ms, so muting silences the sounds without pausing them.
    EXPECT_NEAR(music->position(), 700, 1e-6);
    EXPECT_NEAR(running->position(), 700, 1e-6);
}

TEST(SfxGameFiles, AMissingOrUndecodableSoundIsSilentWithOneLogLineEach) {
    testsupport::TempDir appDir;
    const std::filesystem::path shipped = QUILL_TEST_APP_DIR;
    std::filesystem::copy_file(shipped / "application.xml", appDir / "application.xml");
    std::filesystem::create_directories(appDir / "sounds");
    // Six of the eight sounds are copied. The running sound is left out, to be missing, and the
    // strike is written below as plain text, to be undecodable.
    for (const char* name : {"music.mp3", "hey.mp3", "ueia.mp3", "aaaahhh.mp3", "noooo.mp3", "gameOverAnimation.mp3"}) {
        std::filesystem::copy_file(shipped / "sounds" / name, appDir / "sounds" / name);
    }
    appDir.write("sounds/bash.mp3", "not a sound at all");

    // Created before the runtime, so that it catches whatever is logged from the boot on.
    testsupport::TraceCapture log;
    testsupport::Headless app(testsupport::Headless::Options{appDir.path()});
    SfxGame::playMusic();
    SfxGame::playRunning();
    const auto running = SfxGame::effectsChannel;
    app.turn();
    EXPECT_EQ(log.count("sound stays silent"), 2);
    EXPECT_EQ(log.count("running.mp3"), 1);
    EXPECT_EQ(log.count("bash.mp3"), 1);
    // The total shows that the two lines above are the whole log, one for each bad file and none
    // for the good ones.
    EXPECT_EQ(log.lines().size(), 2u);

    EXPECT_FALSE(running->isPlaying());
    SfxGame::playAudio(SfxGame::bash);
    const auto bash = SfxGame::effectsChannel;
    // A sound that could not be decoded still gives a channel, so callers need no special case.
    // The channel has ended after the next turn.
    ASSERT_TRUE(bash);
    app.turn();
    EXPECT_FALSE(bash->isPlaying());
    EXPECT_EQ(bash->audibleVolume(), 0);
    EXPECT_EQ(SfxGame::musicChannel->audibleVolume(), 0.5);
    SfxGame::playAudio(SfxGame::hey);
    EXPECT_EQ(SfxGame::effectsChannel->audibleVolume(), 1);
    SfxGame::stopAll();
    // Still two: playing a bad sound again does not log it again.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(SfxGameRuntimes, TheSoundsAndTheChannelsEndWithTheirRuntime) {
    {
        testsupport::Headless app;
        SfxGame::playMusic();
        SfxGame::playRunning();
        app.turn();
        // Makes sure the sounds had really arrived, as the zero lengths checked after the block
        // would otherwise prove nothing.
        ASSERT_GT(SfxGame::running.length(), 0);
    }
    // The slots and sounds are static and outlive the runtime, so its end must clear them.
    EXPECT_EQ(SfxGame::musicChannel, nullptr);
    EXPECT_EQ(SfxGame::effectsChannel, nullptr);
    EXPECT_EQ(SfxGame::running.length(), 0);
    EXPECT_EQ(SfxGame::hey.length(), 0);
}

TEST(SfxGameRuntimes, ANewRuntimeLoadsTheSoundsAnewAndForgetsTheOldChannels) {
    // A handle of the test's own keeps the channel object alive after its runtime, so its state
    // can still be asked.
    std::shared_ptr<rt::SoundChannel> oldMusic;
    {
        testsupport::Headless first;
        SfxGame::playMusic();
        first.turn();
        oldMusic = SfxGame::musicChannel;
        EXPECT_TRUE(oldMusic->isPlaying());
    }
    EXPECT_FALSE(oldMusic->isPlaying());
    testsupport::Headless second;
    SfxGame::playRunning();
    // No music was started in this runtime, so a channel here could only be left over from the
    // first.
    EXPECT_EQ(SfxGame::musicChannel, nullptr);
    // Zero again until the next turn, which shows that the sound is loaded anew and not carried
    // over.
    EXPECT_EQ(SfxGame::running.length(), 0);
    second.turn();
    EXPECT_NEAR(SfxGame::running.length(), 1600, 10);
    EXPECT_EQ(SfxGame::effectsChannel->audibleVolume(), 1);
}

} // namespace
