/*
 * Plays rounds against scripted game services and counts the unlock calls they record. The
 * beginner achievement is tied to the start of a round; the running one is due from 600 points,
 * but is looked at only on a score tick and sent only when signed in. The tests therefore step the
 * game to a score or to the next tick, and check the counts before and after that point.
 */
#include "ServicesSteps.hpp"
#include "activities/Game.hpp"
#include "core/Speed.hpp"
#include "elements/StartButton.hpp"
#include "services/AchievementGame.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::AchievementGame;
using testsupport::GameFixture;

const std::string BEGINNER = servicestest::unlockLine(AchievementGame::QUILLMARSH_BEGINNER_ID);
const std::string RUNNING = servicestest::unlockLine(AchievementGame::QUILLMARSH_RUNNING_ID);
const std::string IN_THE_SKIES = servicestest::unlockLine(AchievementGame::QUILLMARSH_IN_THE_SKIES_ID);

// Long rounds, undrawn.
GameFixture::Options longPlay() {
    GameFixture::Options options;
    options.drawFrames = false;
    return options;
}

TEST(Achievements, TheBeginnerIsSentAtTheFirstRoundsStartOnlyOfThree) {
    GameFixture fixture(longPlay());
    servicestest::answerSignIn(fixture);
    fixture.startRound();
    EXPECT_EQ(servicestest::count(fixture.services(), BEGINNER), 1);
    fixture.loseRound();
    // Restart begins the second round without the menu; the third is started from the menu, so
    // both ways of starting are covered.
    fixture.tap(*fixture.game().restartButtonControl());
    fixture.loseRound();
    servicestest::backToMenu(fixture);
    fixture.startRound();
    EXPECT_EQ(fixture.game().roundsStarted(), 3u);
    EXPECT_EQ(servicestest::count(fixture.services(), BEGINNER), 1);
}

TEST(Achievements, NothingIsSentBeforeTheSignInAndEachOnceAfterIt) {
    GameFixture fixture(longPlay());
    game::Game& game = fixture.game();
    fixture.startRound();
    auto ticks = servicestest::tickCounter(fixture);
    // Takes the count now and plays until it has grown, so each call covers at least one further
    // tick, however many frames that takes.
    auto nextTick = [&] {
        const int seen = ticks();
        return servicestest::stillUntil(fixture, [&] { return ticks() > seen; });
    };
    // The score passes 600 while signed out, so the running achievement is already due when the
    // sign-in comes. One more tick then shows that it is held back.
    ASSERT_TRUE(servicestest::stillUntil(fixture, [&] { return game.score() >= 600; }));
    ASSERT_TRUE(nextTick());
    EXPECT_TRUE(servicestest::callsStartingWith(fixture.services(), "unlockAchievement").empty());

    servicestest::answerSignIn(fixture);
    EXPECT_EQ(servicestest::count(fixture.services(), RUNNING), 0); // not at the sign-in itself
    ASSERT_TRUE(nextTick());
    EXPECT_EQ(servicestest::count(fixture.services(), RUNNING), 1);

    // Later ticks send it no more; the next round's start sends the beginner, which the round
    // under way missed.
    for (int tick = 0; tick < 10; ++tick) ASSERT_TRUE(nextTick());
    EXPECT_EQ(servicestest::count(fixture.services(), RUNNING), 1);
    EXPECT_EQ(servicestest::count(fixture.services(), BEGINNER), 0);
    game::Speed::SPEED = 3;
    fixture.loseRound();
    fixture.tap(*game.restartButtonControl());
    // The restart is the first round start since the sign-in, so the beginner goes out now, while
    // the running one stays at its single call.
    EXPECT_EQ(servicestest::count(fixture.services(), BEGINNER), 1);
    EXPECT_EQ(servicestest::count(fixture.services(), RUNNING), 1);
}

TEST(Achievements, ASkyBonusPastSixHundredCountsAtTheNextTick) {
    GameFixture fixture(longPlay());
    game::Game& game = fixture.game();
    servicestest::answerSignIn(fixture);
    fixture.startRound();
    // The climb lasts two ticks at most: the bonus comes at 595 or a tick or two below.
    ASSERT_TRUE(servicestest::stillUntil(fixture, [&] { return game.score() >= 581; }));

    // Four pushes, each at the top of the last, take the runner out of the top of the screen.
    std::optional<int> beforeBonus;
    // Remembers the score of the last look and takes a jump of 100 or more as the bonus: 595
    // followed by 695 stores 595. The result goes to a captured reference, so it is seen here even
    // if the function is copied; last lives in the lambda itself, hence mutable.
    auto bonus = [&, last = game.score()]() mutable {
        if (game.score() - last >= 100) beforeBonus = last;
        last = game.score();
        return beforeBonus.has_value();
    };
    ASSERT_TRUE(servicestest::stillUntil(fixture, bonus, 4, 300)) << "the runner did not leave the top";
    // The bonus itself must carry the score over 600. Had a tick done so first, the count of zero
    // below would not show that the bonus alone sends nothing.
    ASSERT_LT(*beforeBonus, 600);
    ASSERT_GE(game.score(), 600);
    EXPECT_EQ(servicestest::count(fixture.services(), RUNNING), 0);
    EXPECT_EQ(servicestest::count(fixture.services(), IN_THE_SKIES), 1);

    // A fresh counter, so the first tick after the bonus is the one waited for.
    auto ticks = servicestest::tickCounter(fixture);
    ASSERT_TRUE(servicestest::stillUntil(fixture, [&] { return ticks() > 0; }));
    EXPECT_EQ(servicestest::count(fixture.services(), RUNNING), 1);
}

} // namespace
