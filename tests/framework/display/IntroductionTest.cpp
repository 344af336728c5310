#include "framework/DeviceScene.hpp"
#include "framework/display/FadeControll.hpp"
#include "framework/display/FadeEffect.hpp"
#include "framework/display/Introduction.hpp"
#include "framework/display/IntroductionType.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "runtime/Bitmap.hpp"
#include "runtime/Error.hpp"
#include "runtime/Loader.hpp"
#include "runtime/NetStatusEvent.hpp"
#include "runtime/NetStream.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "runtime/Video.hpp"
#include "support/Pixels.hpp"
#include "support/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using frameworktest::DeviceScene;
using kavelin::Introduction;
using kavelin::IntroductionType;
using kavelin::KavelinEvent;

// The committed introduction: two 320 by 480 pictures and a 3 s clip of 90 pictures.
const std::string WELCOME = QUILL_TEST_ASSETS "/framework/intro/welcome.png";
const std::string DEMO = QUILL_TEST_ASSETS "/framework/intro/demo.jpg";
const std::string CLIP = QUILL_TEST_ASSETS "/framework/intro/clip.mp4";
const std::string IMAGE(IntroductionType::IMAGE);
const std::string VIDEO(IntroductionType::VIDEO);
constexpr std::uint32_t NAVY = 0x10213D;

// An introduction on a device, inside a sprite that stands for the application container,
// tinted with the introduction's colour as the container tints its background.
struct IntroRun {
    // The 5 is the number of seconds an image stays. The ending is listened for here, before
    // initIntro can be called, so that none is missed.
    IntroRun(const std::string& device, std::vector<Introduction::Entry> files, bool adaptRatio = true)
        : scene(device, 320, 480), intro(std::make_shared<Introduction>(std::move(files), NAVY, 5, adaptRatio)) {
        const rt::Stage& stage = scene.app.stage();
        container->graphics().beginFill(intro->colorBackground);
        container->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
        scene.app.stage().addChild(container);
        // The listener holds this object's address, so an IntroRun has to stay where it was made.
        intro->addEventListener(KavelinEvent::END_INTRODUCTION, [this](rt::Event&) { endings.push_back(nowMs()); });
    }

    testsupport::Headless& app() { return scene.app; }
    // The runtime counts in microseconds, the tests in milliseconds.
    double nowMs() { return app().runtime().now() / 1000.0; }
    // Takes a moment on the runtime's clock, not a length of time, so small overruns of earlier
    // steps do not add up. The moment must not lie in the past.
    void advanceTo(double ms) { app().advance(ms - nowMs()); }
    bool showing(const std::shared_ptr<rt::DisplayObject>& object) const {
        return object && object->parent() == container.get();
    }
    std::uint64_t frame() { return app().runtime().frameCount(); }
    // Runs frames one by one until `done` holds, and answers how many frames have run since
    // `since` (a frame count), those run before the call included.
    int framesUntil(const std::function<bool()>& done, std::uint64_t since, int limit = 1000) {
        while (!done()) {
            // The limit counts from `since`, as the answer does. Leaving the loop after the
            // failure keeps a condition that never comes true from hanging the test.
            if (frame() - since >= static_cast<std::uint64_t>(limit)) {
                ADD_FAILURE() << "not within " << limit << " frames";
                break;
            }
            // Stays as it was if `done` holds at once, so it is of use only after a call that ran
            // a frame.
            lastTurnFrom = frame();
            app().runFrames(1);
        }
        return static_cast<int>(frame() - since);
    }
    int framesUntil(const std::function<bool()>& done) { return framesUntil(done, frame()); }
    // The stream's reports, by code, from now on.
    void recordStatuses() {
        // Reports sent before this call are missed. Calling it right after initIntro is early
        // enough, because the stream sends PLAY_START on a later loop turn.
        intro->stream()->on<rt::NetStatusEvent>(rt::NetStatusEvent::NET_STATUS, [this](rt::NetStatusEvent& status) {
            statuses.emplace_back(status.code);
        });
    }

