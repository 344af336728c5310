/*
 * Pins down the obstacle spawner on a clock moved by hand. While it runs, each tick drops the
 * obstacles past the left edge, inserts one of a drawn kind and draws the next delay; move shifts
 * those listed, and kill clears the round. An insertion shows in three places that must agree: the
 * static obstacleList, the gravity world's static bodies and the scene's children. The list is
 * shared by the whole process, so a test lets one spawner tick at a time. Obstacles that have gone
 * stay in their spawner's pool until their kind is drawn again.
 */
#include "ObstacleKinds.hpp"
#include "ObstacleScene.hpp"
#include "activities/Game.hpp"
#include "core/Speed.hpp"
#include "elements/obstacles/ObstacleKinds.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::Obstacle;
using game::ObstacleControl;
using worldtest::kindOf;
using worldtest::ObstacleScene;

// Spawns until the newest obstacle is of that kind.
std::shared_ptr<ObstacleControl> spawnKind(ObstacleScene& world, const std::string& kind) {
    // The bound makes a missing kind an error, not an endless loop. The rarest kinds come once in
    // sixteen insertions, so 200 misses in a row happen about twice or three times in a million.
    for (int i = 0; i < 200; ++i) {
        auto obstacle = world.spawn();
        if (kindOf(*obstacle) == kind) return obstacle;
    }
    throw std::runtime_error("no " + kind + " in 200 insertions");
}

TEST(Obstacle, WritesOfTheDelayPartsAreClamped) {
    ObstacleScene world;
    Obstacle& spawner = world.spawner;
    EXPECT_EQ(spawner.interval(), 1000u);
    EXPECT_EQ(spawner.minInterval(), 500u);
    EXPECT_EQ(spawner.delay(), 1000);

    const struct {
        std::uint32_t written, stored;
    } minIntervals[] = {{100, 200}, {200, 200}, {201, 201}, {500, 500}};
    // Anything below 200 is stored as 200. The last row leaves minInterval at 500, which the next
    // table relies on.
    for (const auto& c : minIntervals) {
        spawner.setMinInterval(c.written);
        EXPECT_EQ(spawner.minInterval(), c.stored) << c.written;
    }

    // Clamped to minInterval (500 here), not to 200.
    const struct {
        std::uint32_t written, stored;
    } intervals[] = {{500, 500}, {300, 500}, {501, 501}, {1000, 1000}};
    for (const auto& c : intervals) {
        spawner.setInterval(c.written);
        EXPECT_EQ(spawner.interval(), c.stored) << c.written;
    }

    // A later rise of minInterval leaves interval alone, and neither write touches the delay.
    spawner.setInterval(600);
    spawner.setMinInterval(800);
    EXPECT_EQ(spawner.interval(), 600u);
    EXPECT_EQ(spawner.delay(), 1000);
}

TEST(Obstacle, ScoreTicksNeverTakeIntervalBelowMinInterval) {
    const struct {
        int ticks;
        std::uint32_t interval;
    } cases[] = {{1, 999}, {499, 501}, {500, 500}, {501, 500}, {2000, 500}};
    for (const auto& c : cases) {
        ObstacleScene world;
        world.spawner.setInterval(1000);
        world.spawner.setMinInterval(500);
        // Each round writes one less than what is stored, so 1000 reaches 500 after 500 rounds.
        // From then on 499 is written and 500 is stored again.
        for (int i = 0; i < c.ticks; ++i) world.spawner.setInterval(world.spawner.interval() - 1);
        EXPECT_EQ(world.spawner.interval(), c.interval) << c.ticks << " ticks";
    }
}

TEST(Obstacle, TicksComeAfterTheDelayDrawnAtTheLastInsertion) {
    ObstacleScene world;
    world.spawner.start();
    world.app.advance(999);
    EXPECT_TRUE(Obstacle::obstacleList.empty());
    world.app.advance(1);
    ASSERT_EQ(Obstacle::obstacleList.size(), 1u);
    for (int i = 0; i < 20; ++i) {
        // Read before the tick, since the insertion replaces it with the delay for the tick after.
        const double delay = world.spawner.delay();
        EXPECT_GE(delay, 500);
        EXPECT_LT(delay, 1500);
        const std::size_t count = Obstacle::obstacleList.size();
        world.app.advance(delay - 1);
        EXPECT_EQ(Obstacle::obstacleList.size(), count);
        world.app.advance(1);
        EXPECT_EQ(Obstacle::obstacleList.size(), count + 1);
    }
    // Stopped, nothing comes; started again, a full delay is counted first.
    world.spawner.stop();
    // 21 obstacles are listed by now, one from the first tick and twenty from the loop. The delay
    // already drawn survives the stop, and none of the 5000 ms spent stopped counts towards it.
    const double delay = world.spawner.delay();
    world.app.advance(5000);
    EXPECT_EQ(Obstacle::obstacleList.size(), 21u);
    world.spawner.start();
    world.app.advance(delay - 1);
    EXPECT_EQ(Obstacle::obstacleList.size(), 21u);
    world.app.advance(1);
    EXPECT_EQ(Obstacle::obstacleList.size(), 22u);
}

