/*
 * Plays generated WAV files on runtimes whose clock the tests move by hand, and checks position,
 * loop count, completion time, volume and channel reuse to the exact value. Data flows one way: a
 * file is written to the runtime's home folder, load() asks for it, a later turn delivers the
 * decoded data, play() returns a channel, and advance() moves that channel along. A check made
 * before that turn sees a sound of length 0 and a channel that waits. The global volume is set
 * through static calls and so reaches every channel of the current runtime, which is why the last
 * tests build runtimes of their own and look at what carries over.
 */
#include "runtime/LoadEvents.hpp"
#include "runtime/Sound.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/SoundFixtures.hpp"
#include "runtime/SoundMixer.hpp"
#include "runtime/SoundTransform.hpp"
#include "support/Headless.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using soundtest::framesOf;
using soundtest::wavFile;

// Gives each test a fresh headless runtime, helpers that make sounds, and a recorder for
// completion times. A test calls completionsOf() right after play(), then advances the clock and
// compares the list with the expected times in microseconds.
class SoundTest : public ::testing::Test {
protected:
    testsupport::Headless app;

    // Lengths used here come out as whole frames, for example 500 ms * 44100 / 1000 = 22050, so
    // tests can compare milliseconds without a tolerance. Tests that tell sounds apart by url()
    // must pass different names.
    std::string soundFile(double ms, const std::string& name = "sound.wav") {
        return app.home().write(name, wavFile(framesOf(ms))).string();
    }

    // A sound of `ms` milliseconds whose data has arrived.
    std::unique_ptr<rt::Sound> loadedSound(double ms, const std::string& name = "sound.wav") {
        auto sound = std::make_unique<rt::Sound>();
        sound->load(rt::URLRequest(soundFile(ms, name)));
        // The data arrives during this turn. Without it length() would still be 0 and a channel
        // played from the sound would start out waiting.
        app.turn();
        return sound;
    }

    rt::Micros now() { return app.runtime().now(); }

    // When (relative to now) each SOUND_COMPLETE of `channel` comes.
    std::vector<rt::Micros>& completionsOf(rt::SoundChannel& channel) {
        // Each list has its own heap allocation, so the reference returned here and the one held
        // by the listener stay valid when completions_ grows and moves its elements.
        auto& times = completions_.emplace_back(std::make_unique<std::vector<rt::Micros>>());
        // Times count from this call and not from play(), so any clock movement between the two
        // would shorten every recorded time.
        const rt::Micros origin = now();
        channel.addEventListener(rt::SoundChannel::SOUND_COMPLETE,
                                 [this, origin, &list = *times](rt::Event&) { list.push_back(now() - origin); });
        return *times;
    }

private:
    // Members are destroyed in reverse order, so these lists go before app does. That relies on a
    // closing runtime ending its channels without SOUND_COMPLETE, which
    // EachRuntimeStartsAtFullVolumeAndEndsItsChannelsQuietly checks.
    std::vector<std::unique_ptr<std::vector<rt::Micros>>> completions_;
};

TEST_F(SoundTest, HeadlessRuntimesPlaySilently) {
    EXPECT_EQ(app.runtime().soundMixer().output(), rt::SoundOutput::SILENT);
}

TEST_F(SoundTest, LoadCompletesOnALaterTurnWithTheDecodedLength) {
    rt::Sound sound;
    int completes = 0;
    sound.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    sound.load(rt::URLRequest(soundFile(500)));
    // load() must return before it reports anything, so that listeners added right after it still
    // hear the event.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(sound.length(), 0);
    app.turn();
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(sound.length(), 500);
}