    // Declared first, so the device is built before the container and the introduction and is
    // destroyed after them.
    DeviceScene scene;
    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    std::shared_ptr<Introduction> intro;
    std::vector<double> endings;
    std::vector<std::string> statuses;
    // The frame count before the last frame framesUntil ran.
    std::uint64_t lastTurnFrom = 0;
};

// The picture a loader shows, or null.
SDL_Surface* pictureOf(const rt::Loader& loader) {
    const auto* bitmap = dynamic_cast<const rt::Bitmap*>(loader.content().get());
    return bitmap ? bitmap->bitmapData() : nullptr;
}

// Loads the image entry due now, in the next loop turn, and checks how it shows: it fades in
// over 20 frames from its loading and out over 20 frames from 5 s after it. Answers when the
// fade-out ended.
double expectImageShown(IntroRun& run) {
    const auto beforeLoading = run.frame();
    run.app().turn();
    const auto image = run.intro->objLoader();
    EXPECT_TRUE(run.showing(image));
    EXPECT_NE(pictureOf(*image), nullptr);
    const double loadedAt = run.nowMs();
    EXPECT_EQ(run.framesUntil([&] { return image->alpha() == 1; }, beforeLoading), 20);
    run.advanceTo(loadedAt + 4999);
    EXPECT_EQ(image->alpha(), 1);
    const auto beforeTheEnd = run.frame();
    run.advanceTo(loadedAt + 5000);
    EXPECT_EQ(run.framesUntil([&] { return image->alpha() == 0; }, beforeTheEnd), 20);
    return run.nowMs();
}

TEST(Introduction, TwoImagesFadeInStayFadeOutAndTheEndComesASecondAfterTheLast) {
    IntroRun run("320x480", {{WELCOME, IMAGE}, {DEMO, IMAGE}});
    run.intro->initIntro(run.container);
    EXPECT_FALSE(run.showing(run.intro->objLoader())) << "the first image loads on a later turn";
    const double firstFaded = expectImageShown(run);
    const auto first = run.intro->objLoader();
    EXPECT_EQ(first->width(), 320);

    run.advanceTo(firstFaded + 999);
    // The faded loader is kept through the empty second, and is taken off the container when that
    // is over.
    EXPECT_EQ(run.intro->objLoader(), first) << "the screen stays empty a second";
    run.advanceTo(firstFaded + 1000);
    EXPECT_FALSE(run.showing(first));
    const double secondFaded = expectImageShown(run);
    // Entries count from 0, so 1 is the second file.
    EXPECT_EQ(run.intro->currentFileRead(), 1u);
    EXPECT_EQ(run.intro->lastType(), IMAGE);
    EXPECT_NE(run.intro->objLoader(), first);

    run.advanceTo(secondFaded + 999);
    EXPECT_TRUE(run.endings.empty());
    run.advanceTo(secondFaded + 1000);
    EXPECT_EQ(run.endings, std::vector<double>{secondFaded + 1000});
    EXPECT_EQ(run.intro->objLoader(), nullptr);
    EXPECT_EQ(run.container->numChildren(), 0);
    // Time well beyond the end, to show that the event comes once.
    run.app().advance(5000);
    EXPECT_EQ(run.endings.size(), 1u);
}