TEST(Obstacle, EveryKindComesInAtTheRightEdgeStandingOnTheGround) {
    const struct {
        std::string kind;
        double y, width, height;
    } kinds[] = {
        {"Tree1", 317, 87.55 / 1.2, 100.55 / 1.2},       {"Tree2", 317, 87.55 / 1.2, 103.55 / 1.2},
        {"Tree3", 360.5, 90.55 / 1.2, 47.55 / 1.2},      {"Tree4", 359.5, 138.6 / 1.2, 51.55 / 1.2},
        {"PipeBottom", 522 - 241.6, 52.1, 241.6},        {"WoodBox", 357, 46.95, 47.25},
        {"WoodBoxBig", 277, 46.95, 135.25},
    };
    ObstacleScene world;
    world.spawner.start();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const auto obstacle = spawnKind(world, k.kind);
        // Inserting does not move anything: an obstacle stays at 307 until move or setX changes
        // it, so none of those piling up here reaches the left edge.
        EXPECT_EQ(obstacle->x(), 307);
        EXPECT_DOUBLE_EQ(obstacle->y(), k.y);
        EXPECT_NEAR(obstacle->width(), k.width, 1e-9);
        EXPECT_NEAR(obstacle->height(), k.height, 1e-9);
        // From above the ground line down to it or below it.
        EXPECT_LT(obstacle->y(), 400);
        // Tree3 comes closest, ending at 360.5 + 39.625 = 400.125, while the pipe reaches down to
        // 522.
        EXPECT_GE(obstacle->y() + obstacle->height(), 400);

        // The image is the only child of its physics sprite, which a static body in the world wraps.
        const auto& sprite = obstacle->obstacleSprite;
        ASSERT_TRUE(sprite);
        // The sprite stays at the origin and the image inside it carries the position, so a change
        // of x on the image is what moves an obstacle.
        EXPECT_EQ(sprite->x(), 0);
        EXPECT_EQ(sprite->y(), 0);
        ASSERT_EQ(sprite->numChildren(), 1);
        EXPECT_EQ(sprite->getChildAt(0).get(), obstacle.get());
        ASSERT_TRUE(obstacle->obstacleBody);
        EXPECT_EQ(&obstacle->obstacleBody->body(), sprite.get());
        EXPECT_EQ(obstacle->obstacleBody->type(), physic::Body::Type::STATIC_BODY);
        EXPECT_TRUE(world.inWorld(*obstacle));
        EXPECT_EQ(Obstacle::obstacleList.back(), obstacle);
    }
}

TEST(Obstacle, ANewObstacleGoesBehindTheOlderOnesInFrontOfTheBackground) {
    ObstacleScene world;
    world.spawner.start();
    const auto first = world.spawn();
    const auto second = world.spawn();
    const auto third = world.spawn();
    const gpu::DisplayObject* expected[] = {world.background.get(), third->obstacleSprite.get(),
                                            second->obstacleSprite.get(), first->obstacleSprite.get(),
                                            world.ground.get()};
    ASSERT_EQ(world.scene->numChildren(), 5);
    // Each insertion goes in at child 1, just above the background, and pushes the older sprites
    // towards the front. The list below keeps the opposite order, oldest first.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(world.scene->getChildAt(i).get(), expected[i]) << i;
    EXPECT_EQ(Obstacle::obstacleList, (std::vector<std::shared_ptr<ObstacleControl>>{first, second, third}));
}

