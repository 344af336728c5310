#pragma once

#include "runtime/DeviceProfile.hpp"
#include "runtime/Directories.hpp"
#include "runtime/HttpSettings.hpp"

#include <cstdint>
#include <optional>

namespace rt {

// Where sounds play.
enum class SoundOutput {
    AUTOMATIC, // silent when headless, the audio device otherwise
    SILENT,    // nowhere, keeping time on the runtime's clock
    DEVICE,    // the audio device through SDL_mixer; silent when none can be opened
};

struct RuntimeOptions {
    // No window: a manual clock and an offscreen picture drawn in software.
    bool headless = false;
    // The random source's seed; from the time when absent.
    std::optional<std::uint64_t> seed;
    // The window's (or offscreen picture's) size is the design size times this.
    double scale = 1;
    Directories::Overrides directories;
    SoundOutput sound = SoundOutput::AUTOMATIC;
    // Headless runs may skip drawing their frames; capture() and screenshots still draw.
    bool drawFrames = true;
    HttpSettings http;
    // Headless only: the device the run stands for; without one, this machine with no touch
    // screen and a screen the size of the picture.
    std::optional<DeviceProfile> device;
    // Opens the game controllers attached, and those that come later, and hears their events
    // (also those put in SDL's queue by hand). A window always does.
    bool gameControllers = false;
};

} // namespace rt