// A 500 ms sound from 100 ms with two loops: three passes of 400 ms, each from 100 ms.
TEST_F(SoundTest, PositionAdvancesWithTheClockAndGoesBackToTheStartOnEachLoop) {
    const auto sound = loadedSound(500);
    const auto channel = sound->play(100, 2);
    ASSERT_TRUE(channel);
    const auto& completions = completionsOf(*channel);
    struct Step {
        double atMs;
        double position;
        int timesLooped;
        bool playing;
    };
    // A pass covers 400 ms, and its last instant already belongs to the next pass: at 400 ms the
    // position is back at 100 with one loop counted. At 1000 ms two passes (800 ms) are over, and
    // 200 ms into the third gives 300. The final end differs: the position stays at 500 and the
    // count stays at 2, since no further loop begins.
    const Step steps[] = {
        {0, 100, 0, true},    {150, 250, 0, true},  {399, 499, 0, true},   {400, 100, 1, true},
        {1000, 300, 2, true}, {1199, 499, 2, true}, {1200, 500, 2, false}, {1500, 500, 2, false},
    };
    double elapsed = 0;
    for (const Step& step : steps) {
        // atMs is absolute while advance() takes a difference, so going from 150 to 399 advances
        // 249 ms.
        app.advance(step.atMs - elapsed);
        elapsed = step.atMs;
        EXPECT_DOUBLE_EQ(channel->position(), step.position) << "at " << step.atMs << " ms";
        EXPECT_EQ(channel->timesLooped(), step.timesLooped) << "at " << step.atMs << " ms";
        EXPECT_EQ(channel->isPlaying(), step.playing) << "at " << step.atMs << " ms";
    }
    // One entry means one report, although the clock ran on to 1500 ms.
    EXPECT_EQ(completions, std::vector<rt::Micros>{1200000});
}

TEST_F(SoundTest, EachChannelEndsAfterItsPassesFromTheStartPosition) {
    struct Case {
        double start;
        int loops;
        rt::Micros completesAt;
        double finalPosition;
    };
    // The completion time is the number of passes times what is left after the start: 3 * (500 -
    // 100) = 1200 ms. A start past the end is not pulled back, so the last case finishes at
    // position 800, not 500.
    const Case cases[] = {
        {0, 0, 500000, 500},    // once through
        {100, 2, 1200000, 500}, // three passes of 400 ms
        {-50, 0, 500000, 500},  // a start before the beginning is the beginning
        {0, -3, 500000, 500},   // no negative loop count
        {500, 3, 0, 500},       // starting at the end plays nothing
        {800, 0, 0, 800},       // nor does starting past it
    };
    const auto sound = loadedSound(500);
    for (const Case& c : cases) {
        const auto channel = sound->play(c.start, c.loops);
        ASSERT_TRUE(channel);
        // The listener is added after play(), so even a channel with nothing to play must put off
        // its report until the clock is next advanced. The expected time is then 0, not an empty
        // list.
        const auto& completions = completionsOf(*channel);
        app.advance(2000);
        EXPECT_EQ(completions, std::vector<rt::Micros>{c.completesAt}) << c.start << ", " << c.loops;
        EXPECT_DOUBLE_EQ(channel->position(), c.finalPosition) << c.start << ", " << c.loops;
        EXPECT_FALSE(channel->isPlaying());
    }
}

TEST_F(SoundTest, PlayedBeforeItsDataArrivesAChannelWaitsSilentlyAtItsStartThenPlays) {
    rt::Sound sound;
    sound.load(rt::URLRequest(soundFile(500)));
    const auto channel = sound.play(100);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_EQ(channel->position(), 100);
    // isPlaying() is true for waiting and sounding channels alike; the audible volume is what
    // tells them apart here.
    EXPECT_EQ(channel->audibleVolume(), 0);
    app.turn();
    EXPECT_EQ(channel->audibleVolume(), 1);
    // Counted from the turn that brought the data, the sound has 500 - 100 = 400 ms left, which is
    // the completion time expected below.
    const auto& completions = completionsOf(*channel);
    app.advance(150);
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    app.advance(1000);
    EXPECT_EQ(completions, std::vector<rt::Micros>{400000});
}

