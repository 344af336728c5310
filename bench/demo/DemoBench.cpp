// The framework's demo:
// - StartUpToInit: from nothing to ON_INIT_APP in one process, headless, without the
//   introduction, with the UI library's module and the project's server started beforehand;
// - MainScreenFrame: one frame of the icon screen with the console and the device-state panel
//   shown, on a 480 by 800 touch phone, drawn by the software renderer; "DrawnAgain" drops the
//   picture before each frame, so that every frame draws all of it;
// - PeakMemory: the executable's peak resident memory over ten minutes of its tour of every
//   service played again and again (18,000 frames at 30 a second), in MB of 10^6 bytes.
#include "DemoApplication.hpp"
#include "DemoServer.hpp"
#include "process/GameProcess.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PHONE_WIDTH = 480;
constexpr int PHONE_HEIGHT = 800;
// One pass of the tour and the wait after it, in ms; ten minutes hold 25 of them.
constexpr long TOUR_PERIOD_MS = 24'000;
constexpr long TOURS = 25;
constexpr int TEN_MINUTES_OF_FRAMES = 18'000;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

rt::RuntimeOptions headlessIn(const testsupport::TempDir& home) {
    rt::RuntimeOptions options = testsupport::Headless::optionsIn(home.path());
    options.directories.application = QUILL_DEMO_APP_DIR;
    return options;
}

demo::DemoOptions withoutIntroduction(std::string server) {
    demo::DemoOptions options;
    options.introduction = false;
    options.server = std::move(server);
    return options;
}

// Loop turns until the demo has started; false after 10 s.
bool started(rt::Runtime& runtime, const demo::DemoApplication& app) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!app.greeting()) {
        if (Clock::now() > deadline) return false;
        runtime.turn();
    }
    return true;
}

void StartUpToInit(benchmark::State& state) {
    const testsupport::TempDir certificates;
    const demo::DemoServer server = demo::DemoServer::started(certificates.path(), 0);
    for (auto _ : state) {
        const testsupport::TempDir home;
        rt::RuntimeOptions options = headlessIn(home);
        options.http.trustedCaFile = server.authorityFile().string();
        const auto start = Clock::now();
        rt::Runtime runtime(options);
        demo::DemoApplication app(runtime.stage(), withoutIntroduction(server.origin()));
        if (!started(runtime, app) || !app.container()->alerts().libraryForms()) {
            state.SkipWithError("the demo did not start with the UI library");
            break;
        }
        state.SetIterationTime(seconds(Clock::now() - start));
    }
}

void measureFrames(benchmark::State& state, bool redrawn) {
    const testsupport::TempDir home;
    rt::RuntimeOptions options = headlessIn(home);
    options.device = rt::DeviceProfile{PHONE_WIDTH, PHONE_HEIGHT, true, ""};
    rt::Runtime runtime(options);
    runtime.resizeStage(PHONE_WIDTH, PHONE_HEIGHT);
    demo::DemoApplication app(runtime.stage(), withoutIntroduction(""));
    if (!started(runtime, app)) {
        state.SkipWithError("the demo did not start");
        return;
    }
    app.container()->enableConsole();
    app.container()->print("The console, over the icons");
    app.container()->enableDeviceState();
    runtime.runFrames(3);
    for (auto _ : state) {
        if (redrawn) runtime.pictureLost();
        const auto start = Clock::now();
        runtime.runFrames(1);
        state.SetIterationTime(seconds(Clock::now() - start));
    }
}

void MainScreenFrame(benchmark::State& state) { measureFrames(state, false); }
void MainScreenFrameDrawnAgain(benchmark::State& state) { measureFrames(state, true); }

// The tour's steps again every TOUR_PERIOD_MS, as many times as ten minutes hold.
std::string tenMinutesOfTours() {
    std::ifstream in(QUILL_DEMO_TOUR);
    std::ostringstream tours;
    std::string line;
    std::vector<std::string> steps;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() != '#') steps.push_back(line);
    }
    for (long pass = 0; pass < TOURS; ++pass) {
        for (const std::string& step : steps) {
            const auto blank = step.find(' ');
            tours << std::stol(step.substr(0, blank)) + pass * TOUR_PERIOD_MS << step.substr(blank) << '\n';
        }
    }
    return tours.str();
}

void PeakMemory(benchmark::State& state) {
    const testsupport::TempDir folder;
    const std::filesystem::path script = folder / "tours.script";
    std::ofstream(script) << tenMinutesOfTours();
    const bench::GameProcess demo(
        {"--no-intro", "--frames", std::to_string(TEN_MINUTES_OF_FRAMES), "--script", script.string()});
    long peak = 0;
    for (auto _ : state) {
        const auto result = demo.run(false);
        if (result.exitStatus != 0 || result.output.find("frames=18000 ") == std::string::npos ||
            result.output.find(" script=done") == std::string::npos) {
            state.SkipWithError(("the ten minutes did not run to their end: " + result.output).c_str());
            break;
        }
        // Every pass went its whole way: its guide closed and its update applied.
        const std::string passes = std::to_string(TOURS);
        if (result.output.find(" tutorialsClosed=" + passes + " ") == std::string::npos ||
            result.output.find(" applies=" + passes + " applied=done ") == std::string::npos) {
            state.SkipWithError(("a pass of the tour went astray: " + result.output).c_str());
            break;
        }
        peak = std::max(peak, result.peakResidentKiB);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peak) * 1024 / 1e6;
}

BENCHMARK(StartUpToInit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(MainScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(MainScreenFrameDrawnAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace
