#include "CommandLine.hpp"

#include "Main.hpp"
#include "activities/AutoPlayer.hpp"
#include "activities/Game.hpp"
#include "core/ScoreTemp.hpp"
#include "extension/GameServices.hpp"
#include "extension/GameServicesFactory.hpp"
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// The one-line summary of a headless run, as key=value pairs.
void printSummary(rt::Runtime& runtime, game::Main& main) {
    const game::Game* game = main.game();
    std::printf("frames=%llu rounds=%llu score=%d best=%d screen=%s\n",
                static_cast<unsigned long long>(runtime.frameCount()),
                static_cast<unsigned long long>(game ? game->roundsStarted() : 0), game ? game->score() : 0,
                game::ScoreTemp::BEST_SCORE, game ? game->currentScreen.c_str() : "none");
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "quillmarsh";
    try {
        const app::CommandLine cl = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.help) {
            std::fputs(app::CommandLine::usage(program).c_str(), stdout);
            return 0;
        }
        rt::Runtime runtime(cl.runtime);
        ext::GameServices::install([backend = cl.services] { return ext::makeGameServices(backend); });
        auto main = std::make_shared<game::Main>();
        runtime.stage().addChild(main);
        std::unique_ptr<game::AutoPlayer> player;
        if (cl.autoplay) player = std::make_unique<game::AutoPlayer>(main->displayFramework());
        if (runtime.headless()) {
            runtime.runFrames(cl.frames);
        } else {
            runtime.run();
        }
        if (!cl.screenshot.empty()) runtime.saveScreenshot(cl.screenshot);
        if (runtime.headless()) printSummary(runtime, *main);
        player.reset();
        runtime.stage().removeChild(main.get());
        main.reset();
        ext::GameServices::uninstall();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 1;
    }
}
