#pragma once

#include <chrono>

namespace rt {
class Runtime;
}

namespace demo {

// The frames of a headless run on the manual clock. After each frame the transfers from a
// server that are under way are waited for in real time (up to PATIENCE each), so that on the
// run's clock they take no time: a run of a script goes the same on a fast machine and on a
// loaded one.
class HeadlessRun {
public:
    static constexpr std::chrono::milliseconds PATIENCE{15'000};

    explicit HeadlessRun(rt::Runtime& runtime) : runtime_(runtime) {}

    // Runs `frames` frames, fewer when the application asks to exit.
    void run(int frames);
    // One frame, then the answers of the transfers under way.
    void frame();

private:
    void settle();

    rt::Runtime& runtime_;
};

} // namespace demo
