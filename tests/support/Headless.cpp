/*
 * Builds a runtime without a window and turns plain calls into pointer and key reports for it. The
 * options start from optionsIn(), and the caller's are laid over them before the runtime is made
 * from the result.
 */
#include "support/Headless.hpp"

#include "runtime/KeyboardEvent.hpp"

namespace testsupport {

Headless::Headless() : Headless(Options{}) {}

rt::RuntimeOptions Headless::optionsIn(const std::filesystem::path& home) {
    rt::RuntimeOptions o;
    o.headless = true;
    o.directories.application = QUILL_TEST_APP_DIR;
    o.directories.user = (home / "home").string();
    o.directories.storage = (home / "storage").string();
    o.directories.cache = (home / "cache").string();
    return o;
}

Headless::Headless(const Options& options) {
    // home_ is declared before runtime_, so the folder exists when its path is needed here and is
    // destroyed only after the runtime.
    rt::RuntimeOptions o = optionsIn(home_.path());
    o.seed = options.seed;
    o.scale = options.scale;
    o.drawFrames = options.drawFrames;
    o.http = options.http;
    o.device = options.device;
    o.gameControllers = options.gameControllers;
    // An empty path keeps the directory that optionsIn() chose.
    if (!options.applicationDirectory.empty()) o.directories.application = options.applicationDirectory.string();
    if (!options.cacheDirectory.empty()) o.directories.cache = options.cacheDirectory.string();
    runtime_ = std::make_unique<rt::Runtime>(o);
}

void Headless::press(double x, double y, int id) { runtime_->pointer({id, rt::PointerPhase::DOWN, x, y}); }
void Headless::move(double x, double y, int id) { runtime_->pointer({id, rt::PointerPhase::MOVE, x, y}); }
void Headless::release(double x, double y, int id) { runtime_->pointer({id, rt::PointerPhase::UP, x, y}); }
// Takes no id: a hover is reported for pointer 0, the one press() uses by default.
void Headless::hover(double x, double y) { runtime_->pointer({0, rt::PointerPhase::HOVER, x, y}); }

void Headless::tap(double x, double y, int id) {
    press(x, y, id);
    release(x, y, id);
}

void Headless::key(int keyCode, rt::KeyModifiers modifiers) {
    runtime_->key(rt::KeyboardEvent::KEY_DOWN, keyCode, false, modifiers);
    runtime_->key(rt::KeyboardEvent::KEY_UP, keyCode, false, modifiers);
}

} // namespace testsupport
