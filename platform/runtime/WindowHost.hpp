#pragma once

#include "runtime/Host.hpp"
#include "runtime/SdlInput.hpp"

#include <string>

struct SDL_Window;

namespace rt {

// A resizable desktop window drawn by SDL's GPU renderer with vertical sync. Mouse and
// touch-screen input arrive as pointer reports; focus and minimising drive the lifecycle;
// F11 toggles full screen; closing the window ends the application.
class WindowHost final : public Host {
public:
    WindowHost(const std::string& title, int width, int height);
    ~WindowHost() override;

    SDL_Renderer* renderer() override { return renderer_; }
    int width() const override;
    int height() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    bool touchscreen() const override;
    void pollEvents(Runtime& runtime) override;
    void wait(Micros timeout) override;
    void present() override;
    void resize(int width, int height) override;
    bool replacesRendererOnResize() const override { return false; }
    void setFullScreen(bool fullScreen) override;
    SDL_Window* window() const override { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlInput input_;
};

} // namespace rt