TEST(Obstacle, AnObstacleTwoPointsPastTheLeftEdgeGoesAtTheNextInsertion) {
    // A Tree4 is 115.5 wide: its threshold is -117.5, which counts as past.
    const struct {
        double x;
        bool removed;
    } cases[] = {{-117.5, true}, {-117.4, false}, {-300, true}, {-2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        ObstacleScene world;
        world.spawner.start();
        auto tree = spawnKind(world, "Tree4");
        // The cases are built on this width: 115.5 plus the two points gives the threshold of
        // -117.5. The comparison includes the threshold itself, so -117.5 goes and -117.4 stays.
        ASSERT_DOUBLE_EQ(tree->width(), 115.5);
        tree->setX(c.x);

        // This seed's next obstacle is no Tree4, so the one removed is not the one inserted.
        ASSERT_NE(kindOf(*world.spawn()), "Tree4");
        // Out of the world and the display with it.
        EXPECT_EQ(world.listed(*tree), !c.removed);
        EXPECT_EQ(world.inWorld(*tree), !c.removed);
        EXPECT_EQ(world.onDisplay(*tree), !c.removed);
        // The extra 1 is the ground's body, and the extra 2 on the next line are the background
        // and the ground. A removal that missed one of the three places would upset these sums.
        EXPECT_EQ(world.gravity.staticBodyList().size(), 1 + Obstacle::obstacleList.size());
        EXPECT_EQ(world.scene->numChildren(), 2 + static_cast<int>(Obstacle::obstacleList.size()));
    }
}

TEST(Obstacle, EveryObstaclePastTheThresholdGoesInOnePass) {
    ObstacleScene world;
    world.spawner.start();
    const auto first = world.spawn();
    const auto second = world.spawn();
    const auto third = world.spawn();
    // Exactly on the threshold for its own width, whatever kind was drawn. The second, between the
    // two that go, must be neither skipped nor removed as the list shrinks.
    first->setX(-(first->width() + 2));
    third->setX(-1000);
    const auto fourth = world.spawn();

    EXPECT_EQ(Obstacle::obstacleList, (std::vector<std::shared_ptr<ObstacleControl>>{second, fourth}));
    for (const auto& gone : {first, third}) {
        EXPECT_FALSE(world.inWorld(*gone));
        EXPECT_FALSE(world.onDisplay(*gone));
    }
    EXPECT_EQ(world.gravity.staticBodyList().size(), 3u); // the ground, second and fourth
    EXPECT_EQ(world.scene->numChildren(), 4);
}

TEST(Obstacle, MovesEveryObstacleByTheSpeedOnlyWhileRunning) {
    ObstacleScene world;
    world.spawner.start();
    std::vector<std::shared_ptr<ObstacleControl>> obstacles{world.spawn(), world.spawn(), world.spawn()};
    obstacles[1]->setX(100);
    game::Speed::SPEED = 3.25;

    world.spawner.stop();
    EXPECT_FALSE(world.spawner.running());
    // A move while stopped must change nothing, so the expected positions are still those of the
    // insertion and the 100 set above.
    world.spawner.move();
    const double stoppedAt[] = {307, 100, 307};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(obstacles[i]->x(), stoppedAt[i]) << i;

    world.spawner.start();
    EXPECT_TRUE(world.spawner.running());
    world.spawner.move();
    world.spawner.move();
    // Two moves of 3.25 take 6.5 off each: 307 becomes 300.5 and 100 becomes 93.5. These values
    // are exact in binary, so they can be compared with EXPECT_EQ.
    const double movedTo[] = {300.5, 93.5, 300.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(obstacles[i]->x(), movedTo[i]) << i;
        EXPECT_EQ(obstacles[i]->obstacleSprite->x(), 0) << i; // the image moves inside its sprite
    }
    game::Speed::SPEED = 3;
}

TEST(Obstacle, KillEmptiesTheWorldTheDisplayAndTheList) {
    ObstacleScene world;
    world.spawner.start();
    std::vector<std::shared_ptr<ObstacleControl>> obstacles;
    for (int i = 0; i < 4; ++i) obstacles.push_back(world.spawn());
    ASSERT_EQ(world.gravity.staticBodyList().size(), 5u);

    world.spawner.kill();
    EXPECT_TRUE(Obstacle::obstacleList.empty());
    EXPECT_FALSE(world.spawner.running());
    // The ground's body is no obstacle and must outlast the kill, as must the background and the
    // ground on display.
    EXPECT_EQ(world.gravity.staticBodyList(), (std::vector<physic::Body*>{&world.groundBody}));
    ASSERT_EQ(world.scene->numChildren(), 2);
    EXPECT_EQ(world.scene->getChildAt(0), world.background);
    EXPECT_EQ(world.scene->getChildAt(1), world.ground);
    // Each waits for a later round in its sprite, with a new body on that sprite, out of the world.
    for (const auto& obstacle : obstacles) {
        EXPECT_FALSE(world.inWorld(*obstacle));
        ASSERT_EQ(obstacle->obstacleSprite->numChildren(), 1);
        EXPECT_EQ(obstacle->obstacleSprite->getChildAt(0), obstacle);
        ASSERT_TRUE(obstacle->obstacleBody);
        EXPECT_EQ(&obstacle->obstacleBody->body(), obstacle->obstacleSprite.get());
    }

    // The timer stopped with it.
    world.app.advance(5000);
    EXPECT_TRUE(Obstacle::obstacleList.empty());

    // On an empty list it only stops the timer.
    world.spawner.start();
    world.spawner.kill();
    EXPECT_FALSE(world.spawner.running());
    world.app.advance(5000);
    EXPECT_TRUE(Obstacle::obstacleList.empty());
    EXPECT_EQ(world.scene->numChildren(), 2);
}

// The pool: an obstacle that has gone comes back, reset, at the next insertion of its kind.
TEST(Obstacle, ARemovedObstacleComesBackAtTheNextInsertionOfItsKind) {
    ObstacleScene world;
    world.spawner.start();
    const auto tree = spawnKind(world, "Tree4");
    // Kept to show that an obstacle leaving over the edge returns with the very same body, unlike
    // after a kill, which gives it a new one.
    const physic::StaticBody* body = tree->obstacleBody.get();
    // Well past a Tree4's threshold of -117.5, so the next tick takes it out. The odd y shows that
    // coming back resets both coordinates.
    tree->setX(-500);
    tree->setY(12);

    const auto next = spawnKind(world, "Tree4");
    EXPECT_EQ(next, tree);
    EXPECT_EQ(next->x(), 307);
    EXPECT_EQ(next->y(), 359.5);
    EXPECT_EQ(next->obstacleBody.get(), body);
    EXPECT_TRUE(world.inWorld(*next));
    EXPECT_TRUE(world.onDisplay(*next));
    EXPECT_EQ(world.scene->getChildAt(1), next->obstacleSprite); // behind the older ones
    ASSERT_EQ(next->obstacleSprite->numChildren(), 1);
    EXPECT_EQ(next->obstacleSprite->getChildAt(0), next);
    // Listed once: the return must not leave an older entry for the same obstacle behind.
    EXPECT_EQ(std::count(Obstacle::obstacleList.begin(), Obstacle::obstacleList.end(), next), 1);
}

// Removed, killed or still live, the obstacles and their sprites go with their spawner: a
// sprite and its image, which hold each other, are parted first.
TEST(Obstacle, ObstaclesLiveAsLongAsTheirSpawner) {
    ObstacleScene world;
    std::vector<std::weak_ptr<ObstacleControl>> images;
    std::vector<std::weak_ptr<gpu::DisplayObject>> sprites;
    {
        // A spawner of its own, so that it can be destroyed while the scene and the gravity world
        // live on. The world's own spawner is not started here.
        Obstacle spawner(*world.scene, world.gravity);
        // Keeps weak pointers only, since a shared one held by the test would itself keep the
        // obstacle alive.
        const auto spawn = [&] {
            world.app.advance(spawner.delay());
            images.push_back(Obstacle::obstacleList.back());
            sprites.push_back(Obstacle::obstacleList.back()->obstacleSprite);
        };
        spawner.start();
        for (int i = 0; i < 3; ++i) spawn();
        // By the end of the scope all three fates have occurred: this one leaves over the edge at
        // the next tick, the kill takes the others, and two more are still live when the spawner
        // goes.
        Obstacle::obstacleList.front()->setX(-1000);
        spawn();
        spawner.kill();
        spawner.start();
        for (int i = 0; i < 2; ++i) spawn();
        // While the spawner lives, its pool holds even those that were removed or killed.
        for (const auto& image : images) EXPECT_FALSE(image.expired());
    }
    for (const auto& image : images) EXPECT_TRUE(image.expired());
    for (const auto& sprite : sprites) EXPECT_TRUE(sprite.expired());
    EXPECT_TRUE(Obstacle::obstacleList.empty());
    EXPECT_EQ(world.gravity.staticBodyList(), (std::vector<physic::Body*>{&world.groundBody}));
    EXPECT_EQ(world.scene->numChildren(), 2);
}

TEST(Obstacle, KindsComeWithTheirOwnProbabilities) {
    ObstacleScene world(2024);
    world.spawner.start();
    constexpr int insertions = 10000;
    std::map<std::string, int> counts;
    for (int i = 0; i < insertions; ++i) {
        ++counts[kindOf(*world.spawn())];
        world.spawner.kill(); // keeps the scene small; the drawn delay stays
        world.spawner.start();
    }
    const struct {
        std::string kind;
        double probability;
    } expected[] = {{"Tree1", 1.0 / 16},     {"Tree2", 1.0 / 8},   {"Tree3", 1.0 / 8},
                    {"Tree4", 1.0 / 8},      {"PipeBottom", 3.0 / 8}, {"WoodBox", 1.0 / 8},
                    {"WoodBoxBig", 1.0 / 16}};
    int total = 0;
    for (const auto& e : expected) {
        // Over 10000 draws the pipe's share of 3/8 has a standard deviation of about 0.005, so
        // 0.012 allows for chance while still telling 1/16 from 1/8. The fixed seed makes the
        // counts repeatable.
        EXPECT_NEAR(counts[e.kind] / double(insertions), e.probability, 0.012) << e.kind;
        total += counts[e.kind];
    }
    // The sum falls short if any insertion was of a kind missing from the table.
    EXPECT_EQ(total, insertions);
}

TEST(Obstacle, ASeedSpawnsTheSameObstaclesEveryTime) {
    auto run = [](std::uint64_t seed) {
        ObstacleScene world(seed);
        world.spawner.start();
        std::vector<std::string> spawned;
        for (int i = 0; i < 40; ++i) {
            // Pairing each kind with the delay before it makes the comparison cover both draws,
            // the kind and the waiting time.
            const double delay = world.spawner.delay();
            spawned.push_back(kindOf(*world.spawn()) + "@" + std::to_string(delay));
        }
        return spawned;
    };
    EXPECT_EQ(run(11), run(11));
    EXPECT_NE(run(11), run(12));
}

// The game's own root tells whether the round is lost. Its spawner is idle on the main screen,
// so this one, made on the same root, is the only one that ticks.
TEST(Obstacle, ATickWhileTheRoundIsLostInsertsNothingAndKeepsTheDelay) {
    testsupport::GameFixture fixture;
    game::Game& root = fixture.game();
    physic::Gravity gravity(1, 7);
    Obstacle spawner(root, gravity);
    // The game's root already has children of its own, so the later checks compare with this count
    // and not with a fixed number.
    const int children = root.numChildren();
    root.isLose = true;
    spawner.start();
    // Long enough for three ticks at the first delay of 1000. Each finds the round lost and draws
    // no new delay.
    fixture.advance(3000);
    EXPECT_TRUE(Obstacle::obstacleList.empty());
    EXPECT_EQ(spawner.delay(), 1000);
    EXPECT_EQ(root.numChildren(), children);
    EXPECT_TRUE(gravity.staticBodyList().empty());

    root.isLose = false;
    // The timer kept ticking while the round was lost: the last tick fell at 3000, so the next is
    // due a full 1000 later.
    fixture.advance(999);
    EXPECT_TRUE(Obstacle::obstacleList.empty());
    fixture.advance(1);
    ASSERT_EQ(Obstacle::obstacleList.size(), 1u);
    EXPECT_EQ(root.getChildAt(1), Obstacle::obstacleList.front()->obstacleSprite);
    EXPECT_NE(spawner.delay(), 1000);
    spawner.kill();
    EXPECT_EQ(root.numChildren(), children);
}

} // namespace

