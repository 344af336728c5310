/*
 * Runs the demo from its command line, with the script played from a frame listener. A headless
 * run steps a limited number of frames and prints a summary, while a windowed one hands control to
 * the runtime. Errors thrown on the way reach runProgram(), which sets the exit status.
 */
#include "DemoApplication.hpp"
#include "DemoCommandLine.hpp"
#include "DemoScript.hpp"
#include "ProgramRun.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "kavelin-demo";
    return app::runProgram(program, [&] {
        const demo::DemoCommandLine cl = demo::DemoCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.help) {
            std::fputs(demo::DemoCommandLine::usage(program).c_str(), stdout);
            return 0;
        }
        // Loaded before the runtime starts, so a bad script fails before any window opens.
        demo::DemoScript script = cl.script.empty() ? demo::DemoScript{} : demo::DemoScript::load(cl.script);
        rt::Runtime runtime(cl.runtime);
        std::string summary;
        {
            // The block destroys the demo and then this scope while the runtime still exists; the
            // summary is kept outside it.
            rt::Scope scope;
            runtime.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { script.play(runtime); }, scope);
            demo::DemoApplication demo(runtime.stage(), cl.demo);
            if (runtime.headless()) {
                // Frames run one by one so that a request to exit is seen before the next.
                for (int i = 0; i < cl.frames && !runtime.application().exitRequested(); ++i) runtime.runFrames(1);
            } else {
                runtime.run();
            }
            if (!cl.screenshot.empty()) runtime.saveScreenshot(cl.screenshot);
            summary = "frames=" + std::to_string(runtime.frameCount()) + " " + demo.summary() +
                      " script=" + (script.finished() ? "done" : "unfinished");
        }
        if (runtime.headless()) std::printf("%s\n", summary.c_str());
        return 0;
    });
}
