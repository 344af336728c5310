// Editing a text field with SDL's own input events, put on SDL's queue and taken by the
// headless host at the next loop turn as a window would take them.
#include "TextFieldScene.hpp"
#include "runtime/Clipboard.hpp"
#include "runtime/TextEditor.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace texttest;

const rt::Rectangle BOX{20, 40, 260, 30};

// Events for the host, delivered at the next turn.
class SdlEvents {
public:
    explicit SdlEvents(testsupport::Headless& app) : app_(app) {}
    // The modifier state is global to SDL, so keys left held would leak into the tests that
    // follow.
    ~SdlEvents() { SDL_SetModState(KMOD_NONE); }

    // Puts the press and the release on the queue together and takes both in one turn. The held
    // modifiers travel in the event itself, so SDL's global state is not touched.
    void key(SDL_Keycode key, Uint16 held = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            e.key.keysym.mod = held;
            push(e);
        }
        app_.turn();
    }
    void type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds; the event was zeroed, so the text
        // stays terminated. Longer text would be cut short without notice.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        push(e);
        app_.turn();
    }
    // Sends the unfinished text of an input method, with the caret at `cursor` inside it. An empty
    // text withdraws the composition.
    void compose(const char* text, int cursor) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
        e.edit.start = cursor;
        push(e);
        app_.turn();
    }
    // A press and a release of the primary button, with the keys `held`.
    void click(double x, double y, Uint16 held = KMOD_NONE) {
        // Mouse events have no modifier field, so the keys are set in SDL's global state. They
        // must stay set until the turn has taken the events, and are cleared right after it.
        SDL_SetModState(static_cast<SDL_Keymod>(held));
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(x);
            e.button.y = static_cast<int>(y);
            push(e);
        }
        app_.turn();
        SDL_SetModState(KMOD_NONE);
    }

private:
    // SDL_PushEvent returns 1 on success, 0 when a filter drops the event and a negative number on
    // failure. ASSERT_EQ leaves only this function, so the caller still runs its turn.
    static void push(SDL_Event& e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    testsupport::Headless& app_;
};

// Beyond the end of the text, on the field's line.
double pastTheText() { return BOX.right() - 2; }
double beforeTheText() { return BOX.x + 1; }
// The middle of the box, 40 + 30 / 2 = 55.
double lineY() { return BOX.y + BOX.height / 2; }

// A scene with one input field and a source of SDL events. A test calls typed() first: `field` is
// null until then, and expectSelection() reads it.
class TextEditing : public ::testing::Test {
protected:
    std::shared_ptr<rt::TextField> typed(const char* text) {
        // The field gets the focus before the text is sent, because typed text goes to the focused
        // field.
        field = scene.focusedInput(BOX);
        sdl.type(text);
        // Long after the press that focused the field: the next click is a first one.
        scene.app.advance(1000);
        return field;
    }
    // Indexes count characters, and an equal begin and end mean a caret with nothing selected.
    void expectSelection(int begin, int end) {
        EXPECT_EQ(field->selectionBeginIndex(), begin);
        EXPECT_EQ(field->selectionEndIndex(), end);
    }

    TextFieldScene scene;
    // Keeps a reference to the scene's app, so it has to be declared after the scene.
    SdlEvents sdl{scene.app};
    std::shared_ptr<rt::TextField> field;
};

TEST_F(TextEditing, TheInputMethodsCompositionShowsAtTheCaretUntilItIsCommitted) {
    typed("ab");
    const double plain = scene.ink(BOX).width;
    // Unfinished text widens the picture but leaves text() alone; only a text input event commits
    // it.
    sdl.compose("xyz", 1);
    EXPECT_EQ(field->text(), "ab") << "not typed yet";
    EXPECT_EQ(field->composition(), "xyz");
    EXPECT_GT(scene.ink(BOX).width, plain + 10) << "shown in place";
    sdl.compose("", 0);
    EXPECT_EQ(field->composition(), "");
    EXPECT_NEAR(scene.ink(BOX).width, plain, 1) << "given up: gone from the picture";

    sdl.compose("\xE3\x81\x8B", 1);
    sdl.type("\xE6\xBC\xA2");
    EXPECT_EQ(field->text(), "ab\xE6\xBC\xA2") << "committed as one typed character";
    EXPECT_EQ(field->composition(), "");
    // Three UTF-8 bytes make one character, so the caret moves from 2 to 3 and not to 5.
    EXPECT_EQ(field->caretIndex(), 3);

    sdl.compose("pq", 2);
    // Losing the focus drops the unfinished text and does not commit it.
    scene.app.runtime().focus().set(nullptr);
    EXPECT_EQ(field->composition(), "") << "the focus went, and the composition with it";
    EXPECT_EQ(field->text(), "ab\xE6\xBC\xA2");
}

