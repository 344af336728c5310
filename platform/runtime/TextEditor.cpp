/*
 * Moves an anchor and a caret over a TextContent that the caller passes to each call, and edits
 * the text between them. Each movement and edit ends in select(), which clamps both positions to
 * the text as it then is. The editor keeps no link to the content, so after the text changes by
 * another way, select() must run before the positions are used again.
 */
#include "runtime/TextEditor.hpp"

#include <algorithm>

namespace rt {

namespace {

// Marks drawn onto the character before them, which the caret never stands between.
bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

// Beyond ASCII a character belongs to a word unless it is listed as punctuation or space, so
// letters of other scripts need no table.
bool TextEditor::isWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
    if (isCombiningMark(c)) return true;
    // Latin-1's signs, the general and supplemental punctuation, CJK's symbols and punctuation.
    const bool punctuation = (c >= 0x00A1 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7 || (c >= 0x2010 && c <= 0x2027) ||
                             (c >= 0x2030 && c <= 0x205E) || (c >= 0x2E00 && c <= 0x2E7F) || (c >= 0x3001 && c <= 0x303F);
    return !punctuation && !isSpace(c);
}

// Passes what lies between words first, then the word itself. In "ab, cd", forward from 2 ends at
// 6, and backward from 4 ends at 0.
void TextEditor::stepWord(const TextContent& content, bool forward, bool extend) {
    const std::u32string& chars = content.chars();
    int index = caret_;
    if (forward) {
        while (index < content.length() && !isWordCharacter(chars[index])) ++index;
        while (index < content.length() && isWordCharacter(chars[index])) ++index;
    } else {
        while (index > 0 && !isWordCharacter(chars[index - 1])) --index;
        while (index > 0 && isWordCharacter(chars[index - 1])) --index;
    }
    moveTo(content, index, extend);
}

void TextEditor::selectWordAt(const TextContent& content, int index) {
    const std::u32string& chars = content.chars();
    const int length = content.length();
    if (length == 0) {
        select(content, 0, 0);
        return;
    }
    index = std::clamp(index, 0, length);
    // The character the pointer stands on: a word on either side of the stop comes first.
    int at = std::min(index, length - 1);
    // index is a stop between characters. At 2 in "ab cd" the next character is a space, so the
    // word before it is taken and "ab" gets selected.
    if (!isWordCharacter(chars[at]) && index > 0 && isWordCharacter(chars[index - 1])) at = index - 1;
    int begin = at, end = at + 1;
    // Punctuation fails both tests and keeps the range of one character set above.
    if (isWordCharacter(chars[at]) || isSpace(chars[at])) {
        // A run of spaces does not take in a neighbouring '\n'.
        const auto same = [&chars, word = isWordCharacter(chars[at])](int i) {
            return word ? isWordCharacter(chars[i]) : isSpace(chars[i]) && chars[i] != U'\n';
        };
        while (begin > 0 && same(begin - 1)) --begin;
        while (end < length && same(end)) ++end;
    }
    select(content, begin, end);
}

int TextEditor::previousStop(const TextContent& content, int index) {
    const auto& chars = content.chars();
    index = std::clamp(index, 0, content.length());
    if (index == 0) return 0;
    // With "e" and U+0301 before index 2, this lands on the mark at 1 and the loop goes on to 0.
    --index;
    while (index > 0 && isCombiningMark(chars[index])) --index;
    return index;
}

int TextEditor::nextStop(const TextContent& content, int index) {
    const auto& chars = content.chars();
    index = std::clamp(index, 0, content.length());
    if (index == content.length()) return index;
    // The reverse of previousStop(): from 0 before "e" and U+0301, the loop passes the mark and
    // stops at 2.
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
    // With 2 to 5 selected, right goes to 5 and left to 2, whichever end the caret is at.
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
    // Worked out from the lengths, since replace() may shorten the text by joining "\r\n". Ten
    // characters with 2 to 5 replaced, now eleven long: 11 - (10 - 3) = 4 inserted, so the caret
    // goes to 6.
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
    // At the start or end of the text the stop equals the caret and nothing is left to remove.
    if (begin == end) return false;
    content.replace(begin, end, {}, TextFormat{});
    select(content, begin, begin);
    return true;
}

} // namespace rt
