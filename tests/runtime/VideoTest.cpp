/*
 * Plays a short clip through a stream and checks the status events, the pictures on the stage, the
 * sound and the timing. Time moves by running frames, and the fixture notes each status with the
 * moment it arrived, so tests can compare both order and delay. Playing reports nothing until the
 * next turn, which is why tests take their start time after that turn. The stream carries time and
 * sound, and displays attached to it show its pictures.
 */
#include "runtime/NetConnection.hpp"
#include "runtime/NetStatusEvent.hpp"
#include "runtime/NetStream.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Video.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::pixelAt;
using testsupport::sameColour;

// The committed introduction clip: 3 s, 30 pictures a second, 320 by 480, with a sound track.
const std::string CLIP = QUILL_TEST_ASSETS "/framework/intro/clip.mp4";
constexpr std::uint32_t AMBER = 0xFFB833;
// The top and the left of the clip's ring, which closes clockwise from the top within 1.4 s.
constexpr int RING_TOP_X = 160, RING_TOP_Y = 128;
// Going clockwise from the top, the left is the last quarter to be drawn, so amber here tells a
// late picture from an early one.
constexpr int RING_LEFT_X = 98, RING_LEFT_Y = 190;

// A copy of one status event with the time it was heard; the event itself is not kept after its
// listener returns.
struct Status {
    std::string code;
    std::string level;
    double atMs;
};

class VideoTest : public ::testing::Test {
protected:
    testsupport::Headless app;
    rt::NetConnection connection;
    std::shared_ptr<rt::NetStream> stream;
    std::vector<Status> statuses;

    void SetUp() override {
        // The stream is built on this connection, so the connection is opened first.
        connection.connect(nullptr);
        stream = std::make_shared<rt::NetStream>(connection);
        stream->addEventListener(rt::NetStatusEvent::NET_STATUS, [this](rt::Event& e) {
            const auto& status = static_cast<rt::NetStatusEvent&>(e);
            statuses.push_back({std::string(status.code), std::string(status.level), nowMs()});
        });
    }

    // The runtime counts in microseconds; the tests reckon in milliseconds.
    double nowMs() { return app.runtime().now() / 1000.0; }

    std::vector<std::string> codes() const {
        std::vector<std::string> list;
        for (const auto& status : statuses) list.push_back(status.code);
        return list;
    }

    // A display of the clip's own size at the stage's corner.
    std::shared_ptr<rt::Video> showOnStage() {
        auto video = std::make_shared<rt::Video>(320, 480);
        video->attachNetStream(stream);
        app.stage().addChild(video);
        return video;
    }

    // Advances in whole frames and stops at the first one at or after the given time, so it can
    // overshoot by part of a frame. The time is absolute: callers add their own start.
    void runUntilMs(double ms) {
        while (nowMs() < ms) app.runFrames(1);
    }
};

TEST_F(VideoTest, PlaysEveryPictureOnTheClockAndReportsItsEndOnce) {
    stream->play(CLIP);
    EXPECT_TRUE(statuses.empty()) << "nothing is reported inside play()";
    app.turn();
    const double start = nowMs();
    ASSERT_EQ(codes(), std::vector<std::string>{std::string(rt::NetStatusEvent::PLAY_START)});

    runUntilMs(start + 1500);
    EXPECT_NEAR(stream->time(), 1.5, 0.02);
    // At 30 a second, 1.5 seconds bring 45 pictures after the one shown at time zero, which makes
    // 46.
    EXPECT_NEAR(static_cast<double>(stream->picturesPlayed()), 46, 1);

    runUntilMs(start + 4000);
    // Three seconds at 30 a second; running a second beyond the end shows that no picture is
    // counted twice.
    EXPECT_EQ(stream->picturesPlayed(), 90u);
    // Stops the test on a mismatch, because the next lines read the second entry.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].code, rt::NetStatusEvent::PLAY_STOP);
    EXPECT_NEAR(statuses[1].atMs - start, 3000, 17) << "the end comes within a frame of the clip's length";
    EXPECT_FALSE(stream->playing());
}

