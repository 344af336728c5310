#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// One run of the game's executable, headless, as a child process with every directory in a
// fresh temporary folder.
class GameProcess {
public:
    using Clock = std::chrono::steady_clock;

    struct Result {
        int exitStatus = -1;
        // What the child printed (its one-line summary).
        std::string output;
        // From the start of the process to the end of its screenshot, when one was asked for.
        Clock::duration toScreenshot{};
        // From the start of the process to its end (the moment this process has reaped it).
        Clock::duration toEnd{};
        // The bytes of the screenshot.
        std::string screenshot;
        // The child's peak resident memory, from the kernel's count (ru_maxrss).
        long peakResidentKiB = 0;
    };

    // `arguments` go after --headless and the directory options.
    explicit GameProcess(std::vector<std::string> arguments);

    // Runs the child to its end. With `screenshot`, the child writes its last frame into a
    // named pipe that this process reads, so the moment the picture is complete is known.
    Result run(bool screenshot) const;

private:
    std::vector<std::string> arguments_;
};

} // namespace bench