TEST(Introduction, AVideoEndedOrClickedAwayGivesWayToTheImage) {
    // Both ways out of a video must lead into the same steps, so the checks after the branch are
    // shared.
    for (const bool clicked : {false, true}) {
        SCOPED_TRACE(clicked ? "clicked away" : "played to its end");
        IntroRun run("320x480", {{CLIP, VIDEO}, {WELCOME, IMAGE}});
        run.intro->initIntro(run.container);
        run.recordStatuses();
        const auto video = run.intro->video();
        EXPECT_TRUE(run.showing(video)) << "a video shows from the start";
        EXPECT_EQ(video->videoWidth(), 320);
        std::uint64_t ended = 0;
        if (clicked) {
            run.app().advance(1000);
            // The frame count is taken before the tap, since the fade starts with the tap and its
            // frames are counted from here.
            ended = run.frame();
            run.app().tap(160, 240);
            EXPECT_FALSE(run.intro->stream()->playing());
            EXPECT_EQ(run.intro->stream()->soundChannel(), nullptr) << "the clip is not heard on";
        } else {
            run.framesUntil([&] { return !run.showing(video); }, run.frame(), 400);
            // The end is heard in the loop turn before its frame.
            ended = run.lastTurnFrom;
            // All 90 pictures of the clip were played before it gave way, so the end was not cut
            // short.
            EXPECT_EQ(run.intro->stream()->picturesPlayed(), 90u);
            EXPECT_EQ(run.statuses, (std::vector<std::string>{std::string(rt::NetStatusEvent::PLAY_START),
                                                              std::string(rt::NetStatusEvent::PLAY_STOP)}));
        }
        EXPECT_FALSE(run.showing(video));
        EXPECT_EQ(run.intro->type(), IMAGE);
        // No picture has been loaded into this loader yet. It still goes through the 20 frames of
        // fade-out and the empty second, and then a new loader takes its place for the image.
        const auto empty = run.intro->objLoader();
        EXPECT_EQ(run.framesUntil([&] { return kavelin::FadeControll::lastFade()->Complete; }, ended), 20)
            << "the empty loader is faded all the same";
        const double faded = run.nowMs();
        run.advanceTo(faded + 999);
        EXPECT_EQ(run.intro->objLoader(), empty);
        run.advanceTo(faded + 1000);
        EXPECT_NE(run.intro->objLoader(), empty);
        const double imageFaded = expectImageShown(run);
        run.advanceTo(imageFaded + 1000);
        EXPECT_EQ(run.endings.size(), 1u);
    }
}

TEST(Introduction, FilesThatCannotBeShownArePassedOver) {
    testsupport::TempDir files;
    const std::string missing = (files / "missing.mp4").string();
    // This file exists but holds one repeated character, so it fails later than the missing one:
    // the path is found and playing fails. That is why the two videos give different reports.
    const std::string corrupt = files.write("corrupt.mp4", std::string(4096, '\x5a')).string();
    const std::string notAPicture = files.write("notes.png", "these are no pixels\n").string();
    testsupport::TraceCapture log;
    IntroRun run("320x480", {{missing, VIDEO}, {corrupt, VIDEO}, {WELCOME, IMAGE}, {notAPicture, IMAGE}});
    run.intro->initIntro(run.container);
    run.recordStatuses();
    // Two loop turns are enough to get past both videos, with no fade or second of waiting between
    // them.
    run.app().turn();
    run.app().turn();
    EXPECT_EQ(run.statuses, (std::vector<std::string>{std::string(rt::NetStatusEvent::STREAM_NOT_FOUND),
                                                      std::string(rt::NetStatusEvent::PLAY_FAILED)}));
    EXPECT_EQ(run.intro->currentFileRead(), 2u);
    // The image comes after a video, so the empty loader's fade and a second of waiting come
    // first.
    run.framesUntil([&] { return kavelin::FadeControll::lastFade()->Complete; });
    run.advanceTo(run.nowMs() + 1000);
    const double faded = expectImageShown(run);
    run.advanceTo(faded + 1000);
    run.app().turn();
    EXPECT_EQ(run.intro->currentFileRead(), 3u);
    // One message for each of the missing video, the corrupt video and the text file named as a
    // picture.
    EXPECT_EQ(log.count("passed over"), 3);
    run.app().advance(2000);
    EXPECT_EQ(run.endings.size(), 1u) << "the introduction ends all the same";
}

