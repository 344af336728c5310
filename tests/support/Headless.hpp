#pragma once

#include "runtime/Runtime.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// A headless runtime for tests: manual clock, offscreen software picture, and every directory
// redirected into a temporary folder (the application directory is the game's assets unless
// given). Pointer coordinates are stage pixels, which are design points at scale 1.
class Headless {
public:
    struct Options {
        std::filesystem::path applicationDirectory; // default: the game's assets
        std::uint64_t seed = 1;
        double scale = 1;
        // Off: frames are not drawn (captures and screenshots still are), as a headless run of the game.
        bool drawFrames = true;
        // The cache directory; default: one in the temporary folder, gone with it.
        std::filesystem::path cacheDirectory{};
        // Remote transfers: time-outs, body cap, the extra trusted CA file.
        rt::HttpSettings http{};
        // The device the run stands for; default: no touch screen, a screen the picture's size.
        std::optional<rt::DeviceProfile> device{};
        // Opens game controllers through SDL, as a window does (virtual ones in tests).
        bool gameControllers = false;
    };

    Headless();
    explicit Headless(const Options& options);

    // A headless runtime's options with the game's assets and every other directory under
    // `home`, for runtimes made outside this fixture (in child processes).
    static rt::RuntimeOptions optionsIn(const std::filesystem::path& home);

    rt::Runtime& runtime() { return *runtime_; }
    rt::Stage& stage() { return runtime_->stage(); }
    const TempDir& home() const { return home_; }
    std::filesystem::path cacheDirectory() const { return runtime_->directories().cache; }
    std::filesystem::path storageDirectory() const { return runtime_->directories().storage; }

    void turn() { runtime_->turn(); }
    void advance(double ms) { runtime_->advance(ms); }
    void runFrames(int count) { runtime_->runFrames(count); }

    void press(double x, double y, int id = 0);
    void move(double x, double y, int id = 0);
    void release(double x, double y, int id = 0);
    void hover(double x, double y);
    // The wheel turned `steps` over a stage point (positive: away from the user).
    void wheel(double x, double y, double steps) { runtime_->wheel(x, y, steps); }
    // A press and a release at one point, within one loop turn.
    void tap(double x, double y, int id = 0);
    // A key pressed and released (an SDL keycode).
    void key(int keyCode, rt::KeyModifiers modifiers = {});
    // Text typed, as the window's text input brings it (UTF-8).
    void type(std::string_view text) { runtime_->textInput(text); }

    rt::SurfacePtr capture() { return runtime_->capture(); }
    void screenshot(const std::filesystem::path& file) { runtime_->saveScreenshot(file.string()); }

private:
    TempDir home_;
    std::unique_ptr<rt::Runtime> runtime_;
};

} // namespace testsupport
