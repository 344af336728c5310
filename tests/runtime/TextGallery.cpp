// Writes pictures of the native list's text fields for a person to look at: text_gallery DIR.
// Not a test: it asserts nothing; the tests beside it check the same behaviour by pixels.
#include "runtime/Clipboard.hpp"
#include "TextFieldScene.hpp"

#include <SDL.h>

#include <filesystem>
#include <iostream>

namespace {

using namespace texttest;

// Takes the format by value, so the caller's copy keeps its own alignment and the result can be
// passed straight on as an argument.
rt::TextFormat on(rt::TextFormat format, rt::TextAlign align) {
    format.align = align;
    return format;
}

void formats(const std::filesystem::path& file) {
    TextFieldScene s;
    auto mixed = s.add({10, 10, 287, 30});
    mixed->setText("Red, bold green and big");
    // Each range starts at its first index and stops before its last: 0 to 3 covers "Red", 5 to 15
    // "bold green" and 20 to 23 "big", so changing the sentence means recounting them.
    mixed->setTextFormat(verdana(16, RED), 0, 3);
    mixed->setTextFormat(verdana(16, GREEN, true), 5, 15);
    mixed->setTextFormat(verdana(24), 20, 23);
    auto wrapped = s.add({10, 50, 287, 120}, rt::TextFieldType::DYNAMIC, on(verdana(12), rt::TextAlign::CENTER));
    wrapped->setWordWrap(true);
    wrapped->setMultiline(true);
    wrapped->setText("A message that wraps at the width of its box, centred on every line, as the alerts set "
                     "theirs.\nA second paragraph.");
    auto accents = s.add({10, 180, 287, 30});
    // The literal is split after \xB1 because a hex escape swallows every hex digit that follows,
    // and the "a" of "ana" is one.
    accents->setText("Caf\xC3\xA9, ma\xC3\xB1" "ana, cafe\xCC\x81, \xC3\x85ngstr\xC3\xB6m");
    auto unknown = s.add({10, 220, 287, 30}, rt::TextFieldType::DYNAMIC, [] {
        rt::TextFormat f = verdana(16, 0xFFCC00);
        f.font = "Unregistered";
        return f;
    }());
    unknown->setText("An unknown font falls back");
    s.app.screenshot(file);
}

void typing(const std::filesystem::path& file) {
    TextFieldScene s;
    auto input = s.focusedInput({10, 10, 287, 25}, verdana(12, 0x333333));
    s.app.type("Typed, ");
    rt::Clipboard::setText("pasted");
    s.ctrl(SDLK_v);
    // The two backspaces take off both exclamation marks, leaving "Typed, pasted and deleted".
    s.app.type(" and deleted!!");
    s.app.key(SDLK_BACKSPACE);
    s.app.key(SDLK_BACKSPACE);
    auto selected = s.add({10, 50, 287, 25}, rt::TextFieldType::INPUT, verdana(12, WHITE));
    selected->setText("Part of this is selected");
    auto secret = s.add({10, 90, 287, 25}, rt::TextFieldType::INPUT, verdana(12, WHITE));
    secret->setDisplayAsPassword(true);
    secret->setText("password");
    s.app.tap(11, 60);
    s.shift(SDLK_END);
    // Shift and End reach index 24 from the tap at the left edge; nine steps back leave 15
    // characters selected, "Part of this is".
    for (int i = 0; i < 9; ++i) s.shift(SDLK_LEFT);
    s.app.screenshot(file);
    // The first field again, focused, so its caret shows.
    s.app.tap(296, 20);
    s.app.screenshot(file.parent_path() / ("caret-" + file.filename().string()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: text_gallery DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // Makes missing parents too and accepts a folder that already exists; it has to come before
    // the pictures are written into it.
    std::filesystem::create_directories(dir);
    formats(dir / "text-formats.png");
    typing(dir / "text-typing.png");
    std::cout << "wrote " << dir.string() << "\n";
    return 0;
}
