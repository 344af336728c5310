/*
 * Binds a button's behaviour to two parts found by path in a template instance: taps on the face
 * run onTap, and the label's text is read and written in its text field.
 */
#include "framework/embed/ButtonFace.hpp"

#include "framework/embed/TemplateParts.hpp"
#include "runtime/TextField.hpp"
#include "runtime/TouchEvent.hpp"

namespace kavelin {

namespace {
constexpr std::string_view FACE = "face";
constexpr std::string_view LABEL = "label";
} // namespace

// These are the same two paths the constructor looks up, so the two must change together.
std::vector<rt::ModulePart> ButtonFace::parts(std::string_view prefix) {
    return {{TemplateParts::join(prefix, FACE), rt::ModulePart::Kind::BUTTON},
            {TemplateParts::join(prefix, LABEL), rt::ModulePart::Kind::TEXT_FIELD}};
}

ButtonFace::ButtonFace(const TemplateParts& parts, std::string_view prefix)
    : face_(parts.get<rt::DisplayObject>(TemplateParts::join(prefix, FACE))),
      label_(parts.get<rt::TextField>(TemplateParts::join(prefix, LABEL))) {
    // The face is shared and may outlive this object, while the listener captures this; scope_
    // therefore holds the registration.
    face_->on<rt::TouchEvent>(
        rt::TouchEvent::TOUCH_TAP,
        [this](rt::TouchEvent&) {
            // A copy: the operation may replace itself or release the button's owner.
            const std::function<void()> tap = onTap;
            if (tap) tap();
        },
        scope_);
}

const std::string& ButtonFace::label() const { return label_->text(); }

void ButtonFace::label(std::string_view text) { label_->setText(text); }

} // namespace kavelin
