// Writes the three screens of a played round for a person to look at: screens_gallery DIR [SCALE].
// Not a test: it asserts nothing; the widget and toggle tests check the layout by pixels.
// main.png (title, tap hint, score and start buttons, sound toggle), game.png (score, gauge and
// its caption, pause toggle, the +100 notice), over.png (heading, score board, menu and restart
// over the grey snapshot), screens.png with the three side by side, and the toggles' other
// images in main-muted.png and game-paused.png.
#include "Character.hpp"
#include "activities/Game.hpp"
#include "elements/PlayPause.hpp"
#include "elements/SoundControl.hpp"
#include "elements/More100.hpp"
#include "elements/TapAlert.hpp"
#include "physic/body/RigidBody.hpp"
#include "support/GameFixture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using game::Game;

// The first child of the game's display of that class, or null.
template <class Widget>
Widget* onDisplay(Game& game) {
    for (int i = 0; i < game.numChildren(); ++i) {
        if (auto* widget = dynamic_cast<Widget*>(game.getChildAt(i).get())) return widget;
    }
    return nullptr;
}

void fail(const std::string& what) {
    std::cerr << "screens_gallery: " << what << '\n';
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) fail("usage: screens_gallery DIR [SCALE]");
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    testsupport::GameFixture::Options options;
    options.scale = argc > 2 ? std::atof(argv[2]) : 1;
    options.bestScoreFile = "1234";
    testsupport::GameFixture fixture(options);
    Game& game = fixture.game();
    std::vector<rt::SurfacePtr> shots;
    auto shoot = [&](const char* name) {
        shots.push_back(fixture.app().capture());
        IMG_SavePNG(shots.back().get(), (dir / name).string().c_str());
    };

    // The tap hint blinks by opacity: shown while opaque.
    if (!fixture.framesUntil([&] { return onDisplay<game::TapAlert>(game)->alpha() == 1; }, 120)) fail("no tap hint");
    shoot("main.png");
    fixture.tap(*game.soundControl);
    fixture.app().screenshot(dir / "main-muted.png");
    fixture.tap(*game.soundControl);

    // Pushes at each top of the flight until the runner leaves the top of the screen, then the
    // notice blinking in its shown phase while the runner is back in sight.
    fixture.startRound();
    const bool bonus = fixture.framesUntil([&] {
        if (onDisplay<game::More100>(game)) return true;
        if (game.runnerBody().gForce() >= 0) fixture.tapPlay();
        return false;
    }, 600);
    if (!bonus) fail("no sky bonus");
    const bool inSight = fixture.framesUntil([&] {
        auto* notice = onDisplay<game::More100>(game);
        return notice && notice->visible() && game.character->y() > 200;
    }, 120);
    if (!inSight) fail("the notice went before the runner came back");
    shoot("game.png");
    fixture.tap(*game.playPause);
    fixture.app().screenshot(dir / "game-paused.png");
    fixture.tap(*game.playPause);

    if (!fixture.framesUntil([&] { return game.currentScreen == Game::OVER_SCREEN; }, 6000)) fail("no loss");
    fixture.frames(1);
    shoot("over.png");

    const int w = shots[0]->w, h = shots[0]->h, gap = 8;
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, 3 * w + 2 * gap, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(all, nullptr, 0xFF000000);
    for (int i = 0; i < 3; ++i) {
        SDL_Rect at{i * (w + gap), 0, w, h};
        SDL_BlitSurface(shots[i].get(), nullptr, all, &at);
    }
    IMG_SavePNG(all, (dir / "screens.png").string().c_str());
    SDL_FreeSurface(all);
    std::cout << "score " << game.score() << ", pictures in " << dir.string() << '\n';
}
