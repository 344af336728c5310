/*
 * Drives text fields through simulated keys, typed text, clipboard and pointer, then checks the
 * text, the caret and selection indices, and the pixels drawn. A scene supplies the application
 * and a holder for the fields; a field has to be focused, by helper or by tap, before typed text
 * reaches it. Some tests read only the field's state, while others measure the ink inside a box,
 * so the boxes of fields shown together must not overlap. The last test watches a focused field
 * over steady frames for allocations and repeated renderings.
 */
#include "runtime/Clipboard.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/TextEvent.hpp"
#include "runtime/TextRasterizer.hpp"
#include "TextFieldScene.hpp"
#include "support/AllocationCounter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace texttest;

// Shared by most tests as both the field's place and the area measured for ink; the second fields
// start at y 100, below its bottom edge at 70.
const rt::Rectangle BOX{20, 40, 260, 30};

class TextInput : public ::testing::Test {
protected:
    TextFieldScene scene;
};

// One row of the editing table: the keys to send to an empty focused field, and the state expected
// afterwards.
struct EditCase {
    const char* name;
    std::function<void(TextFieldScene&)> keys;
    std::string text;
    // Counted in characters, not bytes: the five accented letters of the second case take eight
    // bytes, yet the caret ends at 5.
    int caret;
};

// "e" followed by a combining acute accent: one letter of two characters.
const std::string COMPOSED_E = "e\xCC\x81";

TEST(TextInputEdits, TypedTextArrivesWholeAndTheKeysEditAtTheCaret) {
    const EditCase cases[] = {
        {"typed", [](TextFieldScene& s) { s.app.type("Jump"); }, "Jump", 4},
        {"accented letters arrive as one character each",
         [](TextFieldScene& s) {
             s.app.type("p\xC3\xA9");
             s.app.type("\xC3\xA7\xC3\xA3o");
         },
         "p\xC3\xA9\xC3\xA7\xC3\xA3o", 5},
        {"a backspace takes a letter and its combining mark together",
         [](TextFieldScene& s) {
             // Five characters go in and the caret drops from 5 to 3, since the "e" and its mark
             // leave together.
             s.app.type("cafe\xCC\x81");
             s.app.key(SDLK_BACKSPACE);
         },
         "caf", 3},
        {"the caret steps over a combining mark",
         [](TextFieldScene& s) {
             // The caret starts at 4, moves to 3 before the "b", then to 1, passing the letter and
             // its mark in one step. The dash goes in there and leaves the caret at 2.
             s.app.type("a" + COMPOSED_E + "b");
             s.app.key(SDLK_LEFT);
             s.app.key(SDLK_LEFT);
             s.app.type("-");
         },
         "a-" + COMPOSED_E + "b", 2},
        {"backspace and delete at the caret",
         [](TextFieldScene& s) {
             s.app.type("abcd");
             // Two steps left put the caret between "b" and "c", so backspace takes the "b" and
             // delete takes the "c".
             s.app.key(SDLK_LEFT);
             s.app.key(SDLK_LEFT);
             s.app.key(SDLK_BACKSPACE);
             s.app.key(SDLK_DELETE);
         },
         "ad", 1},
        {"backspace at the start and delete at the end do nothing",
         [](TextFieldScene& s) {
             s.app.type("ab");
             s.app.key(SDLK_DELETE);
             s.app.key(SDLK_HOME);
             s.app.key(SDLK_BACKSPACE);
         },
         "ab", 0},
        {"shift and the arrows select, and typing replaces the selection",
         [](TextFieldScene& s) {
             s.app.type("hello world");
             // Five steps from index 11 select "world"; the replacement starts at 6 and its five
             // letters bring the caret back to 11.
             s.shift(SDLK_LEFT);
             s.shift(SDLK_LEFT);
             s.shift(SDLK_LEFT);
             s.shift(SDLK_LEFT);
             s.shift(SDLK_LEFT);
             s.app.type("there");
         },
         "hello there", 11},
        {"an arrow without shift collapses the selection to its side",
         [](TextFieldScene& s) {
             s.app.type("abc");
             s.ctrl(SDLK_a);
             // With everything selected, left goes to the selection's start at 0, not one step
             // back from the caret's old place at 3.
             s.app.key(SDLK_LEFT);
             s.app.type(">");
         },
         ">abc", 1},
        {"delete removes the selection only",
         [](TextFieldScene& s) {
             s.app.type("abcdef");
             s.app.key(SDLK_HOME);
             s.shift(SDLK_RIGHT);
             s.shift(SDLK_RIGHT);
             s.app.key(SDLK_DELETE);
         },
         "cdef", 0},
        {"enter in a single-line field adds nothing",
         [](TextFieldScene& s) {
             s.app.type("one");
             s.app.key(SDLK_RETURN);
             // The line end also arrives as part of typed text here, so both routes, the key and
             // the text, must drop it.
             s.app.type("two\n");
         },
         "onetwo", 6},
        {"a paste goes in at the caret without its line ends",
         [](TextFieldScene& s) {
             // Both the carriage return and the line feed must go: "go " and "town" make seven
             // characters, which is where the caret ends.
             rt::Clipboard::setText("to\r\nwn");
             s.app.type("go ");
             s.ctrl(SDLK_v);
         },
         "go town", 7},
        {"cut and paste move the selection",
         [](TextFieldScene& s) {
             s.app.type("ab12");
             s.shift(SDLK_LEFT);
             s.shift(SDLK_LEFT);
             // The cut leaves "ab" and puts "12" on the clipboard; pasted at the start, it leaves
             // the caret behind it at 2.
             s.ctrl(SDLK_x);
             s.app.key(SDLK_HOME);
             s.ctrl(SDLK_v);
         },
         "12ab", 2},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row keeps one row's text, caret and focus out of the next.
        TextFieldScene s;
        const auto field = s.focusedInput(BOX);
        c.keys(s);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caretIndex(), c.caret);
    }
}

