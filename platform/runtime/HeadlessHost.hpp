#pragma once

#include "runtime/DeviceProfile.hpp"
#include "runtime/Host.hpp"
#include "runtime/SdlInput.hpp"

#include <optional>

struct SDL_Surface;

namespace rt {

class PostQueue;

// An offscreen picture drawn by SDL's software renderer, without a window: its input is what
// is put on SDL's event queue (by tests), at one window point a pixel. Its wait ends as soon as
// work is posted to the runtime, from any thread. Without a device profile its screen is the
// picture and it has no touch screen.
class HeadlessHost final : public Host {
public:
    HeadlessHost(int width, int height, PostQueue& posted, std::optional<DeviceProfile> device);
    ~HeadlessHost() override;

    SDL_Renderer* renderer() override { return renderer_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int screenWidth() const override { return device_ ? device_->screenWidth : width_; }
    int screenHeight() const override { return device_ ? device_->screenHeight : height_; }
    bool touchscreen() const override { return device_ && device_->touchscreen; }
    void pollEvents(Runtime& runtime) override;
    // `timeout` is real time: the headless clock moves only when told to.
    void wait(Micros timeout) override;
    void present() override {}
    const SDL_Surface* presentedPicture() const override { return surface_; }
    void resize(int width, int height) override;
    bool replacesRendererOnResize() const override { return true; }
    void setFullScreen(bool) override {}

private:
    void create(int width, int height);
    void destroy();

    PostQueue& posted_;
    std::optional<DeviceProfile> device_;
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlInput input_;
};

} // namespace rt
