#include "AssetServer.hpp"
#include "DemoApplication.hpp"
#include "DemoCommandLine.hpp"
#include "DemoScript.hpp"
#include "DemoServer.hpp"
#include "HeadlessRun.hpp"
#include "ProgramRun.hpp"
#include "ServerProbe.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exit status of a run that went on without its server.
constexpr int WITHOUT_SERVER = 2;

// The project's server started here (its certificate kept in the cache folder given, or the
// server's own), or the one named; nothing when the project's cannot start.
std::optional<demo::DemoServer> server(const demo::DemoCommandLine& cl, const std::string& program) {
    if (cl.server) return demo::DemoServer::named(*cl.server);
    try {
        const std::string& cache = cl.runtime.directories.cache;
        return demo::DemoServer::started(
            cache.empty() ? assetserver::AssetServer::defaultCertificates() : std::filesystem::path(cache) / "server-certificates",
            assetserver::AssetServer::DEFAULT_PORT);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: cannot start the project's server (%s); the demo runs without its modules, update "
                     "packages and web site\n", program.c_str(), e.what());
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "kavelin-demo";
    return app::runProgram(program, [&] {
        demo::DemoCommandLine cl = demo::DemoCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.help) {
            std::fputs(demo::DemoCommandLine::usage(program).c_str(), stdout);
            return 0;
        }
        demo::DemoScript script = cl.script.empty() ? demo::DemoScript{} : demo::DemoScript::load(cl.script);
        const std::optional<demo::DemoServer> served = server(cl, program);
        if (served && served->inProcess()) cl.runtime.http.trustedCaFile = served->authorityFile().string();
        cl.demo.server = served ? served->origin() : "";
        rt::Runtime runtime(cl.runtime);
        // A phone shows the application across its whole screen.
        if (cl.runtime.device) runtime.resizeStage(cl.runtime.device->screenWidth, cl.runtime.device->screenHeight);
        std::string summary;
        bool withoutServer = true;
        {
            rt::Scope scope;
            runtime.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { script.play(runtime); }, scope);
            std::optional<demo::ServerProbe> probe;
            if (served) {
                probe.emplace(served->origin(), [&](const std::string& cause) {
                    std::fprintf(stderr, "%s: the server %s cannot be reached (%s); the demo runs without its "
                                 "modules, update packages and web site\n",
                                 program.c_str(), served->origin().c_str(), cause.c_str());
                });
            }
            demo::DemoApplication demo(runtime.stage(), cl.demo);
            if (runtime.headless()) {
                demo::HeadlessRun(runtime).run(cl.frames);
            } else {
                runtime.run();
            }
            if (!cl.screenshot.empty()) runtime.saveScreenshot(cl.screenshot);
            withoutServer = !probe || probe->state() == demo::ServerProbe::State::UNREACHABLE;
            summary = "frames=" + std::to_string(runtime.frameCount()) + " " + demo.summary() +
                      " server=" + (probe ? probe->stateName() : "none") +
                      " script=" + (script.finished() ? "done" : "unfinished");
        }
        if (runtime.headless()) std::printf("%s\n", summary.c_str());
        return withoutServer ? WITHOUT_SERVER : 0;
    });
}
