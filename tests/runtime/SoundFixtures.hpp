#pragma once

#include "runtime/Runtime.hpp"
#include "support/TempDir.hpp"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace soundtest {

constexpr int RATE = 44100;

inline int framesOf(double ms) { return static_cast<int>(ms * RATE / 1000); }

// A 44.1 kHz 16-bit stereo WAV file whose frame i holds sample(i) on both sides (silence
// when no sample is given).
inline std::string wavFile(int frames, const std::function<std::int16_t(int)>& sample = {}) {
    std::string out;
    auto u32 = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 4;
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(2);
    u32(RATE);
    u32(RATE * 4);
    u16(4);
    u16(16);
    out += "data";
    u32(bytes);
    for (int i = 0; i < frames; ++i) {
        const auto s = static_cast<std::uint16_t>(sample ? sample(i) : 0);
        u16(s);
        u16(s);
    }
    return out;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// A headless runtime with the sound output asked for, on the SDL audio driver named (SDL's
// "dummy" plays in real time to nowhere), its directories in a temporary folder.
class SoundRuntime {
public:
    SoundRuntime(rt::SoundOutput output, const std::string& driver) : driver_("SDL_AUDIODRIVER", driver) {
        rt::RuntimeOptions o;
        o.headless = true;
        o.sound = output;
        o.directories.application = QUILL_TEST_APP_DIR;
        o.directories.user = (home_ / "home").string();
        o.directories.storage = (home_ / "storage").string();
        o.directories.cache = (home_ / "cache").string();
        runtime_ = std::make_unique<rt::Runtime>(o);
    }

    rt::Runtime& runtime() { return *runtime_; }
    const testsupport::TempDir& home() const { return home_; }
    // Closes the runtime and its audio device.
    void close() { runtime_.reset(); }

private:
    ScopedEnv driver_;
    testsupport::TempDir home_;
    std::unique_ptr<rt::Runtime> runtime_;
};

} // namespace soundtest