TEST_F(TextEditing, ShiftAndAPressExtendTheSelectionFromTheCaret) {
    typed("alpha beta gamma");
    // Home and then Ctrl+Right put the caret at the end of "alpha", index 5, which becomes the
    // anchor of the presses with Shift.
    sdl.key(SDLK_HOME);
    sdl.key(SDLK_RIGHT, KMOD_LCTRL);
    ASSERT_EQ(field->caretIndex(), 5);
    sdl.click(pastTheText(), lineY(), KMOD_LSHIFT);
    // From the anchor at 5 to the end of the 16 characters.
    expectSelection(5, 16);
    // Lets enough time pass that the next press is not taken as the second of a double click.
    scene.app.advance(1000);
    sdl.click(beforeTheText(), lineY(), KMOD_LSHIFT);
    {
        SCOPED_TRACE("the anchor stays where the selection began");
        // The moving end crosses the anchor: 5 to 16 becomes 0 to 5, and nothing to the right
        // stays selected.
        expectSelection(0, 5);
    }
    scene.app.advance(1000);
    sdl.click(pastTheText(), lineY());
    {
        SCOPED_TRACE("without Shift a press places the caret");
        expectSelection(16, 16);
    }
}

TEST_F(TextEditing, ADoubleClickSelectsTheWordUnderThePointer) {
    typed("alpha beta");
    sdl.click(beforeTheText(), lineY());
    sdl.click(beforeTheText(), lineY());
    expectSelection(0, 5);
    scene.app.advance(1000); // apart: a new first click
    sdl.click(pastTheText(), lineY());
    sdl.click(pastTheText(), lineY());
    // A point beyond the text counts as its end, and there the last word is taken: "beta", 6 to
    // 10.
    expectSelection(6, 10);

    scene.app.advance(1000);
    sdl.click(beforeTheText(), lineY());
    // Follows at once, so time alone would make it a double click; the distance between the two
    // points is what prevents that.
    sdl.click(pastTheText(), lineY());
    {
        SCOPED_TRACE("two quick clicks apart are two presses that place the caret");
        expectSelection(10, 10);
    }

    field->setDisplayAsPassword(true);
    scene.app.advance(1000);
    sdl.click(pastTheText(), lineY());
    sdl.click(pastTheText(), lineY());
    {
        SCOPED_TRACE("a secret field is one word: its masks keep where words end to themselves");
        // All 10 characters are selected, the space among them, where the plain field gave 6 to
        // 10.
        expectSelection(0, 10);
    }
}

TEST(TextEditorWords, AWordIsARunOfLettersAndDigitsASpaceRunOrOneMark) {
    struct Case {
        const char* text;
        int index;
        int begin, end;
    };
    // The index is a position between characters. In "one, two" position 3 touches both "one" and
    // the comma, and the word wins; position 4 gives the single space. In "a,,b" position 2 takes
    // one comma, not both, while two spaces go together. Accented and Greek letters count as one
    // character each whatever their bytes, and an underscore belongs to the word.
    const Case cases[] = {
        {"alpha beta", 2, 0, 5},         {"alpha beta", 5, 0, 5},   // at a word's end, that word
        {"alpha  beta", 6, 5, 7},        {"one, two", 3, 0, 3},     {"one, two", 4, 4, 5},
        {"a,,b", 2, 2, 3},
        {"caf\xC3\xA9 au lait", 1, 0, 4}, {"snake_case x", 3, 0, 10}, {"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 x", 2, 0, 5},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The editor works on a bare content, with neither a field nor a stage.
        rt::TextContent content;
        content.set(c.text, rt::TextFormat{});
        rt::TextEditor editor;
        editor.selectWordAt(content, c.index);
        EXPECT_EQ(editor.selectionBegin(), c.begin) << c.text << " at " << c.index;
        EXPECT_EQ(editor.selectionEnd(), c.end) << c.text << " at " << c.index;
    }
}

