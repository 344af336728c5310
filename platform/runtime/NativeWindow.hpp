#pragma once

#include "runtime/Clock.hpp"
#include "runtime/Point.hpp"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace rt {

class DisplayObject;
class Stage;

// The application's window: minimise, maximise and restore, and an area of the stage where a
// press starts the system's move of the window (through SDL's window hit test). A headless run
// has no window: the same calls are recorded, so that tests can see what was asked.
//
// The system takes the presses that start a move, so the application never sees them. A press
// in the area soon after the previous one is left to the application instead, and the one the
// system took is handed back before it (takeSwallowedPress), so that the two make a double click.
class NativeWindow {
public:
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* MINIMIZED = "minimized";
    static constexpr const char* MAXIMIZED = "maximized";

    // `window` is null for a headless run.
    NativeWindow(SDL_Window* window, Stage& stage, const Clock& clock);
    ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    void minimize();
    void maximize();
    void restore();
    // What was asked last: NORMAL, MINIMIZED or MAXIMIZED.
    const std::string& displayState() const { return displayState_; }

    // Presses on `area` (the topmost object at the point is it or lies within it) move the
    // window. Held weakly: once the object is gone, presses move nothing. Null: no area.
    void setMoveArea(const std::shared_ptr<DisplayObject>& area);
    bool hasMoveArea() const { return !moveArea_.expired(); }
    // Whether a press at this stage point starts a move.
    bool startsMove(Point stagePoint) const;

    // The window's hit test, at a stage point: true when the system is to move the window.
    bool pressStartsMove(Point stagePoint);
    // The press the system took just before the one the application is about to receive, if
    // that one makes a double click with it; each is handed out once.
    std::optional<Point> takeSwallowedPress();

private:
    SDL_Window* window_;
    Stage& stage_;
    const Clock& clock_;
    std::weak_ptr<DisplayObject> moveArea_;
    std::string displayState_ = NORMAL;
    std::optional<Point> lastMove_;
    Micros lastMoveAt_ = 0;
    std::optional<Point> swallowed_;
};

} // namespace rt
