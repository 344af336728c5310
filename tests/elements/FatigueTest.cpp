/*
 * Checks the fatigue gauge, which loads its atlas asynchronously, reports that through a callback
 * and then shows one picture for the level it was last given. The Gauge helper waits for the load
 * and puts the gauge in a scene, and AtlasFrames translates what is on display back into a frame
 * name for comparison. Levels run from 0 to 4, with S100 at picture 0 and S25 at picture 3, so the
 * number rises as the level falls.
 */
#include "elements/Fatigue.hpp"
#include "gpu/EngineScene.hpp"
#include "support/TempDir.hpp"
#include "textures/AtlasFrames.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::Fatigue;
using worldtest::shownClip;

testsupport::Headless::Options applicationIn(const std::filesystem::path& directory) {
    testsupport::Headless::Options options;
    options.applicationDirectory = directory;
    return options;
}

// A loaded gauge on a running display framework, whose clock would move any clip put on it.
struct Gauge {
    explicit Gauge(const std::filesystem::path& applicationDirectory = QUILL_TEST_APP_DIR)
        : scene(applicationIn(applicationDirectory)), atlas(applicationDirectory / "fatigue.xml") {
        // Stops at the turn in which the callback fires, and after five at the latest, so a failed
        // load shows up as loads being 0 and not as a hang.
        for (int turn = 0; turn < 5 && loads == 0; ++turn) scene.app.turn();
        scene.root->addChild(gauge);
    }
    std::string frame() const { return atlas.shownIn(*gauge); }

    gputest::EngineScene scene;
    worldtest::AtlasFrames atlas;
    int loads = 0;
    // Declared after loads, which its callback increments, and after the scene, which must be
    // running before the gauge is built. The callback holds this, so a Gauge must stay where it
    // was made.
    std::shared_ptr<Fatigue> gauge = std::make_shared<Fatigue>([this] { ++loads; });
};

TEST(Fatigue, LoadsShowingTheFullPictureCentredAtSevenTenths) {
    Gauge g;
    ASSERT_EQ(g.loads, 1);
    EXPECT_EQ(g.frame(), "fatigue_0_00");
    EXPECT_EQ(g.gauge->animationState(), Fatigue::S100);
    EXPECT_EQ(g.gauge->scaleX(), 0.7);
    EXPECT_EQ(g.gauge->scaleY(), 0.7);
    // Placed as the game places it, the picture's centre is the gauge's position.
    g.gauge->setX(265);
    g.gauge->setY(50);
    const rt::Rectangle picture = g.atlas.region("fatigue_0_00");
    const rt::Rectangle bounds = g.gauge->getBounds(g.scene.root.get());
    EXPECT_NEAR(bounds.x + bounds.width / 2, 265, 1e-9);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 50, 1e-9);
    EXPECT_NEAR(bounds.width, picture.width * 0.7, 1e-9);
    EXPECT_NEAR(bounds.height, picture.height * 0.7, 1e-9);
}

TEST(Fatigue, ShowsTheLastValidLevelItWasGiven) {
    const struct {
        std::vector<std::int32_t> levels;
        std::string shown;
    } cases[] = {
        {{1}, "fatigue_1_00"},        {{2}, "fatigue_2_00"},     {{3, 3}, "fatigue_3_00"},
        {{4}, "fatigue_4_00"},        {{4, 0}, "fatigue_0_00"},  {{1, 2, 3, 4, 0}, "fatigue_0_00"},
        {{2, 5}, "fatigue_2_00"},     {{2, -1}, "fatigue_2_00"}, {{3, 100, -7}, "fatigue_3_00"},
        {{Fatigue::S0, Fatigue::S25}, "fatigue_3_00"},
    };
    // A level outside 0 to 4 is ignored and the one before it stays: 3, 100, -7 still shows
    // picture 3. A repeated level changes nothing.
    for (const auto& c : cases) {
        Gauge g;
        for (std::int32_t level : c.levels) g.gauge->setState(level);
        // A change of level replaces the clip, so even five changes in a row leave a single child.
        ASSERT_EQ(g.gauge->numChildren(), 1);
        EXPECT_EQ(g.frame(), c.shown) << testing::PrintToString(c.levels);
    }
}

TEST(Fatigue, SettingTheShownLevelAgainKeepsTheSamePicture) {
    Gauge g;
    g.gauge->setState(Fatigue::S25);
    // Kept to compare addresses: a new clip with an equal picture would not pass.
    const gpu::MovieClip& shown = shownClip(*g.gauge);
    g.gauge->setState(Fatigue::S25);
    EXPECT_EQ(&shownClip(*g.gauge), &shown);
    EXPECT_EQ(g.frame(), "fatigue_3_00");
}

TEST(Fatigue, ALevelOfSeveralFramesShowsItsFirstAndNeverAnimates) {
    testsupport::TempDir app;
    const std::filesystem::path assets(QUILL_TEST_APP_DIR);
    app.write("application.xml", testsupport::readFile(assets / "application.xml"));
    // Every level has a second frame: the next level's picture, a pixel shorter.
    std::string xml = "<TextureAtlas>\n";
    // Level 0 gets its first frame at y 2 and its second at y 28, where level 1 starts; level 4
    // wraps round to y 2. The height of 23 against 24 keeps each second frame apart from the real
    // first frame at the same place.
    for (int level = 0; level < 5; ++level) {
        const int other = (level + 1) % 5;
        xml += "<SubTexture name=\"fatigue_" + std::to_string(level) + "_00\" x=\"2\" y=\"" + std::to_string(2 + 26 * level) +
               "\" width=\"70\" height=\"24\"/>\n";
        xml += "<SubTexture name=\"fatigue_" + std::to_string(level) + "_01\" x=\"2\" y=\"" + std::to_string(2 + 26 * other) +
               "\" width=\"70\" height=\"23\"/>\n";
    }
    app.write("fatigue.xml", xml + "</TextureAtlas>\n");

    Gauge g(app.path());
    ASSERT_EQ(g.loads, 1);
    for (std::int32_t level : {0, 2, 4}) {
        g.gauge->setState(level);
        g.scene.app.runFrames(60);
        EXPECT_EQ(g.frame(), "fatigue_" + std::to_string(level) + "_00");
        EXPECT_EQ(shownClip(*g.gauge).numFrames(), 2);
        // The clip has two frames, so being absent from the juggler is what holds it on the first.
        EXPECT_FALSE(g.scene.engine.juggler().contains(&shownClip(*g.gauge)));
    }
}

TEST(Fatigue, SetStateBeforeTheLoadDoesNothing) {
    gputest::EngineScene scene;
    int loads = 0;
    Fatigue gauge([&loads] { ++loads; });
    gauge.setState(Fatigue::S50);
    EXPECT_EQ(gauge.numChildren(), 0);
    EXPECT_EQ(loads, 0);
    // The S50 set too early is not remembered: once loaded, the gauge shows picture 0.
    for (int turn = 0; turn < 5; ++turn) scene.app.turn();
    EXPECT_EQ(loads, 1);
    const worldtest::AtlasFrames atlas(std::filesystem::path(QUILL_TEST_APP_DIR) / "fatigue.xml");
    EXPECT_EQ(atlas.shownIn(gauge), "fatigue_0_00");
}

} // namespace
