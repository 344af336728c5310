#include "CommandLine.hpp"
#include "ProgramRun.hpp"
#include "StopSignals.hpp"

#include "Main.hpp"
#include "activities/AutoPlayer.hpp"
#include "activities/Game.hpp"
#include "core/ScoreTemp.hpp"
#include "extension/GameServices.hpp"
#include "extension/GameServicesFactory.hpp"
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A run ended by a signal ends as the shell reports one: 128 and the signal.
constexpr int SIGNALLED = 128;

// Fails now rather than after the whole run when the screenshot could not be written.
void requireWritable(const std::string& path) {
    const bool existed = std::filesystem::exists(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw rt::IOError("cannot write the screenshot " + path + ": " +
                          std::error_code(errno, std::generic_category()).message());
    }
    ::close(fd);
    if (!existed) std::filesystem::remove(path);
}

// Headless frames until `count` have run, the application exits, or a stop signal comes.
void runHeadless(rt::Runtime& runtime, int count) {
    for (int i = 0; i < count && !runtime.application().exitRequested() && !app::StopSignals::received(); ++i) {
        runtime.runFrames(1);
    }
}

// The one-line summary of a headless run, as key=value pairs.
void printSummary(rt::Runtime& runtime, game::Main& main) {
    const game::Game* game = main.game();
    std::printf("frames=%llu rounds=%llu score=%d best=%d screen=%s\n",
                static_cast<unsigned long long>(runtime.frameCount()),
                static_cast<unsigned long long>(game ? game->roundsStarted() : 0), game ? game->score() : 0,
                game::ScoreTemp::BEST_SCORE, game ? game->currentScreen.c_str() : "none");
    // A caller reading the line sees it now, not when the runtime has finished closing.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "quillmarsh";
    return app::runProgram(program, [&] {
        const app::CommandLine cl = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.help) {
            std::fputs(app::CommandLine::usage(program).c_str(), stdout);
            return 0;
        }
        rt::setDebugLog(cl.verbose);
        if (!cl.screenshot.empty()) requireWritable(cl.screenshot);
        // Before the runtime starts, so that the display's own handlers stay out.
        std::optional<app::StopSignals> stopSignals;
        if (cl.runtime.headless) stopSignals.emplace();
        rt::Runtime runtime(cl.runtime);
        ext::GameServices::install([backend = cl.services] { return ext::makeGameServices(backend); });
        auto main = std::make_shared<game::Main>();
        runtime.stage().addChild(main);
        std::unique_ptr<game::AutoPlayer> player;
        if (cl.autoplay) player = std::make_unique<game::AutoPlayer>(main->displayFramework());
        if (runtime.headless()) {
            runHeadless(runtime, cl.frames);
        } else {
            runtime.run();
        }
        const std::string failure = runtime.application().failure();
        const int signal = app::StopSignals::received();
        if (!cl.screenshot.empty() && failure.empty() && signal == 0) runtime.saveScreenshot(cl.screenshot);
        if (runtime.headless() && failure.empty()) printSummary(runtime, *main);
        player.reset();
        runtime.stage().removeChild(main.get());
        main.reset();
        ext::GameServices::uninstall();
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), failure.c_str());
            if (!runtime.headless()) {
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, runtime.descriptor().name.c_str(), failure.c_str(), nullptr);
            }
            return 1;
        }
        return signal == 0 ? 0 : SIGNALLED + signal;
    });
}
