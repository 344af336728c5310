#pragma once

#include <string>

namespace rt {

class Host;

// What the device offers the application: its operating system's description, touch support
// and the screen's size in pixels. A headless run reports the device profile it was given.
class Capabilities {
public:
    Capabilities(std::string os, const Host& host) : os_(std::move(os)), host_(host) {}

    // The kernel's name and release, "Linux 6.1.0-13-amd64"; a profile may name another system.
    const std::string& os() const { return os_; }
    bool supportsTouchEvents() const;
    int screenResolutionX() const;
    int screenResolutionY() const;

    // This machine's description, as uname gives it.
    static std::string systemDescription();

private:
    std::string os_;
    const Host& host_;
};

} // namespace rt
