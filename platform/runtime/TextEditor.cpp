#include "runtime/TextEditor.hpp"

#include <algorithm>

namespace rt {

namespace {

// Marks drawn onto the character before them, which the caret never stands between.
bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

} // namespace

int TextEditor::previousStop(const TextContent& content, int index) {
    const auto& chars = content.chars();
    index = std::clamp(index, 0, content.length());
    if (index == 0) return 0;
    --index;
    while (index > 0 && isCombiningMark(chars[index])) --index;
    return index;
}

int TextEditor::nextStop(const TextContent& content, int index) {
    const auto& chars = content.chars();
    index = std::clamp(index, 0, content.length());
    if (index == content.length()) return index;
    ++index;
    while (index < content.length() && isCombiningMark(chars[index])) ++index;
    return index;
}

void TextEditor::select(const TextContent& content, int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, content.length());
    caret_ = std::clamp(caret, 0, content.length());
}

void TextEditor::moveTo(const TextContent& content, int index, bool extend) {
    select(content, extend ? anchor_ : index, index);
}

void TextEditor::step(const TextContent& content, bool forward, bool extend) {
    if (hasSelection() && !extend) {
        const int side = forward ? selectionEnd() : selectionBegin();
        select(content, side, side);
        return;
    }
    moveTo(content, forward ? nextStop(content, caret_) : previousStop(content, caret_), extend);
}

void TextEditor::insert(TextContent& content, std::string_view utf8, const TextFormat& format) {
    const int begin = selectionBegin();
    const int before = content.length();
    content.replace(begin, selectionEnd(), utf8, format);
    const int inserted = content.length() - (before - (selectionEnd() - begin));
    select(content, begin + inserted, begin + inserted);
}

bool TextEditor::erase(TextContent& content, bool forward) {
    int begin = selectionBegin();
    int end = selectionEnd();
    if (begin == end) {
        if (forward) {
            end = nextStop(content, caret_);
        } else {
            begin = previousStop(content, caret_);
        }
    }
    if (begin == end) return false;
    content.replace(begin, end, {}, TextFormat{});
    select(content, begin, begin);
    return true;
}

} // namespace rt
