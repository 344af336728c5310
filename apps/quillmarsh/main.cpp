#include "CommandLine.hpp"

#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "quillmarsh";
    try {
        const app::CommandLine cl = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.help) {
            std::fputs(app::CommandLine::usage(program).c_str(), stdout);
            return 0;
        }
        rt::Runtime runtime(cl.runtime);
        if (runtime.headless()) {
            runtime.runFrames(cl.frames);
        } else {
            runtime.run();
        }
        if (!cl.screenshot.empty()) runtime.saveScreenshot(cl.screenshot);
        if (runtime.headless()) std::printf("frames=%llu\n", static_cast<unsigned long long>(runtime.frameCount()));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 1;
    }
}
