#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
}

namespace demo {

// Timed input for a run, as a user would give it. One step a line, its time in milliseconds
// from the start of the run first; blank lines and lines starting with # are skipped:
//   1500 tap 120 200      a press and a release at a stage point (a finger on a touch screen)
//   2000 key Return       a key pressed and released (SDL's key names: Return, Space, A, F1...)
//   2500 type Ada         text typed (the rest of the line)
// Steps run in the order of their times; steps of one time in the order written.
class DemoScript {
public:
    struct Step {
        enum class Kind { TAP, KEY, TYPE };
        double atMs = 0;
        Kind kind = Kind::TAP;
        double x = 0;
        double y = 0;
        int keyCode = 0;
        std::string text;
    };

    // Throws rt::Error naming the line and what is wrong with it.
    static DemoScript parse(std::string_view script);
    // parse() of a file's content; rt::IOError when it cannot be read.
    static DemoScript load(const std::filesystem::path& file);

    // Runs the steps that are due at the runtime's time and not yet run.
    void play(rt::Runtime& runtime);
    bool finished() const { return next_ == steps_.size(); }
    const std::vector<Step>& steps() const { return steps_; }
    // When the last step is due; 0 for an empty script.
    double lastMs() const { return steps_.empty() ? 0 : steps_.back().atMs; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

} // namespace demo
