/*
 * Sets up text fields on a headless stage over a black layer and measures what they draw. Fields
 * are added to one container on the stage; ink() and pixels() then capture the stage and examine a
 * region given in stage coordinates. Tests share the colours and the default format, white on
 * black, so that any text stands out from the background.
 */
#pragma once

#include "runtime/DefaultFont.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"
#include "support/Headless.hpp"
#include "support/Pixels.hpp"
#include "support/RecordingLayer.hpp"

#include <memory>
#include <string>

namespace texttest {

constexpr std::uint32_t BACKGROUND = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;

inline rt::TextFormat verdana(double size = 16, std::uint32_t colour = WHITE, bool bold = false) {
    rt::TextFormat format;
    format.font = rt::DefaultFont::NAME;
    format.size = size;
    format.colour = colour;
    format.bold = bold;
    return format;
}

// A headless stage with a black picture under the native list, holding text fields in a
// container, as applications put them.
struct TextFieldScene {
    // The holder's initialiser has run by the time this body does, so it is never null here.
    TextFieldScene() { app.stage().addChild(holder); }

    std::shared_ptr<rt::TextField> add(const rt::Rectangle& box, rt::TextFieldType type = rt::TextFieldType::DYNAMIC,
                                       const rt::TextFormat& format = verdana()) {
        auto field = std::make_shared<rt::TextField>();
        field->setX(box.x);
        field->setY(box.y);
        field->setWidth(box.width);
        field->setHeight(box.height);
        field->setType(type);
        field->setDefaultTextFormat(format);
        holder->addChild(field);
        return field;
    }
    // An input field that has been clicked, so it has the focus.
    std::shared_ptr<rt::TextField> focusedInput(const rt::Rectangle& box, const rt::TextFormat& format = verdana()) {
        auto field = add(box, rt::TextFieldType::INPUT, format);
        // Taps one pixel inside the right edge at half height, which gives the field the focus
        // through a real press.
        app.tap(box.x + box.width - 1, box.y + box.height / 2);
        return field;
    }

    rt::Rectangle ink(const rt::Rectangle& region) {
        // The smallest box around all that differs from the background, from a new capture each
        // time.
        return testsupport::inkBounds(*app.capture(), region, BACKGROUND);
    }
    int pixels(const rt::Rectangle& region, std::uint32_t colour, int tolerance = 40) {
        return testsupport::countColour(*app.capture(), region, colour, tolerance);
    }
    // The flags are Shift first and Ctrl second, as this and shift() show.
    void ctrl(int keyCode) { app.key(keyCode, {false, true, false}); }
    void shift(int keyCode) { app.key(keyCode, {true, false, false}); }

    testsupport::Headless app;
    // Uses the app's runtime, so it has to be declared after the app.
    testsupport::RecordingLayer below{app.runtime(), BACKGROUND};
    std::shared_ptr<rt::Sprite> holder = std::make_shared<rt::Sprite>();
};

} // namespace texttest