// Whatever keeps a waiting channel from ever getting data, it ends by itself at the next turn.
TEST_F(SoundTest, AWaitingChannelWhoseDataNeverComesEndsByItself) {
    const std::string garbage = app.home().write("garbage.mp3", "this is no sound").string();
    // The steps take the unique_ptr itself by reference, so that a case can destroy the sound
    // while its channel is still waiting.
    struct Case {
        const char* what;
        std::function<void(std::unique_ptr<rt::Sound>&)> beforePlay;
        std::function<void(std::unique_ptr<rt::Sound>&)> afterPlay;
        const char* error; // part of the IOErrorEvent's text, or none
    };
    // In the "loaded anew" case the second load replaces the first, and the channel waiting for
    // the first must end instead of playing the new data.
    const Case cases[] = {
        {"missing file", [](auto& s) { s->load(rt::URLRequest("no-such-sound.mp3")); }, [](auto&) {},
         "no-such-sound.mp3"},
        {"undecodable file", [&](auto& s) { s->load(rt::URLRequest(garbage)); }, [](auto&) {}, "cannot decode"},
        {"never loaded", [](auto&) {}, [](auto&) {}, nullptr},
        {"loaded anew", [&](auto& s) { s->load(rt::URLRequest(soundFile(500))); },
         [&](auto& s) { s->load(rt::URLRequest(soundFile(500))); }, nullptr},
        {"sound gone", [&](auto& s) { s->load(rt::URLRequest(soundFile(500))); }, [](auto& s) { s.reset(); }, nullptr},
        {"closed", [&](auto& s) { s->load(rt::URLRequest(soundFile(500))); }, [](auto& s) { s->close(); }, nullptr},
    };
    for (const Case& c : cases) {
        auto sound = std::make_unique<rt::Sound>();
        std::vector<std::string> errors;
        sound->on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) { errors.push_back(e.text); });
        c.beforePlay(sound);
        const auto channel = sound->play(100);
        ASSERT_TRUE(channel) << c.what;
        // Must come before afterPlay, so that a completion caused by closing, reloading or
        // destroying the sound would be recorded too.
        const auto& completions = completionsOf(*channel);
        c.afterPlay(sound);
        app.turn();
        // A turn does not move the clock, so the single report comes at time 0.
        EXPECT_EQ(completions, std::vector<rt::Micros>{0}) << c.what;
        EXPECT_FALSE(channel->isPlaying()) << c.what;
        EXPECT_EQ(channel->position(), 100) << c.what;
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u) << c.what;
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
            // sound may be null after the "sound gone" case, so it is used only in this branch,
            // whose cases keep it.
            EXPECT_EQ(sound->length(), 0) << c.what;
        } else {
            EXPECT_TRUE(errors.empty()) << c.what;
        }
    }
}

TEST_F(SoundTest, CloseLetsTheDataGoAndAbandonsALoadWhileChannelsPlayingKeepWhatTheyPlay) {
    const auto sound = loadedSound(500);
    int reports = 0;
    // Added once the first load has already reported, so the count stays 0 unless something later
    // reports by mistake.
    sound->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++reports; });
    sound->addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event&) { ++reports; });
    const auto playing = sound->play();
    sound->close();
    EXPECT_EQ(sound->length(), 0);
    app.advance(200);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_DOUBLE_EQ(playing->position(), 200);
    EXPECT_EQ(playing->audibleVolume(), 1);
    // play() on a closed sound still returns a channel, which behaves like one of a sound that was
    // never loaded and ends at the next turn.
    const auto afterClose = sound->play();
    app.turn();
    EXPECT_FALSE(afterClose->isPlaying());

    sound->load(rt::URLRequest(soundFile(300, "other.wav")));
    // Closed before any turn has run, so the load is dropped while still pending and neither
    // COMPLETE nor IO_ERROR may follow.
    sound->close();
    app.advance(100);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(sound->length(), 0);
}

TEST_F(SoundTest, StopHoldsThePositionAndReportsNothing) {
    const auto sound = loadedSound(500);
    const auto channel = sound->play(0, 5);
    const auto& completions = completionsOf(*channel);
    // 620 ms is one full pass of 500 ms and 120 ms of the second.
    app.advance(620);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), 120);
    EXPECT_EQ(channel->timesLooped(), 1);
    EXPECT_EQ(channel->audibleVolume(), 0);
    channel->stop();
    // Six passes would end at 3000 ms, so a channel that was still running would have completed by
    // now.
    app.advance(5000);
    EXPECT_DOUBLE_EQ(channel->position(), 120);
    EXPECT_TRUE(completions.empty());

    // Stopped while waiting for its data, it never starts.
    rt::Sound late;
    late.load(rt::URLRequest(soundFile(500)));
    const auto waiting = late.play(30);
    waiting->stop();
    app.advance(100);
    EXPECT_FALSE(waiting->isPlaying());
    EXPECT_EQ(waiting->position(), 30);
}

