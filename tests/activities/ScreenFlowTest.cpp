// The three screens: what each shows, in which order, and the changes between them with their
// music and banner.
#include "activities/GameProbe.hpp"
#include "core/Speed.hpp"
#include "elements/Background.hpp"
#include "elements/GameOver.hpp"
#include "elements/Ground.hpp"
#include "elements/MenuButton.hpp"
#include "elements/PlayPause.hpp"
#include "elements/ScoreButton.hpp"
#include "elements/ScoreDisplay.hpp"
#include "elements/SoundControl.hpp"
#include "elements/StartButton.hpp"
#include "elements/TapAlert.hpp"
#include "elements/Title.hpp"
#include "Main.hpp"
#include "physic/Gravity.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::Game;
using testsupport::GameFixture;

// True for T and for classes derived from it; a null pointer gives false, because dynamic_cast
// passes null through.
template <class T>
bool is(const gpu::DisplayObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// The display from bottom to top, one word a child.
std::vector<std::string> stacking(const Game& game) {
    // The branches are tried from the top and the first match names the child. The start and
    // restart controls and the snapshot are recognised by address, the other widgets by type, and
    // the two texts by their content. A child that matches no branch is called "obstacle", so a
    // new widget needs its own branch here, or withoutObstacles drops it unnoticed.
    std::vector<std::string> names;
    for (int i = 0; i < game.numChildren(); ++i) {
        const gpu::DisplayObject* child = game.getChildAt(i).get();
        // Null for a child that is no text field, which is why both text branches test it first.
        // The score is matched by its beginning only, as its number changes: "Score: 14" has the
        // prefix at position 0.
        const auto* text = dynamic_cast<const gpu::TextField*>(child);
        names.push_back(is<game::Background>(child)         ? "background"
                        : is<game::Ground>(child)           ? "ground"
                        : is<game::Title>(child)            ? "title"
                        : is<game::TapAlert>(child)         ? "tapAlert"
                        : is<game::ScoreButton>(child)      ? "scoreButton"
                        : child == game.startButtonControl().get()   ? "startButton"
                        : child == game.restartButtonControl().get() ? "restartButton"
                        : is<game::SoundControl>(child)     ? "soundControl"
                        : is<game::Character>(child)        ? "character"
                        : is<game::Fatigue>(child)          ? "fatigue"
                        : is<game::PlayPause>(child)        ? "playPause"
                        : is<game::GameOver>(child)         ? "gameOver"
                        : is<game::ScoreDisplay>(child)     ? "scoreDisplay"
                        : is<game::MenuButton>(child)       ? "menuButton"
                        : child == game.snapshot().get()    ? "screenShot"
                        : text && text->text() == "Stamina" ? "staminaText"
                        : text && text->text().rfind("Score: ", 0) == 0 ? "scoreText"
                                                                        : "obstacle");
    }
    return names;
}

// Sign-in fails and the banner loads, each answered on its own turn.
void signedOutWithABanner(GameFixture& fixture) {
    fixture.services().answerSignIn(false);
    fixture.turn();
    fixture.services().answerBannerLoaded();
    fixture.turn();
}

// The list is taken by value, so the caller's copy keeps its obstacles. How many there are depends
// on how long the round has run, which would make a comparison of the whole list unsteady.
std::vector<std::string> withoutObstacles(std::vector<std::string> names) {
    std::erase(names, "obstacle");
    return names;
}

// Whole lists are compared, so a missing, extra or misplaced widget fails. The main screen is
// compared a second time after a lost round, which catches anything that round left on the
// display.
TEST(ScreenFlow, EachScreenShowsItsWidgetsInOrder) {
    GameFixture fixture;
    Game& game = fixture.game();
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    EXPECT_EQ(stacking(game), (std::vector<std::string>{"background", "ground", "title", "tapAlert", "scoreButton",
                                                        "startButton", "soundControl"}));
    fixture.startRound();
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
    EXPECT_EQ(withoutObstacles(stacking(game)),
              (std::vector<std::string>{"background", "ground", "character", "scoreText", "fatigue",
                                        "staminaText", "playPause"}));
    ASSERT_TRUE(fixture.framesUntil([&] { return flowtest::obstaclesShown(game) > 0; }, 300));
    const auto names = stacking(game);
    EXPECT_EQ(names[0], "background");
    EXPECT_EQ(names[1], "obstacle") << "obstacles go between the background and the ground";
    fixture.loseRound();
    // No obstacles are filtered out here: one left over from the round would add a word and fail
    // the comparison.
    EXPECT_EQ(stacking(game), (std::vector<std::string>{"background", "ground", "screenShot", "gameOver",
                                                        "scoreDisplay", "menuButton", "restartButton"}));
    fixture.tap(*game.menuButtonControl());
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    EXPECT_EQ(stacking(game), (std::vector<std::string>{"background", "ground", "title", "tapAlert", "scoreButton",
                                                        "startButton", "soundControl"}));
}

// The restart touch goes through the main screen: the score and the speed start afresh, the
// music starts again, the banner shows and hides at once, and nothing of the lost round is
// left in the world or on the display.
TEST(ScreenFlow, RestartPassesThroughTheMainScreenWithinOneTouch) {
    GameFixture fixture;
    Game& game = fixture.game();
    signedOutWithABanner(fixture);
    fixture.startRound();
    // Two obstacles give the restart something to clear away. The wait also ends on a loss, since
    // nobody taps and the runner may be struck before the second one appears.
    ASSERT_TRUE(fixture.framesUntil([&] { return game::Obstacle::obstacleList.size() >= 2 || game.isLose; }, 600));
    fixture.loseRound();
    // Without a score, a raised speed and silent music at this point, the checks after the restart
    // would pass even if it reset nothing.
    ASSERT_GT(game.score(), 0);
    ASSERT_GT(game::Speed::SPEED, 3);
    ASSERT_FALSE(game::SfxGame::musicChannel->isPlaying());
    // The game-over screen shows the banner too, so the calls made up to here are dropped and only
    // those of the restart touch are compared.
    fixture.services().clearCalls();

    fixture.tap(*game.restartButtonControl());
    std::vector<std::string> banner = fixture.services().calls();
    // Erasing keeps the order of the remaining calls, so the comparison also proves that the
    // banner is shown before it is hidden.
    std::erase_if(banner, [](const std::string& call) { return call != "showBanner" && call != "hideBanner"; });
    EXPECT_EQ(banner, (std::vector<std::string>{"showBanner", "hideBanner"}));
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
    EXPECT_EQ(game.roundsStarted(), 2U);
    EXPECT_EQ(game.score(), 0);
    // An exact comparison works because no frame of play has run since the reset; a single one
    // would already give 3.00025.
    EXPECT_EQ(game::Speed::SPEED, 3);
    EXPECT_TRUE(game::SfxGame::musicChannel->isPlaying());
    // Obstacles are checked in three places: their own list, the display and the static bodies of
    // the physics world. One left in the world alone would be invisible.
    EXPECT_TRUE(game::Obstacle::obstacleList.empty());
    EXPECT_EQ(flowtest::obstaclesShown(game), 0);
    EXPECT_EQ(game.world().staticBodyList().size(), 1U) << "only the ground";
    EXPECT_EQ(game.world().staticBodyList()[0], &game.groundBodyOf());
    EXPECT_EQ(game.snapshot(), nullptr);
}

// Music and banner do not change together. The music stops at the moment of the loss, while the
// banner returns only with the game-over screen, so the time of losing has neither.
TEST(ScreenFlow, MusicAndBannerAtEachChange) {
    GameFixture fixture;
    Game& game = fixture.game();
    signedOutWithABanner(fixture);
    EXPECT_TRUE(game::SfxGame::musicChannel->isPlaying()) << "main";
    EXPECT_TRUE(fixture.services().isBannerShown()) << "main";
    fixture.startRound();
    EXPECT_TRUE(game::SfxGame::musicChannel->isPlaying()) << "game";
    EXPECT_FALSE(fixture.services().isBannerShown()) << "game";
    // Waits for the loss itself, because loseRound goes on to the game-over screen and would skip
    // the state checked next.
    ASSERT_TRUE(fixture.framesUntil([&] { return game.isLose; }, 600));
    EXPECT_FALSE(game::SfxGame::musicChannel->isPlaying()) << "losing";
    EXPECT_FALSE(fixture.services().isBannerShown()) << "losing";
    fixture.loseRound();
    EXPECT_FALSE(game::SfxGame::musicChannel->isPlaying()) << "game over";
    EXPECT_EQ(flowtest::effect(), flowtest::GAME_OVER);
    EXPECT_TRUE(fixture.services().isBannerShown()) << "game over";
    fixture.tap(*game.menuButtonControl());
    EXPECT_TRUE(game::SfxGame::musicChannel->isPlaying()) << "main again";
    EXPECT_TRUE(fixture.services().isBannerShown()) << "main again";
}

// Touches on controls that start no round are no taps: the menu control leads to the main
// screen only, and the score control, without sign-in, hides for the rest of the process.
TEST(ScreenFlow, ControlsThatStartNoRoundAreNoTaps) {
    GameFixture fixture;
    Game& game = fixture.game();
    fixture.startRound();
    fixture.loseRound();
    fixture.tap(*game.menuButtonControl());
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    // A touch that starts a round would leave the count at 1.
    EXPECT_EQ(game.tapCount(), 0);
    fixture.tap(*game.scoreButtonControl());
    EXPECT_FALSE(game.scoreButtonControl()->visible());
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    // A successful sign-in comes too late to bring the control back. A full round follows, so that
    // the main screen is entered anew before the flag is read. The visible flag is what counts, as
    // stacking names a child whether it is visible or not.
    fixture.services().answerSignIn(true);
    fixture.turn();
    fixture.startRound();
    fixture.loseRound();
    fixture.tap(*game.menuButtonControl());
    EXPECT_FALSE(game.scoreButtonControl()->visible()) << "shown again after a later sign-in";
}

// The touch that comes before both sheets have loaded starts nothing.
TEST(ScreenFlow, TheStartControlsWaitForTheRunnerAndTheGauge) {
    // The game is set up by hand to reach the turns between its creation and the moment it is
    // ready. The services are installed before the root is made.
    testsupport::Headless app;
    ext::GameServices::install([] { return std::make_unique<testsupport::ScriptedGameServices>(); });
    auto main = std::make_shared<game::Main>();
    app.stage().addChild(main);
    // Stops at the first turn that has a game; further turns could finish the loading and close
    // the gap under test.
    for (int turn = 0; turn < 10 && !main->game(); ++turn) app.turn();
    ASSERT_NE(main->game(), nullptr);
    Game& game = *main->game();
    ASSERT_FALSE(game.ready()) << "the sheets loaded with the root; nothing to test";
    // The centre of these bounds is touched twice, before and after loading, so only readiness
    // differs between the two touches.
    const rt::Rectangle start = game.startButtonControl()->getBounds(nullptr);
    app.tap(start.x + start.width / 2, start.y + start.height / 2);
    app.tap(160, 230);
    EXPECT_EQ(game.currentScreen, Game::MAIN_SCREEN);
    EXPECT_EQ(game.roundsStarted(), 0U);
    for (int turn = 0; turn < 10 && !game.ready(); ++turn) app.turn();
    ASSERT_TRUE(game.ready());
    app.tap(start.x + start.width / 2, start.y + start.height / 2);
    EXPECT_EQ(game.currentScreen, Game::GAME_SCREEN);
    // The root leaves the stage and the test gives up its own pointer before the services are
    // uninstalled. The reference game points into what main owns and must not be used after the
    // reset.
    app.stage().removeChild(main.get());
    main.reset();
    ext::GameServices::uninstall();
}

} // namespace
