#pragma once

#include "framework/embed/TemplateParts.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace kavelin {

class LibraryClass;

// The library's window buttons, minimise, maximise or restore, and close, drawn to the left of
// the origin so that the container can put the origin at the stage's right edge. A tap on each
// runs its listener.
class WindowButtonsUI : public rt::Sprite {
public:
    static constexpr std::string_view CLASS_NAME = "Kavelin.embed.exui.WindowButtonsUI";

    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view MAXIMIZE = "maximize";
    static constexpr std::string_view MINIMIZE = "minimize";

    explicit WindowButtonsUI(const LibraryClass& definition);
    // What an instance of the class must hold.
    static std::vector<rt::ModulePart> requiredParts();

    std::function<void()> closeListener;
    std::function<void()> maxResListener;
    std::function<void()> minimizeListener;

    // The buttons: CLOSE, MAXIMIZE, MINIMIZE.
    std::shared_ptr<rt::DisplayObject> button(std::string_view part) const {
        return parts_.get<rt::DisplayObject>(part);
    }

private:
    void listen(std::string_view part, std::function<void()> WindowButtonsUI::*listener);

    TemplateParts parts_;
    rt::Scope scope_;
};

} // namespace kavelin