TEST_F(TextInput, TypedPastedAndDeletedTextShowsInTheField) {
    const auto field = scene.focusedInput(BOX);
    // The caret may be in either phase of its blink, so no ink at all and a thin line are both
    // accepted.
    EXPECT_TRUE(scene.ink(BOX).isEmpty() || scene.ink(BOX).width <= 2); // at most the caret
    scene.app.type("MMMM");
    const rt::Rectangle typed = scene.ink(BOX);
    EXPECT_GT(typed.width, 40);
    rt::Clipboard::setText("MMMM");
    scene.ctrl(SDLK_v);
    const rt::Rectangle pasted = scene.ink(BOX);
    // Eight equal letters are about twice as wide as four; the slack covers rounding and the
    // caret, which counts as ink.
    EXPECT_NEAR(pasted.width, 2 * typed.width, 4);
    // Six of the eight letters go, and the two left are half the width of the four first typed.
    for (int i = 0; i < 6; ++i) scene.app.key(SDLK_BACKSPACE);
    EXPECT_NEAR(scene.ink(BOX).width, typed.width / 2, 3);
    EXPECT_EQ(field->text(), "MM");
}

TEST_F(TextInput, AComposedLetterLooksLikeTheSameLetterTypedWhole) {
    const rt::Rectangle left{20, 40, 120, 30}, right{160, 40, 120, 30};
    auto whole = scene.add(left);
    whole->setText("caf\xC3\xA9");
    auto composed = scene.add(right);
    composed->setText("cafe\xCC\x81");
    const rt::Rectangle a = scene.ink(left), b = scene.ink(right);
    EXPECT_NEAR(a.width, b.width, 1);
    EXPECT_NEAR(a.top(), b.top(), 1); // the accent stands above the letter, not beside it
    // Both fields could agree and still be wrong, so this also requires the ink to begin within
    // eight pixels of the box's top, where the accent belongs.
    EXPECT_LT(a.top(), left.top() + 8);
}

