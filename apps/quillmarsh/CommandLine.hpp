#pragma once

#include "runtime/RuntimeOptions.hpp"

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game executable was asked to do.
struct CommandLine {
    rt::RuntimeOptions runtime;
    bool help = false;
    int frames = 600;         // frames of a headless run
    std::string screenshot;   // a PNG of the last frame, when set
    bool autoplay = false;    // the automatic player plays
    std::string services = "local";
    bool verbose = false;     // write the debug lines too (--verbose, or RT_VERBOSE set and not 0)

    // Throws rt::Error with a message for the user on an unknown flag or a bad value.
    static CommandLine parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& program);
};

} // namespace app