TEST_F(SoundTest, ChannelsPlayOnWithNobodyHoldingThemUntilEveryVoiceIsTaken) {
    const auto sound = loadedSound(500);
    // The returned pointer is dropped at once, so these voices stay taken only because the mixer
    // itself holds playing channels. With no voice left, play() returns null, which callers must
    // expect.
    for (int i = 0; i < rt::AudioBackend::VOICES; ++i) ASSERT_TRUE(sound->play()) << i;
    EXPECT_EQ(sound->play(), nullptr);
    // One millisecond short of the end, every voice is still taken; the next millisecond frees
    // them.
    app.advance(499);
    EXPECT_EQ(sound->play(), nullptr);
    app.advance(1);
    const auto next = sound->play();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isPlaying());
}

// The mixer takes a channel up again for a later playing once it has ended and nobody else
// holds it: a channel in somebody's hands stays what it was, and one taken up again hears none
// of the listeners of its earlier playing.
TEST_F(SoundTest, AChannelIsReusedOnlyOnceItHasEndedAndNobodyElseHoldsIt) {
    const auto sound = loadedSound(500, "long.wav");
    const auto other = loadedSound(300, "short.wav");
    auto held = sound->play(100);
    // Kept as a bare address for comparing identity, since a shared_ptr here would count as a
    // holder and prevent reuse.
    const rt::SoundChannel* heldObject = held.get();
    app.advance(400);
    ASSERT_FALSE(held->isPlaying());

    // Ended but held: a new playing gets another object, and the held one does not change.
    const auto second = other->play(50, 2);
    EXPECT_NE(second.get(), heldObject);
    app.advance(100);
    EXPECT_EQ(held->url(), (app.home() / "long.wav").string());
    EXPECT_DOUBLE_EQ(held->position(), 500);
    EXPECT_EQ(held->startTime(), 100);
    // second stays in this test's hands although it is stopped, which leaves the object behind
    // held as the one that can be taken up again.
    second->stop();

    // Let go, it is taken up again, fresh: nothing played, its new sound, no old listener.
    int heardBefore = 0;
    // The earlier playing has already completed, so this listener could be called only if it were
    // carried over to the next one.
    held->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++heardBefore; });
    held.reset();
    const auto again = other->play(0, 1);
    ASSERT_EQ(again.get(), heldObject);
    EXPECT_TRUE(again->isPlaying());
    EXPECT_EQ(again->url(), (app.home() / "short.wav").string());
    EXPECT_EQ(again->startTime(), 0);
    EXPECT_EQ(again->loops(), 1);
    EXPECT_EQ(again->position(), 0);
    EXPECT_EQ(again->timesLooped(), 0);
    const auto& completions = completionsOf(*again);
    app.advance(600);
    EXPECT_EQ(completions, std::vector<rt::Micros>{600000});
    EXPECT_EQ(heardBefore, 0);

    // A playing channel nobody holds is the mixer's until it ends: never handed out twice.
    const rt::SoundChannel* playing = sound->play().get();
    // Both results are dropped at once, and only their addresses are compared.
    EXPECT_NE(sound->play().get(), playing);
}

TEST_F(SoundTest, GlobalVolumeZeroSilencesWithoutStoppingAndOneIsHeardWhereItReached) {
    const auto sound = loadedSound(1000);
    const rt::SoundTransform loud(0.8);
    const auto channel = sound->play(0, 0, &loud);
    const auto& completions = completionsOf(*channel);
    EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
    EXPECT_DOUBLE_EQ(channel->audibleVolume(), 0.8);
    app.advance(200);

    // The channel's own volume and the global one are kept apart and multiplied: 0.8 * 0 is heard
    // as 0, while soundTransform() still gives 0.8. Setting the global volume back to 1 therefore
    // restores 0.8.
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(0));
    EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0);
    EXPECT_EQ(channel->audibleVolume(), 0);
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.8);
    app.advance(300);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), 500);

    rt::SoundMixer::setSoundTransform(rt::SoundTransform(1));
    EXPECT_DOUBLE_EQ(channel->audibleVolume(), 0.8);
    EXPECT_DOUBLE_EQ(channel->position(), 500);
    app.advance(100);
    EXPECT_DOUBLE_EQ(channel->position(), 600);
    // 200 + 300 + 100 + 400 = 1000 ms, so the 300 muted milliseconds counted as playing time.
    app.advance(400);
    EXPECT_EQ(completions, std::vector<rt::Micros>{1000000});
}