TEST_F(TextInput, ASecretFieldShowsMasksAndKeepsTheTypedText) {
    const rt::Rectangle shown{20, 100, 260, 30};
    const auto secret = scene.focusedInput(BOX);
    secret->setDisplayAsPassword(true);
    // Four characters in five bytes: the mask count must follow characters, hence the four
    // asterisks it is compared with.
    scene.app.type("p\xC3\xA4ss");
    EXPECT_EQ(secret->text(), "p\xC3\xA4ss");
    auto masks = scene.add(shown);
    masks->setText("****");
    rt::Rectangle typed = scene.ink(BOX);
    const rt::Rectangle expected = scene.ink(shown);
    // The caret stands after the masks; take it off before comparing.
    scene.app.runtime().focus().set(nullptr);
    typed = scene.ink(BOX);
    EXPECT_EQ(typed.width, expected.width);
    EXPECT_EQ(typed.height, expected.height);
    // The boxes stand at different heights, so the ink is compared by its distance from the top of
    // its own box.
    EXPECT_EQ(typed.y - BOX.y, expected.y - shown.y);

    // Nothing typed in secret leaves the field.
    rt::Clipboard::setText("before");
    // The focus was taken away above, so the tap gives it back; without it the shortcuts would not
    // reach the field and the checks would pass for the wrong reason.
    scene.app.tap(BOX.x + 5, BOX.y + 10);
    // Selecting everything gives copy and cut something to act on. The clipboard must still hold
    // "before", and cut must not remove the text either.
    scene.ctrl(SDLK_a);
    scene.ctrl(SDLK_c);
    scene.ctrl(SDLK_x);
    EXPECT_EQ(rt::Clipboard::text(), "before");
    EXPECT_EQ(secret->text(), "p\xC3\xA4ss");
}

TEST_F(TextInput, TypedTextTakesTheDefaultFormatAndFormattedTextKeepsItsOwn) {
    auto field = scene.focusedInput(BOX, verdana(16, RED));
    scene.app.type("AAAA");
    field->setTextFormat(verdana(16, GREEN), 0, 2);
    // Both numbers serve as yes or no, not as letter counts: above zero means more than 20 pixels
    // of that colour are expected. Green letters, where there are some, are expected to come
    // first.
    const auto check = [&](const char* after, int green, int red) {
        SCOPED_TRACE(after);
        EXPECT_EQ(scene.pixels(BOX, GREEN) > 20, green > 0);
        EXPECT_EQ(scene.pixels(BOX, RED) > 20, red > 0);
        EXPECT_EQ(field->textFormatAt(0).colour, green > 0 ? GREEN : RED);
    };
    check("a range formatted", 1, 1);
    scene.app.key(SDLK_HOME);
    scene.app.type("B");
    // The new letter sits right before a green one, yet takes the field's default red instead of
    // its neighbour's colour.
    EXPECT_EQ(field->textFormatAt(0).colour, RED);
    EXPECT_EQ(field->textFormatAt(1).colour, GREEN);
    // The text is "BAAAA" with the caret at 1: two deletes take the green letters and the
    // backspace takes the "B", leaving two red ones and the caret at 0.
    scene.app.key(SDLK_DELETE);
    scene.app.key(SDLK_DELETE);
    scene.app.key(SDLK_BACKSPACE);
    check("the green letters deleted", 0, 1);
    rt::Clipboard::setText("CC");
    scene.ctrl(SDLK_v);
    check("pasted", 0, 1);
    EXPECT_EQ(field->text(), "CCAA");
}

TEST_F(TextInput, EnterIsAKeyEventAndBreaksTheLineOnlyInAMultilineField) {
    std::vector<std::string> heard;
    const auto single = scene.focusedInput(BOX);
    // Listening on the holder shows that the event travels up from the field; comparing the target
    // tells where it began.
    scene.holder->on<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, [&](rt::KeyboardEvent& e) {
        heard.push_back(std::to_string(e.keyCode) + (e.target() == single.get() ? " from the field" : ""));
    });
    scene.app.type("a");
    scene.app.key(SDLK_RETURN);
    EXPECT_EQ(single->text(), "a");
    // Typing "a" sends text without a key press, so Return is the one entry.
    EXPECT_EQ(heard, (std::vector<std::string>{std::to_string(SDLK_RETURN) + " from the field"}));

    const rt::Rectangle box{20, 100, 260, 80};
    const auto multi = scene.add(box, rt::TextFieldType::INPUT);
    multi->setMultiline(true);
    scene.app.tap(box.x + 5, box.y + 5);
    scene.app.type("top");
    scene.app.key(SDLK_RETURN);
    scene.app.type("bottom");
    EXPECT_EQ(multi->text(), "top\nbottom");
    EXPECT_GT(scene.ink(box).height, 30); // two lines
    scene.app.key(SDLK_UP);
    // The caret was at 10, the end of "bottom", six letters in; "top" has just three, so it stops
    // at that line's end.
    EXPECT_EQ(multi->caretIndex(), 3); // above the end of "bottom": the end of "top"
    scene.app.key(SDLK_DOWN);
    scene.app.key(SDLK_HOME);
    // Home goes to the start of the caret's own line, index 4, just past the line end at 3, and
    // not to the start of the text.
    EXPECT_EQ(multi->caretIndex(), 4);
}

