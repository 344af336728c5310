/*
 * Checks a static text label through the one field it holds: how its colour and text setters
 * interact, what size and format the field gets, and that taps go through it to whatever lies
 * beneath.
 */
#include "ControlScene.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/TextField.hpp"

#include <gtest/gtest.h>

namespace {

using controlstest::ControlScene;
using kavelin::Text;

const rt::TextField& fieldOf(const Text& text) { return dynamic_cast<const rt::TextField&>(*text.getChildAt(0)); }

TEST(Text, ANewColourTakesEffectWhenTheTextIsSetAgain) {
    ControlScene scene;
    auto text = scene.add(std::make_shared<Text>("white"));
    EXPECT_EQ(fieldOf(*text).textFormatAt(0).colour, 0xFFFFFFu);

    // The setter only stores the colour. The characters already shown stay white until the text is
    // written again, which is when the stored format is applied.
    text->color(0xFF0000);
    EXPECT_EQ(text->color(), 0xFF0000u);
    EXPECT_EQ(text->text(), "white");
    EXPECT_EQ(fieldOf(*text).textFormatAt(0).colour, 0xFFFFFFu) << "the shown text keeps its colour";

    text->text("red");
    const rt::TextFormat& f = fieldOf(*text).textFormatAt(0);
    EXPECT_EQ(f.colour, 0xFF0000u);
    EXPECT_EQ(f.font, "Verdana") << "font, size and boldness unchanged";
    EXPECT_EQ(f.size, 12);
    EXPECT_FALSE(f.bold);
}

TEST(Text, OneFieldOfTheGivenSizeThatThePointerPassesThrough) {
    ControlScene scene;
    int taps = 0;
    // The button is added first, so the text lies above it. The tap at (20, 10) falls within both
    // the 100 by 40 button and the 200 by 50 text, and counts only if the text lets it through.
    scene.add(std::make_shared<kavelin::Button>("Under", 100, 40, [&] { ++taps; }));
    auto text = scene.add(std::make_shared<Text>("over the button", 200, 50, 0x00FF00));
    ASSERT_EQ(text->numChildren(), 1);
    const rt::TextField& field = fieldOf(*text);
    EXPECT_EQ(field.width(), 200);
    EXPECT_EQ(field.height(), 50);
    EXPECT_FALSE(field.selectable());
    EXPECT_EQ(field.textFormatAt(0).colour, 0x00FF00u);
    scene.app.tap(20, 10);
    EXPECT_EQ(taps, 1);
}

} // namespace
