/*
 * Drives the text box through simulated taps, keys and clipboard on a headless scene, then reads
 * back both its text and the formatting of the field inside it. Most tests start from a box that
 * has been clicked, act through the scene's app, and compare each character's format with the
 * box's own. One test deliberately damages the formatting first, so that the box has to restore
 * it. The rest cover password display and the defaults of a box built from a text alone.
 */
#include "ControlScene.hpp"
#include "framework/tutorial/IntroTextType.hpp"
#include "framework/ui/TextBox.hpp"
#include "runtime/Clipboard.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/TextField.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using controlstest::ControlScene;
using kavelin::IntroTextType;
using kavelin::TextBox;

constexpr rt::KeyModifiers CTRL{false, true, false};

// The field is expected to be the box's first child. Casting to a reference throws std::bad_cast
// if it is something else, so a changed layout ends the test instead of reading the wrong object.
rt::TextField& fieldOf(TextBox& box) { return dynamic_cast<rt::TextField&>(*box.getChildAt(0)); }

// A text box on the scene that has been clicked, so it has the keyboard.
struct FocusedBox {
    explicit FocusedBox(std::string_view mode = IntroTextType::VISIBLE, std::string_view text = "")
        : box(scene.add(std::make_shared<TextBox>(text, mode, 200))) {
        // The box's corner goes to (20, 40), so the tap at (210, 52) falls 190 across and 12 down
        // inside it. Position comes before the tap, or the click would miss and no key would reach
        // the field.
        box->setX(20);
        box->setY(40);
        scene.app.tap(210, 52);
    }
    // Whether every character, and what is typed next, shows in the box's format.
    ::testing::AssertionResult inBoxFormat() {
        // The default format is checked first because it governs what is typed next, and it is the
        // only check that counts while the field is empty. After that the first differing
        // character ends the search and its index goes into the failure message.
        rt::TextField& field = fieldOf(*box);
        if (!(field.defaultTextFormat() == box->format())) return ::testing::AssertionFailure() << "default format";
        for (int i = 0; i < field.length(); ++i) {
            if (!(field.textFormatAt(i) == box->format())) return ::testing::AssertionFailure() << "character " << i;
        }
        return ::testing::AssertionSuccess();
    }

    // Must stay declared before the box: members are initialised in declaration order, and the
    // constructor adds the box through this scene.
    ControlScene scene;
    std::shared_ptr<TextBox> box;
};