TEST_F(SoundTest, VolumesStayWithinSilenceAndFull) {
    const auto sound = loadedSound(1000);
    const auto channel = sound->play();
    struct Case {
        double asked;
        double kept;
    };
    for (const Case& c : {Case{0.25, 0.25}, Case{1.5, 1}, Case{-1, 0}}) {
        channel->setSoundTransform(rt::SoundTransform(c.asked));
        EXPECT_EQ(channel->soundTransform().volume, c.kept) << c.asked;
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(c.asked));
        EXPECT_EQ(rt::SoundMixer::soundTransform().volume, c.kept) << c.asked;
    }
    const rt::SoundTransform tooLoud(3);
    // The global volume is 0 after the loop above, yet this gives 1, because a channel's transform
    // leaves the global volume out.
    EXPECT_EQ(sound->play(0, 0, &tooLoud)->soundTransform().volume, 1);
}

TEST(SoundRuntime, EachRuntimeStartsAtFullVolumeAndEndsItsChannelsQuietly) {
    // Declared outside the block so that the channel outlives its runtime and can still be asked
    // about afterwards.
    std::shared_ptr<rt::SoundChannel> survivor;
    int completes = 0;
    {
        testsupport::Headless first;
        rt::Sound sound;
        sound.load(rt::URLRequest(first.home().write("a.wav", wavFile(framesOf(500))).string()));
        first.turn();
        survivor = sound.play();
        survivor->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(0));
        first.advance(100);
    }
    EXPECT_FALSE(survivor->isPlaying());
    EXPECT_DOUBLE_EQ(survivor->position(), 100);
    // Stopping a channel whose mixer is gone must do nothing.
    survivor->stop();
    EXPECT_EQ(completes, 0);
    // The first runtime closed with the global volume at 0; a new one must not inherit that
    // through the static accessors.
    testsupport::Headless second;
    EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
}

TEST(SoundRuntime, TheDeviceIsUsedWhenAskedFor) {
    testsupport::TraceCapture log;
    struct Case {
        rt::SoundOutput asked;
        rt::SoundOutput used;
    };
    // SoundRuntime is headless, so AUTOMATIC settles on silence, while an explicit DEVICE is still
    // honoured.
    for (const Case& c : {Case{rt::SoundOutput::AUTOMATIC, rt::SoundOutput::SILENT},
                          Case{rt::SoundOutput::SILENT, rt::SoundOutput::SILENT},
                          Case{rt::SoundOutput::DEVICE, rt::SoundOutput::DEVICE}}) {
        soundtest::SoundRuntime app(c.asked, "dummy");
        EXPECT_EQ(app.runtime().soundMixer().output(), c.used) << static_cast<int>(c.asked);
    }
    // A silent output that was chosen, not fallen back to, is not worth a message.
    EXPECT_TRUE(log.lines().empty());
}

TEST(SoundRuntime, WithoutAnAudioDeviceItPlaysSilentlyAndSaysSoOnce) {
    testsupport::TraceCapture log;
    // Created after log, so that the message written while the runtime starts is captured. SDL has
    // no driver of this name, so the device cannot be opened.
    soundtest::SoundRuntime app(rt::SoundOutput::DEVICE, "no-such-driver");
    EXPECT_EQ(app.runtime().soundMixer().output(), rt::SoundOutput::SILENT);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("sounds play silently"), 1);

    // Sounds still have their lengths and keep time.
    rt::Sound sound;
    sound.load(rt::URLRequest(app.home().write("a.wav", wavFile(framesOf(300))).string()));
    app.runtime().turn();
    EXPECT_DOUBLE_EQ(sound.length(), 300);
    const auto channel = sound.play();
    app.runtime().advance(120);
    EXPECT_DOUBLE_EQ(channel->position(), 120);
    // Loading and playing must not repeat the message from startup.
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
