#pragma once

#include "runtime/TextContent.hpp"

#include <string_view>

namespace rt {

// The caret and the selection of a text field, and the edits made at them. The selection runs
// from its anchor to the caret; the caret steps over whole characters, a letter together with
// the combining marks that follow it.
class TextEditor {
public:
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }

    // Both clamped to the text.
    void select(const TextContent& content, int anchor, int caret);
    // The caret to `index`; `extend` keeps the anchor, so the selection grows or shrinks.
    void moveTo(const TextContent& content, int index, bool extend);
    // One character left or right; without `extend` a selection collapses to its side instead.
    void step(const TextContent& content, bool forward, bool extend);
    // To the end of the word at or after the caret, or the start of the word at or before it.
    void stepWord(const TextContent& content, bool forward, bool extend);
    // Selects the word at `index` (a run of spaces there, or the one mark).
    void selectWordAt(const TextContent& content, int index);

    // The selection gives way to `utf8` in `format`, and the caret follows it.
    void insert(TextContent& content, std::string_view utf8, const TextFormat& format);
    // Removes the selection, or else the character before (or after) the caret. Whether the
    // text changed.
    bool erase(TextContent& content, bool forward);

    // The caret stop one character before or after `index`.
    static int previousStop(const TextContent& content, int index);
    static int nextStop(const TextContent& content, int index);
    // Letters, digits and the marks on them; not spaces, line ends or punctuation.
    static bool isWordCharacter(char32_t c);

private:
    int caret_ = 0;
    int anchor_ = 0;
};

} // namespace rt
