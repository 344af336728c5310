#pragma once

#include "framework/tutorial/IntroTextType.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextFormat.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class TextField;
}

namespace kavelin {

// A one-line box to type into, 25 points high. In IntroTextType::SECRET mode it shows a mask
// for each character while `text` stays what was typed. Whatever is typed or pasted shows in
// the box's format: it is applied again to the whole field after every key and every paste.
class TextBox : public rt::Sprite {
public:
    static constexpr double HEIGHT = 25;

    explicit TextBox(std::string_view text = "", std::string_view typeIntroText = IntroTextType::VISIBLE,
                     double areaWidth = 300);

    // Kept for owners; the box itself never calls it.
    std::function<void()> onClickButtonInternal;

    const std::string& text() const;
    void text(std::string_view text);
    const rt::TextFormat& format() const { return format_; }
    // The width the box was made with; its bounds also hold the outline.
    double areaWidth() const { return areaWidth_; }

private:
    void applyFormat();

    double areaWidth_;
    rt::TextFormat format_;
    std::shared_ptr<rt::TextField> _text;
};

} // namespace kavelin