TEST(Introduction, AnImageTallerThanTheScreenIsShrunkToItsHeightOnlyWithAdaptRatio) {
    // With adaptRatio the picture is scaled by 320 / 480 = 2/3 to fit the height: its width
    // becomes 640/3, about 213.3, and x is 240 less half of that. Without it the picture keeps its
    // size and is centred, so y is (320 - 480) / 2 = -80 and 80 pixels are cut off at the top and
    // at the bottom.
    struct Case {
        bool adaptRatio;
        double x, y, width, height;
    };
    // The 320 by 480 picture on a screen 480 wide and 320 high.
    for (const Case& c : std::vector<Case>{{true, 240 - 320.0 / 3, 0, 640.0 / 3, 320}, {false, 80, -80, 320, 480}}) {
        SCOPED_TRACE(c.adaptRatio);
        IntroRun run("480x320", {{WELCOME, IMAGE}}, c.adaptRatio);
        run.intro->initIntro(run.container);
        run.app().turn();
        const auto image = run.intro->objLoader();
        EXPECT_DOUBLE_EQ(image->x(), c.x);
        EXPECT_DOUBLE_EQ(image->y(), c.y);
        EXPECT_DOUBLE_EQ(image->width(), c.width);
        EXPECT_DOUBLE_EQ(image->height(), c.height);
    }
}

TEST(Introduction, TheVideoIsTheDesignSizeScaledForTheDevice) {
    IntroRun run("480x800,touch", {{CLIP, VIDEO}});
    run.intro->initIntro(run.container);
    const auto video = run.intro->video();
    EXPECT_EQ(video->videoWidth(), 320);
    EXPECT_EQ(video->videoHeight(), 480);
    // The width allows 480 / 320 = 1.5 and the height 800 / 480, about 1.67; the smaller is used
    // on both axes, so the clip keeps its shape. The video's own size stays 320 by 480, as the
    // scale is applied to the object.
    EXPECT_EQ(video->scaleX(), 1.5);
    EXPECT_EQ(video->scaleY(), 1.5);
    run.framesUntil([&] { return !run.showing(video); }, run.frame(), 400);
    const double ended = run.nowMs();
    run.advanceTo(ended + 999);
    EXPECT_TRUE(run.endings.empty());
    run.advanceTo(ended + 1000);
    EXPECT_EQ(run.endings.size(), 1u) << "a last video ends the introduction at once, and the event comes 1 s later";
}

TEST(IntroductionPicture, AnImageCentredOnTheTintedScreen) {
    IntroRun run("480x800,touch", {{WELCOME, IMAGE}});
    run.intro->initIntro(run.container);
    run.app().turn();
    const auto image = run.intro->objLoader();
    run.framesUntil([&] { return image->alpha() == 1; });
    const auto picture = run.scene.picture("introduction.png");
    using testsupport::pixelAt;
    using testsupport::sameColour;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {474, 794}, {79, 400}, {400, 159}}) {
        EXPECT_TRUE(sameColour(pixelAt(*picture, x, y), NAVY)) << "the tint at " << x << ", " << y;
    }
    // The picture at its own size, its top-left corner at (80, 160).
    const rt::SurfacePtr own(SDL_ConvertSurfaceFormat(pictureOf(*image), SDL_PIXELFORMAT_ARGB8888, 0));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{160, 190}, {160, 126}, {5, 5}, {314, 474}}) {
        EXPECT_TRUE(sameColour(pixelAt(*picture, 80 + x, 160 + y), pixelAt(*own, x, y)))
            << "the image at " << x << ", " << y;
    }
}

TEST(Introduction, AnEmptyListIsRefused) {
    EXPECT_THROW(Introduction({}), rt::Error);
    // Read before initIntro: type() already answers the first entry's kind, and the interval,
    // adaptRatio and the colour have their defaults.
    const Introduction intro({{WELCOME, IMAGE}, {CLIP, VIDEO}});
    EXPECT_EQ(intro.type(), IMAGE);
    // The index of the last entry, not the number of entries: two files give 1.
    EXPECT_EQ(intro.totalFiles(), 1u);
    EXPECT_EQ(intro.intervalApresentation(), 5);
    EXPECT_TRUE(intro.adaptRatio());
    EXPECT_EQ(intro.colorBackground, 0u);
}

} // namespace