TEST_F(VideoTest, ThePictureFollowsTheClipScaledIntoTheDisplay) {
    const auto video = showOnStage();
    stream->play(CLIP);
    app.turn();
    const double start = nowMs();
    // Early enough that the ring has begun at the top but is still far from its left side.
    runUntilMs(start + 100);
    auto early = app.capture();
    EXPECT_TRUE(sameColour(pixelAt(*early, RING_TOP_X, RING_TOP_Y), AMBER, 40));
    EXPECT_FALSE(sameColour(pixelAt(*early, RING_LEFT_X, RING_LEFT_Y), AMBER, 60)) << "the ring has not closed yet";

    runUntilMs(start + 2000);
    auto later = app.capture();
    EXPECT_TRUE(sameColour(pixelAt(*later, RING_LEFT_X, RING_LEFT_Y), AMBER, 40));

    // Half the size: the same picture, scaled down by the decoder.
    auto small = std::make_shared<rt::Video>(160, 240);
    small->attachNetStream(stream);
    // The larger display leaves first, so amber found below can come only from the small one.
    app.stage().removeChild(video.get());
    app.stage().addChild(small);
    app.runFrames(2);
    auto halved = app.capture();
    // The display is half the clip's size in both directions, so the point to look at moves to
    // half its coordinates.
    EXPECT_TRUE(sameColour(pixelAt(*halved, RING_LEFT_X / 2, RING_LEFT_Y / 2), AMBER, 50));
}

TEST_F(VideoTest, ADisplayInACachedContainerShowsEachNewPicture) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setCacheAsBitmap(true);
    auto video = std::make_shared<rt::Video>(320, 480);
    video->attachNetStream(stream);
    holder->addChild(video);
    app.stage().addChild(holder);
    stream->play(CLIP);
    app.turn();
    const double start = nowMs();
    runUntilMs(start + 100);
    // Taken after the first pictures, so the later comparison counts only what the playing clip
    // causes.
    const int makings = holder->offscreenMakings();
    EXPECT_FALSE(sameColour(pixelAt(*app.capture(), RING_LEFT_X, RING_LEFT_Y), AMBER, 60));
    runUntilMs(start + 2000);
    EXPECT_TRUE(sameColour(pixelAt(*app.capture(), RING_LEFT_X, RING_LEFT_Y), AMBER, 40));
    // The 1.9 seconds between the two readings bring about 57 pictures; asking for more than 40
    // leaves room for timing.
    EXPECT_GT(holder->offscreenMakings(), makings + 40) << "made again for each picture";
}

TEST_F(VideoTest, APauseHoldsThePictureTimeAndSound) {
    stream->play(CLIP);
    app.turn();
    const double start = nowMs();
    runUntilMs(start + 1000);
    ASSERT_NE(stream->soundChannel(), nullptr);
    EXPECT_TRUE(stream->soundChannel()->isPlaying());
    EXPECT_NEAR(stream->soundChannel()->position(), 1000, 20);

    stream->pause();
    const auto pictures = stream->picturesPlayed();
    const double pausedTime = stream->time();
    // Two seconds pass while paused, as long as the rest of the clip, so a stream that kept
    // running would be noticed.
    runUntilMs(start + 3000);
    EXPECT_EQ(stream->picturesPlayed(), pictures);
    EXPECT_DOUBLE_EQ(stream->time(), pausedTime);
    EXPECT_EQ(stream->soundChannel(), nullptr) << "a paused stream is silent";

    stream->resume();
    app.runFrames(30);
    // The channel was null during the pause, so it has to be fetched again after resuming and not
    // kept from before.
    ASSERT_NE(stream->soundChannel(), nullptr);
    // Thirty frames at 60 a second are the 500 ms added to the paused position.
    EXPECT_NEAR(stream->soundChannel()->position(), pausedTime * 1000 + 500, 40) << "the sound goes on from the pause";
    runUntilMs(start + 6000);
    EXPECT_EQ(stream->picturesPlayed(), 90u);
    EXPECT_EQ(codes(), (std::vector<std::string>{std::string(rt::NetStatusEvent::PLAY_START),
                                                 std::string(rt::NetStatusEvent::PAUSE_NOTIFY),
                                                 std::string(rt::NetStatusEvent::UNPAUSE_NOTIFY),
                                                 std::string(rt::NetStatusEvent::PLAY_STOP)}));
    // Three seconds of clip and two of pause put the end at 5000 ms after the start.
    EXPECT_NEAR(statuses.back().atMs - start, 5000, 17) << "the two paused seconds are not played";
}

