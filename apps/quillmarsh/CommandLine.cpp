#include "CommandLine.hpp"

#include "FlagList.hpp"

#include "extension/GameServicesFactory.hpp"
#include "runtime/Error.hpp"

#include <algorithm>

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace app {

namespace {

// Converts the whole text to a T between low and high, both included. Callers name T themselves,
// so that bounds written as plain ints, such as the 0 for a 64-bit seed, convert to it instead of
// clashing in deduction.
template <class T>
T number(const std::string& flag, const std::string& text, T low, T high) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written so that a value that is not a number (nan) fails it too.
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) {
        // The stream prints the bounds of either kind of number: --scale 9 gives '--scale needs a
        // number from 0.25 to 8, not "9"'.
        std::ostringstream message;
        message << flag << " needs a number from " << low << " to " << high << ", not \"" << text << "\"";
        throw rt::Error(message.str());
    }
    return value;
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine cl;
    // A headless run draws only what it is asked to show; --draw makes it draw every frame.
    cl.runtime.drawFrames = false;
    const char* verbose = std::getenv("RT_VERBOSE");
    // Unset, empty and "0" all leave it off. The tests run from left to right, so a null pointer
    // is not read.
    cl.verbose = verbose && *verbose && std::string_view(verbose) != "0";
    FlagList flags(args);
    while (flags.next()) {
        // Refers to the element of args, so it keeps naming the flag in the messages below after
        // value() has moved the list on.
        const std::string& flag = flags.flag();
        const auto value = [&]() -> const std::string& { return flags.value(); };
        // Nothing is left to do here, as directory() has taken the flag and its value.
        if (flags.directory(cl.runtime.directories)) {
        } else if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--headless") {
            cl.runtime.headless = true;
        } else if (flag == "--verbose") {
            cl.verbose = true;
        } else if (flag == "--draw") {
            cl.runtime.drawFrames = true;
        } else if (flag == "--frames") {
            cl.frames = number<int>(flag, value(), 0, 100000000);
        } else if (flag == "--seed") {
            // from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of
            // wrapping round to a huge seed.
            cl.runtime.seed = number<std::uint64_t>(flag, value(), 0, UINT64_MAX);
        } else if (flag == "--autoplay") {
            cl.autoplay = true;
        } else if (flag == "--services") {
            cl.services = value();
            // Looked up in the list of backends now, so that a misspelt name fails during parsing
            // and not when the services are made.
            if (std::find(ext::BACKENDS.begin(), ext::BACKENDS.end(), cl.services) == ext::BACKENDS.end()) {
                throw rt::Error("--services needs local or off, not \"" + cl.services + "\"");
            }
        } else if (flag == "--screenshot") {
            cl.screenshot = value();
        } else if (flag == "--scale") {
            cl.runtime.scale = number<double>(flag, value(), 0.25, 8);
        } else if (flag == "--device") {
            cl.runtime.device = rt::DeviceProfile::parse(value());
        } else {
            flags.unknown();
        }
    }
    return cl;
}

std::string CommandLine::usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --help              show this help\n"
           "  --headless          run without a window, on a manual clock, drawing offscreen\n"
           "  --frames N          frames to run headless (default 600, 10 s of play)\n"
           "  --draw              draw every headless frame, as a window would (slower)\n"
           "  --seed N            seed of the random source (default: from the time)\n"
           "  --autoplay          let the automatic player play\n"
           "  --services NAME     game services: local (a profile on this device, the default) or off\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --scale F           window size as a multiple of the design size (default 1)\n"
           "  --device SPEC       headless: the device to stand for, WIDTHxHEIGHT[,touch][,os=DESCRIPTION]\n"
           + FlagList::DIRECTORY_USAGE +
           "  --verbose           also write the developers' debug lines to standard error (or RT_VERBOSE=1)\n"
           "Controls: tap or click to jump; Space, Up or a game controller's south button (A) does the same\n"
           "(on the main screen it starts a round, on the game-over screen it restarts); P, Escape or the\n"
           "controller's Start pauses and resumes during play; M or the controller's Back mutes on the main\n"
           "screen; F11 toggles full screen. Controllers plugged in while the game runs work at once.\n"
           "Exit status: 0 done, 1 failed (the reason on standard error), 3 no display (try --headless),\n"
           "130 or 143 a headless run stopped by SIGINT or SIGTERM.\n";
}

} // namespace app
