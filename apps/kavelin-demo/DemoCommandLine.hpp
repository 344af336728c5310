#pragma once

#include "DemoApplication.hpp"

#include "runtime/RuntimeOptions.hpp"

#include <optional>
#include <string>
#include <vector>

namespace demo {

// What the demo executable was asked to do.
struct DemoCommandLine {
    rt::RuntimeOptions runtime;
    DemoOptions demo;
    bool help = false;
    int frames = 300;        // frames of a headless run, 10 s at 30 frames a second
    std::string script;      // timed taps and keys (DemoScript), when set
    std::string screenshot;  // a PNG of the last frame, when set
    // The server of the modules, updates and web site ("https://host:port"); without one the
    // project's own is started in the process.
    std::optional<std::string> server;

    // Throws rt::Error with a message for the user on an unknown flag or a bad value.
    static DemoCommandLine parse(const std::vector<std::string>& args);
    static std::string usage(const std::string& program);
};

} // namespace demo
