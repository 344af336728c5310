#pragma once

#include "framework/embed/ButtonFace.hpp"
#include "framework/embed/TemplateParts.hpp"
#include "runtime/Sprite.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavelin {

class LibraryClass;

// The library's button, offered to applications: a label on a face that lights up under the
// pointer and darkens while pressed. A tap runs `onTap`.
class ButtonUI : public rt::Sprite {
public:
    static constexpr std::string_view CLASS_NAME = "Kavelin.embed.exui.ButtonUI";

    explicit ButtonUI(const LibraryClass& definition);
    // What an instance of the class must hold.
    static std::vector<rt::ModulePart> requiredParts() { return ButtonFace::parts(""); }

    std::function<void()> onTap;

    const std::string& label() const { return button_.label(); }
    void label(std::string_view text) { button_.label(text); }

    const ButtonFace& button() const { return button_; }

private:
    TemplateParts parts_;
    ButtonFace button_;
};

} // namespace kavelin
