// Writes pictures of the game world for a person to look at: world_gallery DIR [SCALE].
// Not a test: it asserts nothing; the world's tests check the rules.
// runner.png: the runner resting on the ground in a round, standing, then every walking frame,
// then every jumping frame. gauge.png: the gauge at each level, full to empty. scenery.png: the
// scrolling scenery with one obstacle of every kind at the height where it is spawned.
#include "Character.hpp"
#include "ObstacleKinds.hpp"
#include "activities/Game.hpp"
#include "elements/Background.hpp"
#include "elements/Ground.hpp"
#include "elements/Obstacle.hpp"
#include "gpu/EngineScene.hpp"
#include "physic/Gravity.hpp"
#include "physic/body/StaticBody.hpp"
#include "support/GameFixture.hpp"
#include "textures/AtlasFrames.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

void fail(const std::string& what) {
    std::cerr << "world_gallery: " << what << '\n';
    std::exit(1);
}

// Pieces of pictures laid out in rows on a dark grey sheet, a few pixels apart.
class Sheet {
public:
    void add(const SDL_Surface& picture, SDL_Rect part) {
        row_.push_back(cut(picture, part));
    }
    void endRow() {
        rows_.push_back(std::move(row_));
        row_.clear();
    }
    void save(const std::filesystem::path& file) {
        if (!row_.empty()) endRow();
        int width = 0, height = GAP;
        for (const auto& row : rows_) {
            int w = GAP, h = 0;
            for (const auto& piece : row) w += piece->w + GAP, h = std::max(h, piece->h);
            width = std::max(width, w);
            height += h + GAP;
        }
        rt::SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(sheet.get(), nullptr, 0xFF303030);
        int y = GAP;
        for (const auto& row : rows_) {
            int x = GAP, h = 0;
            for (const auto& piece : row) {
                SDL_Rect at{x, y, piece->w, piece->h};
                SDL_BlitSurface(piece.get(), nullptr, sheet.get(), &at);
                x += piece->w + GAP;
                h = std::max(h, piece->h);
            }
            y += h + GAP;
        }
        if (IMG_SavePNG(sheet.get(), file.string().c_str()) != 0) fail("cannot write " + file.string());
    }

private:
    static constexpr int GAP = 6;
    static rt::SurfacePtr cut(const SDL_Surface& picture, SDL_Rect part) {
        rt::SurfacePtr piece(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_BlitSurface(const_cast<SDL_Surface*>(&picture), &part, piece.get(), nullptr);
        return piece;
    }
    std::vector<std::vector<rt::SurfacePtr>> rows_;
    std::vector<rt::SurfacePtr> row_;
};

// A rectangle of stage points in the pixels of a picture at `scale`.
SDL_Rect pixels(double x, double y, double w, double h, double scale) {
    return {static_cast<int>(x * scale), static_cast<int>(y * scale), static_cast<int>(w * scale),
            static_cast<int>(h * scale)};
}

void runnerAndGauge(const std::filesystem::path& dir, double scale) {
    testsupport::GameFixture::Options options;
    options.scale = scale;
    testsupport::GameFixture fixture(options);
    fixture.startRound();
    game::Game& game = fixture.game();
    game::Character& runner = *game.character;
    std::cout << "runner at rest: centre y " << runner.y() << ", feet at " << runner.getBounds(&game).bottom()
              << " (ground line 400)\n";

    // The runner's corner of the screen, with the ground line.
    const SDL_Rect aroundRunner = pixels(0, 300, 100, 130, scale);
    Sheet poses;
    const struct {
        std::function<void()> pose;
        int frames;
    } clips[] = {{[&] { runner.stopedState(); }, 1}, {[&] { runner.walkingState(); }, 8}, {[&] { runner.jumpingState(); }, 7}};
    for (const auto& clip : clips) {
        clip.pose();
        for (int frame = 0; frame < clip.frames; ++frame) {
            worldtest::shownClip(runner).setCurrentFrame(frame);
            poses.add(*fixture.app().capture(), aroundRunner);
        }
        poses.endRow();
    }
    runner.walkingState();
    poses.save(dir / "runner.png");

    // Each tap of a jump empties the gauge by one level; nothing runs between the pictures.
    const SDL_Rect aroundGauge = pixels(220, 0, 87, 75, scale);
    Sheet gauge;
    gauge.add(*fixture.app().capture(), aroundGauge);
    for (int tap = 1; tap <= 4; ++tap) {
        fixture.tapPlay();
        gauge.add(*fixture.app().capture(), aroundGauge);
    }
    gauge.save(dir / "gauge.png");
}

void scenery(const std::filesystem::path& dir, double scale) {
    testsupport::Headless::Options options;
    options.scale = scale;
    options.seed = 5;
    gputest::EngineScene world(options);
    auto background = std::make_shared<game::Background>();
    auto ground = std::make_shared<game::Ground>();
    world.root->addChild(background);
    world.root->addChild(ground);
    physic::Gravity gravity(1, 7);
    game::Obstacle spawner(*world.root, gravity);
    spawner.start();

    // Spawned as in play; the first of each kind is moved into view at its spawn height, the
    // others out of it, so the next insertion removes them.
    std::map<std::string, std::shared_ptr<game::ObstacleControl>> kinds;
    for (int tick = 0; tick < 400 && kinds.size() < 7; ++tick) {
        world.app.advance(spawner.delay());
        const auto& newest = game::Obstacle::obstacleList.back();
        if (!kinds.emplace(worldtest::kindOf(*newest), newest).second) newest->setX(-1000);
    }
    if (kinds.size() < 7) fail("not every kind came");
    const std::vector<std::string> screens[] = {{"Tree1", "Tree2", "Tree3", "WoodBox"}, {"Tree4", "PipeBottom", "WoodBoxBig"}};
    Sheet sheet;
    double scroll = 0;
    for (const auto& shown : screens) {
        for (auto& [kind, obstacle] : kinds) obstacle->setX(-1000);
        double x = 8;
        for (const auto& kind : shown) {
            game::ObstacleControl& obstacle = *kinds.at(kind);
            obstacle.setX(x);
            std::cout << kind << " at y " << obstacle.y() << ", foot at " << obstacle.y() + obstacle.height() << '\n';
            x += obstacle.width() + 8;
        }
        // Another part of the strips on each screen.
        background->setX(-scroll / 2);
        ground->setX(-scroll);
        scroll += 200;
        sheet.add(*world.app.capture(), pixels(0, 0, 307, 512, scale));
    }
    sheet.save(dir / "scenery.png");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) fail("usage: world_gallery DIR [SCALE]");
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const double scale = argc > 2 ? std::atof(argv[2]) : 2;
    runnerAndGauge(dir, scale);
    scenery(dir, scale);
    std::cout << "world_gallery: runner.png, gauge.png and scenery.png in " << dir.string() << '\n';
}