TEST_F(TextInput, AClickFocusesAnInputFieldAndPlacesTheCaret) {
    const auto field = scene.add(BOX, rt::TextFieldType::INPUT);
    field->setText("MMMM");
    // Measured with four letters alone, this gives the x position of the gap after the fourth
    // letter once the longer text is set.
    const double afterFour = field->textWidth();
    field->setText("MMMM MMMM");
    EXPECT_FALSE(field->hasFocus());
    // Setting text does not give focus, so a typed letter must go nowhere.
    scene.app.type("x");
    EXPECT_EQ(field->text(), "MMMM MMMM");
    scene.app.tap(BOX.x + afterFour, BOX.y + 10);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->caretIndex(), 4);
    scene.app.tap(BOX.x + 1, BOX.y + 10);
    EXPECT_EQ(field->caretIndex(), 0);
    scene.app.tap(BOX.right() - 1, BOX.y + 10);
    // A press in the empty part right of the text goes to its end: four letters, a space and four
    // letters make 9.
    EXPECT_EQ(field->caretIndex(), 9);

    // A press anywhere else takes the focus away.
    scene.app.tap(150, 300);
    EXPECT_FALSE(field->hasFocus());
    scene.app.type("x");
    EXPECT_EQ(field->text(), "MMMM MMMM");
}

TEST_F(TextInput, DraggingThePointerSelectsAndTheSelectionShows) {
    const auto field = scene.add(BOX, rt::TextFieldType::INPUT);
    field->setText("MMMM MMMM");
    const double end = field->textWidth();
    // Guards the later count: the selection's colour must not be in the box before the drag.
    EXPECT_EQ(scene.pixels(BOX, rt::TextRasterizer::SELECTION_COLOUR, 8), 0);
    scene.app.press(BOX.x + 1, BOX.y + 10);
    scene.app.move(BOX.x + end / 2, BOX.y + 10);
    // Outside the field the drag goes on.
    scene.app.release(BOX.x + end + 100, BOX.y + 200);
    EXPECT_EQ(field->selectionBeginIndex(), 0);
    EXPECT_EQ(field->selectionEndIndex(), 9);
    EXPECT_GT(scene.pixels(BOX, rt::TextRasterizer::SELECTION_COLOUR, 8), 100);
    // The drag has ended: the pointer moving on selects nothing more.
    scene.app.hover(BOX.x + 1, BOX.y + 10);
    EXPECT_EQ(field->selectionEndIndex(), 9);
    scene.app.type("z");
    // The nine selected characters are replaced as a whole, which shows the selection outlived the
    // end of the drag.
    EXPECT_EQ(field->text(), "z");

    // A field that cannot be selected takes neither the focus nor a selection.
    const rt::Rectangle box{20, 100, 260, 30};
    const auto label = scene.add(box);
    label->setSelectable(false);
    label->setText("MMMM");
    scene.app.press(box.x + 1, box.y + 10);
    scene.app.release(box.x + 60, box.y + 10);
    EXPECT_FALSE(label->hasFocus());
    EXPECT_EQ(label->selectionEndIndex(), label->selectionBeginIndex());
}

