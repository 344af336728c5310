#pragma once

#include "runtime/Scope.hpp"

#include "runtime/ModuleParts.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
class TextField;
} // namespace rt

namespace kavelin {

class TemplateParts;

// The behaviour of one instance of the library's button: its `face` takes the taps, its
// `label` shows the text. The alerts hold one per button they show; ButtonUI holds one too.
class ButtonFace {
public:
    // `prefix`: the path of the button's instance inside `parts` ("" when it is their root).
    ButtonFace(const TemplateParts& parts, std::string_view prefix);
    ButtonFace(const ButtonFace&) = delete;
    // What a button's instance at `prefix` must hold.
    static std::vector<rt::ModulePart> parts(std::string_view prefix);
    ButtonFace& operator=(const ButtonFace&) = delete;

    // Run on every tap of the face.
    std::function<void()> onTap;

    const std::string& label() const;
    void label(std::string_view text);

    const std::shared_ptr<rt::DisplayObject>& face() const { return face_; }

private:
    std::shared_ptr<rt::DisplayObject> face_;
    std::shared_ptr<rt::TextField> label_;
    rt::Scope scope_;
};

} // namespace kavelin