TEST(TextEditingWords, CtrlAndTheArrowsMoveByWordsAndWithShiftSelect) {
    struct Case {
        const char* name;
        // Takes the event source as an argument because each case is run against a scene of its
        // own.
        std::function<void(SdlEvents&)> keys;
        int begin, end;
    };
    // In "one, two  three" the words begin at 0, 5 and 10 and the text ends at 15. Left stops at
    // word starts: 15, 10, 5. Right stops at word ends: 0, 3, 8, passing the comma and the space
    // in one move. With Shift the anchor stays at 15.
    const Case cases[] = {
        {"left to the last word's start", [](SdlEvents& s) { s.key(SDLK_LEFT, KMOD_LCTRL); }, 10, 10},
        {"left twice over the double space",
         [](SdlEvents& s) {
             s.key(SDLK_LEFT, KMOD_LCTRL);
             s.key(SDLK_LEFT, KMOD_LCTRL);
         },
         5, 5},
        {"right to the first word's end",
         [](SdlEvents& s) {
             s.key(SDLK_HOME);
             s.key(SDLK_RIGHT, KMOD_LCTRL);
         },
         3, 3},
        {"right over the comma to the next word's end",
         [](SdlEvents& s) {
             s.key(SDLK_HOME);
             s.key(SDLK_RIGHT, KMOD_LCTRL);
             s.key(SDLK_RIGHT, KMOD_LCTRL);
         },
         8, 8},
        {"with shift the words are selected",
         [](SdlEvents& s) {
             s.key(SDLK_LEFT, KMOD_LCTRL | KMOD_LSHIFT);
             s.key(SDLK_LEFT, KMOD_LCTRL | KMOD_LSHIFT);
         },
         5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFieldScene s;
        // Created after the scene whose app it refers to, and so destroyed before it.
        SdlEvents events(s.app);
        const auto input = s.focusedInput(BOX);
        events.type("one, two  three");
        c.keys(events);
        EXPECT_EQ(input->selectionBeginIndex(), c.begin);
        EXPECT_EQ(input->selectionEndIndex(), c.end);
    }
}

TEST_F(TextEditing, InASecretFieldCtrlAndTheArrowsGoToEitherEnd) {
    typed("one two");
    // Masked after typing, with the caret at 7. One word to the left would be 4; the masked field
    // goes to 0 instead.
    field->setDisplayAsPassword(true);
    sdl.key(SDLK_LEFT, KMOD_LCTRL);
    expectSelection(0, 0);
    sdl.key(SDLK_RIGHT, KMOD_LCTRL | KMOD_LSHIFT);
    expectSelection(0, 7);
}

TEST(TextFieldInputRules, TypedAndPastedTextKeepsToTheCharacterRuleAndTheLength) {
    struct Case {
        const char* name;
        // No value means no rule, while an empty string is a rule that lets nothing through.
        std::optional<std::string> restrict;
        // 0 sets no limit.
        int maxChars;
        std::function<void(SdlEvents&)> input;
        std::string text;
    };
    // The returned function keeps only the pointer; that is enough because the cases pass string
    // literals, which live as long as the program.
    const auto typing = [](const char* text) { return [text](SdlEvents& s) { s.type(text); }; };
    // A rule is read from left to right and ^ switches between letting in and refusing. With
    // "A-Z^Q" the typed "AQZq" loses Q, which is taken out of the range, and q, which was never in
    // it. A backslash makes the next character plain, so "a\-z\^" lets in just a, -, z and ^, and
    // "a-zm^" loses only the m.
    const Case cases[] = {
        {"no rule takes everything", std::nullopt, 0, typing("a1 -\xC3\xA9"), "a1 -\xC3\xA9"},
        {"a range", "0-9", 0, typing("a1b2"), "12"},
        {"a leading ^ refuses what follows", "^0-9", 0, typing("a1b2"), "ab"},
        {"a ^ later refuses from the range", "A-Z^Q", 0, typing("AQZq"), "AZ"},
        {"escaped dash and caret are plain", "a\\-z\\^", 0, typing("a-zm^"), "a-z^"},
        {"a range of accented letters", "\xC3\xA0-\xC3\xBF", 0, typing("\xC3\xA9t\xC3\xA9"), "\xC3\xA9\xC3\xA9"},
        {"an empty rule takes nothing", "", 0, typing("abc"), ""},
        {"the length stops typing", std::nullopt, 3, typing("abcdef"), "abc"},
        {"a selection typed over makes room",
         std::nullopt, 3,
         [](SdlEvents& s) {
             s.type("abc");
             // The field is full at three characters; selecting them all means the new text
             // replaces them, so "wxy" fits and only z is cut.
             s.key(SDLK_a, KMOD_LCTRL);
             s.type("wxyz");
         },
         "wxy"},
        {"a paste keeps to both",
         "0-9", 3,
         [](SdlEvents& s) {
             // The rule has to come before the length: "12ab34" becomes "1234" and is then cut to
             // "123". Cutting first would leave "12a" and end as "12".
             rt::Clipboard::setText("12ab34");
             s.key(SDLK_v, KMOD_LCTRL);
         },
         "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFieldScene s;
        SdlEvents events(s.app);
        const auto input = s.focusedInput(BOX);
        // Both limits are set before any input, as they are tested on what is typed or pasted.
        input->setRestrict(c.restrict);
        input->setMaxChars(c.maxChars);
        c.input(events);
        EXPECT_EQ(input->text(), c.text);
    }
}

TEST(TextFieldInputRules, TextSetByTheProgramIsNotHeldToThem) {
    TextFieldScene s;
    const auto input = s.focusedInput(BOX);
    input->setRestrict("0-9");
    input->setMaxChars(2);
    input->setText("long text");
    // None of the nine characters is a digit and the limit is 2, yet all of them stay, and both
    // rules remain set for later typing.
    EXPECT_EQ(input->text(), "long text");
    EXPECT_EQ(input->restrict(), std::optional<std::string>("0-9"));
    EXPECT_EQ(input->maxChars(), 2);
}

} // namespace