TEST_F(TextInput, KeysAndTextGoToTheFocusThenItsContainersThenTheStage) {
    std::vector<std::string> order;
    const auto field = scene.focusedInput(BOX);
    // Builds a listener that notes who heard which event. It keeps a reference to the list, so the
    // list must stay alive while events are sent.
    const auto record = [&](const char* who) {
        return [&order, who](rt::Event& e) { order.push_back(std::string(who) + " " + std::string(e.type())); };
    };
    field->addEventListener(rt::KeyboardEvent::KEY_UP, record("field"));
    field->addEventListener(rt::TextEvent::TEXT_INPUT, record("field"));
    scene.holder->addEventListener(rt::KeyboardEvent::KEY_UP, record("holder"));
    scene.holder->addEventListener(rt::TextEvent::TEXT_INPUT, record("holder"));
    scene.app.stage().addEventListener(rt::KeyboardEvent::KEY_UP, record("stage"));
    scene.app.stage().addEventListener(rt::TextEvent::TEXT_INPUT, record("stage"));
    // The key gives one key-up entry per level and the typing one text entry per level, hence six
    // entries in two runs from field to stage.
    scene.app.key(SDLK_a);
    scene.app.type("a");
    EXPECT_EQ(order, (std::vector<std::string>{"field keyUp", "holder keyUp", "stage keyUp", "field textInput",
                                               "holder textInput", "stage textInput"}));

    // Off the stage, the field has no focus: keys go to the stage alone.
    order.clear();
    // The local pointer keeps the field alive while it is off the stage, so the same object can be
    // added again below.
    scene.holder->removeChild(field.get());
    scene.app.key(SDLK_a);
    EXPECT_EQ(order, (std::vector<std::string>{"stage keyUp"}));
    EXPECT_FALSE(field->hasFocus());
    scene.holder->addChild(field);
    // Coming back to the stage does not restore the focus; the field has to be focused anew.
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(TextInput, TheCaretBlinksAfterTheTextAndStaysInTheBoxWhenTheTextIsLonger) {
    const auto field = scene.focusedInput(BOX);
    scene.app.type("MM");
    const double after = BOX.x + field->textWidth();
    // A strip three pixels wide starting at the measured end of the text, so it holds the caret
    // and no letters.
    const rt::Rectangle atCaret{after, BOX.y, 3, BOX.height};
    EXPECT_GT(scene.pixels(atCaret, WHITE), 10);
    // The blink time is in milliseconds and the clock takes seconds. The extra 20 ms carries the
    // first check past the moment of change, and the second step keeps that margin.
    scene.app.advance(rt::TextField::CARET_BLINK / 1000.0 + 20);
    EXPECT_EQ(scene.pixels(atCaret, WHITE), 0);
    scene.app.advance(rt::TextField::CARET_BLINK / 1000.0);
    EXPECT_GT(scene.pixels(atCaret, WHITE), 10);

    // Typed past the box's end, the text scrolls so the caret and the last letters show.
    for (int i = 0; i < 20; ++i) scene.app.type("M");
    EXPECT_GT(field->textWidth(), BOX.width);
    const rt::Rectangle rightEnd{BOX.right() - 14, BOX.y, 14, BOX.height};
    EXPECT_GT(scene.pixels(rightEnd, WHITE), 20);
    scene.app.key(SDLK_HOME);
    const rt::Rectangle leftEnd{BOX.x, BOX.y, 14, BOX.height};
    // With the caret at the start, the text must scroll back so that its first letters show.
    EXPECT_GT(scene.pixels(leftEnd, WHITE), 20);

    // A paste of one very long word ends in view too.
    rt::Clipboard::setText(std::string(5000, 'W') + "i");
    scene.app.key(SDLK_END);
    scene.ctrl(SDLK_v);
    // Two letters, twenty more, then 5000 and the closing "i" make 5023.
    EXPECT_EQ(field->length(), 5023);
    EXPECT_EQ(field->caretIndex(), 5023);
    EXPECT_GT(scene.pixels(rightEnd, WHITE), 20);
}

} // namespace

namespace {

TEST(TextInputFrames, SteadyFramesOfAFocusedFieldNeitherSetTheTextAgainNorAllocate) {
    texttest::TextFieldScene scene;
    const auto field = scene.focusedInput(BOX);
    scene.app.type("Steady");
    // Selects the "y", so the steady frames draw a selection as well as a caret.
    scene.shift(SDLK_LEFT);
    // Lets a few frames pass first, so work left over from the typing is not counted below.
    scene.app.runFrames(3);
    const int renderings = field->renderings();
    {
        const testsupport::AllocationCounter allocations;
        scene.app.runFrames(120); // two seconds, in which the caret blinks
        EXPECT_EQ(allocations.count(), 0u);
    }
    // The caret changed phase during those frames, so blinking must not make the text be rendered
    // again.
    EXPECT_EQ(field->renderings(), renderings);
    scene.app.type("!");
    scene.app.runFrames(1);
    EXPECT_EQ(field->renderings(), renderings + 1);
}

} // namespace