TEST(TextBox, TypingPastingAndDeletingKeepTheBoxsFormat) {
    struct Case {
        const char* name;
        std::function<void(testsupport::Headless&)> keys;
        std::string text;
    };
    const Case cases[] = {
        {"typed", [](testsupport::Headless& a) { a.type("Quill"); }, "Quill"},
        {"composed letters arrive whole",
         [](testsupport::Headless& a) {
             // The first string holds é as one code point, the second as an e followed by a
             // combining accent. Both must come back byte for byte, not normalised to one form.
             // The expected text is split into two literals because the e after \xA9 would
             // otherwise be read as another hex digit.
             a.type("p\xC3\xA9");
             a.type("e\xCC\x81");
         },
         "p\xC3\xA9"
         "e\xCC\x81"},
        {"pasted at the caret",
         [](testsupport::Headless& a) {
             // The clipboard is filled before the key press that reads it. Typing leaves the caret
             // behind "quill", so "marsh" has to follow it.
             rt::Clipboard::setText("marsh");
             a.type("quill");
             a.key(SDLK_v, CTRL);
         },
         "quillmarsh"},
        {"backspace and delete",
         [](testsupport::Headless& a) {
             // After "abcd", two steps left put the caret between b and c. Backspace then takes b
             // and delete takes c, which leaves "ad".
             a.type("abcd");
             a.key(SDLK_LEFT);
             a.key(SDLK_LEFT);
             a.key(SDLK_BACKSPACE);
             a.key(SDLK_DELETE);
         },
         "ad"},
        {"a selection typed over",
         [](testsupport::Headless& a) {
             a.type("old");
             // Selecting everything makes the next typed text replace "old" instead of following
             // it.
             a.key(SDLK_a, CTRL);
             a.type("new");
         },
         "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene and box for each case, so no text, caret or selection carries over.
        FocusedBox focused;
        // Without focus the keys would go nowhere and the text comparison would fail for a
        // misleading reason.
        ASSERT_TRUE(fieldOf(*focused.box).hasFocus());
        c.keys(focused.scene.app);
        EXPECT_EQ(focused.box->text(), c.text);
        EXPECT_TRUE(focused.inBoxFormat());
    }
}

TEST(TextBox, TheFormatGoesBackOnAfterEveryKeyAndEveryPaste) {
    // Paints every present character red and bold directly on the field, behind the box's back.
    // The box's own format stays as it was, so the two now disagree.
    const auto spoil = [](TextBox& box) {
        rt::TextFormat red = box.format();
        red.colour = 0xFF0000;
        red.bold = true;
        fieldOf(box).setTextFormat(red, 0, fieldOf(box).length());
    };
    struct Case {
        const char* name;
        std::function<void(testsupport::Headless&)> key;
    };
    // Each case sends one kind of input. The arrow key and the lone release change no text, so a
    // correct format afterwards can come only from the box putting it back. The paste sends a key
    // press without its release, so the release cannot be what restores the format there.
    const Case cases[] = {
        {"a key press and its release", [](testsupport::Headless& a) { a.key(SDLK_RIGHT); }},
        {"a key release alone",
         [](testsupport::Headless& a) { a.runtime().key(rt::KeyboardEvent::KEY_UP, SDLK_LEFT, false); }},
        {"typed text", [](testsupport::Headless& a) { a.type("!"); }},
        {"a paste",
         [](testsupport::Headless& a) {
             rt::Clipboard::setText("?");
             a.runtime().key(rt::KeyboardEvent::KEY_DOWN, SDLK_v, false, CTRL);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusedBox focused(IntroTextType::VISIBLE, "shown");
        spoil(*focused.box);
        // Proves that the damage took hold; otherwise the final check could pass without the box
        // doing anything.
        ASSERT_FALSE(focused.inBoxFormat());
        c.key(focused.scene.app);
        EXPECT_TRUE(focused.inBoxFormat());
    }
}

TEST(TextBox, SecretModeShowsMasksAndKeepsWhatWasTyped) {
    {
        // The inner block ends this scene before the secret one is built, so two headless runtimes
        // do not exist at once.
        FocusedBox visible(IntroTextType::VISIBLE);
        EXPECT_FALSE(fieldOf(*visible.box).displayAsPassword());
    }
    FocusedBox secret(IntroTextType::SECRET);
    secret.scene.app.type("p4ss");
    secret.scene.app.type("w\xC3\xB6rd");
    EXPECT_EQ(secret.box->text(), "p4ssw\xC3\xB6rd");
    EXPECT_TRUE(fieldOf(*secret.box).displayAsPassword());
    // What is typed in secret is never copied out.
    rt::Clipboard::setText("before");
    // "before" serves as a marker: if copying the selection wrote anything, even masks or an empty
    // string, the clipboard would no longer hold it.
    secret.scene.app.key(SDLK_a, CTRL);
    secret.scene.app.key(SDLK_c, CTRL);
    EXPECT_EQ(rt::Clipboard::text(), "before");
}

TEST(TextBox, WritingTheTextAppliesTheFormat) {
    ControlScene scene;
    auto box = scene.add(std::make_shared<TextBox>("first"));
    rt::TextField& field = fieldOf(*box);
    EXPECT_EQ(field.type(), rt::TextFieldType::INPUT);
    EXPECT_TRUE(field.selectable());
    EXPECT_EQ(field.width(), 300);
    EXPECT_EQ(field.height(), 25);
    EXPECT_EQ(field.y(), 4);
    const rt::TextFormat& f = box->format();
    EXPECT_EQ(f.font, "Verdana");
    EXPECT_EQ(f.size, 12);
    EXPECT_EQ(f.colour, 0x333333u);
    EXPECT_EQ(f.align, rt::TextAlign::LEFT);
    box->text("second");
    EXPECT_EQ(box->text(), "second");
    // Writing the text replaces all characters, so each of the six in "second" has to carry the
    // format, not just the first.
    for (int i = 0; i < field.length(); ++i) EXPECT_EQ(field.textFormatAt(i), f);
}

} // namespace