TEST_F(VideoTest, FilesThatCannotPlayEndInTheirErrorAtOnce) {
    // Reads the real clip as raw bytes, so that the "cut short" case begins like a proper file and
    // then stops after 1500 bytes.
    const auto clipBytes = [] {
        std::ifstream in(CLIP, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    struct Case {
        const char* what;
        std::string location;
        std::string_view code;
    };
    // The code tells two kinds of failure apart: a location that gives no file is not found, while
    // a file that exists but holds no playable clip has failed to play.
    const std::vector<Case> cases = {
        {"missing", app.home().path().string() + "/missing.mp4", rt::NetStatusEvent::STREAM_NOT_FOUND},
        {"a folder", app.home().path().string(), rt::NetStatusEvent::STREAM_NOT_FOUND},
        {"another scheme", "ftp://example.org/a.mp4", rt::NetStatusEvent::STREAM_NOT_FOUND},
        {"text", app.home().write("notes.mp4", "these are no pictures\n").string(), rt::NetStatusEvent::PLAY_FAILED},
        {"empty", app.home().write("empty.mp4", "").string(), rt::NetStatusEvent::PLAY_FAILED},
        {"cut short", app.home().write("cut.mp4", clipBytes.substr(0, 1500)).string(), rt::NetStatusEvent::PLAY_FAILED},
        {"noise", app.home().write("noise.mp4", std::string(4096, '\x5a')).string(), rt::NetStatusEvent::PLAY_FAILED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One stream serves all the cases, so the earlier statuses must go before the next is
        // counted; this also shows that an error does not block the following play.
        statuses.clear();
        stream->play(c.location);
        app.turn();
        ASSERT_EQ(statuses.size(), 1u);
        EXPECT_EQ(statuses[0].code, c.code);
        EXPECT_EQ(statuses[0].level, "error");
        app.runFrames(10);
        EXPECT_EQ(statuses.size(), 1u) << "nothing more comes";
        EXPECT_FALSE(stream->playing());
    }
    // The stream plays again after its errors.
    statuses.clear();
    stream->play(CLIP);
    app.turn();
    EXPECT_EQ(codes(), std::vector<std::string>{std::string(rt::NetStatusEvent::PLAY_START)});
}

TEST_F(VideoTest, CloseStopsAndClearHidesTheLastPicture) {
    const auto video = showOnStage();
    stream->play(CLIP);
    app.turn();
    runUntilMs(nowMs() + 2000);
    stream->close();
    // Counted after closing, so the check concerns only what comes later. The 120 frames are two
    // seconds, longer than the second of clip that was left.
    const auto statusCount = statuses.size();
    app.runFrames(120);
    EXPECT_EQ(statuses.size(), statusCount);
    auto kept = app.capture();
    EXPECT_TRUE(sameColour(pixelAt(*kept, RING_LEFT_X, RING_LEFT_Y), AMBER, 40)) << "the last picture stays";

    video->clear();
    app.runFrames(1);
    auto cleared = app.capture();
    // Without this step the next check would prove little, since a closed stream leaves its last
    // picture standing.
    EXPECT_FALSE(sameColour(pixelAt(*cleared, RING_LEFT_X, RING_LEFT_Y), AMBER, 60));

    // The next play shows its pictures again.
    stream->play(CLIP);
    app.turn();
    // The clip starts over, so only the top of the ring is amber yet and only that point is
    // checked.
    runUntilMs(nowMs() + 100);
    auto again = app.capture();
    EXPECT_TRUE(sameColour(pixelAt(*again, RING_TOP_X, RING_TOP_Y), AMBER, 40));
}

TEST_F(VideoTest, AStreamReleasedByItsOwnListenerStopsCleanly) {
    bool released = false;
    stream->addEventListener(rt::NetStatusEvent::NET_STATUS, [this, &released](rt::Event&) {
        // Drops the fixture's pointer while the stream is still sending its event, so the stream
        // must be able to finish that dispatch after its owner has let go.
        stream.reset();
        released = true;
    });
    stream->play(CLIP);
    app.turn();
    EXPECT_TRUE(released);
    // Over three seconds of frames, longer than the clip, so that work still scheduled for the
    // released stream would come up here.
    app.runFrames(200);
}

} // namespace