namespace {

// The draw rounded to eighths picks the kind: 0 and 8 (the first tree and the big boxes) take
// half an eighth each, 4 to 6 (the pipe) three eighths; each boundary falls to the upper kind.
TEST(Obstacle, ADrawPicksTheKindOfItsRoundedEighth) {
    const struct {
        double drawn;
        std::string kind;
    } cases[] = {
        {0, "Tree1"},           {0.0625 - 1e-12, "Tree1"}, {0.0625, "Tree2"},
        {0.1875, "Tree3"},      {0.3125, "Tree4"},         {0.4375, "PipeBottom"},
        {0.8125 - 1e-12, "PipeBottom"}, {0.8125, "WoodBox"}, {0.9375, "WoodBoxBig"},
        {1 - 1e-12, "WoodBoxBig"},
    };
    // The boundaries lie where eight times the draw ends in a half: 0.0625 gives 0.5, which rounds
    // up to 1, Tree2, and 0.8125 gives 6.5, which rounds up to 7, WoodBox. The pipe therefore
    // holds 0.4375 up to 0.8125, three eighths of the range.
    for (const auto& c : cases) {
        EXPECT_EQ(game::ObstacleKinds::table[game::ObstacleKinds::rowDrawn(c.drawn)].name, c.kind) << c.drawn;
    }
}

} // namespace
