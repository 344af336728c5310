/*
 * Stores text as code points, with a parallel array that gives each character an index into a
 * table of formats. Edits turn line ends into '\n', keep chars_ and formatOf_ equally long and
 * encode text_ again from chars_. The table always holds at least one format, and compact()
 * renumbers the indices when it drops entries.
 */
#include "runtime/TextContent.hpp"

#include "runtime/Utf8.hpp"

#include <algorithm>

namespace rt {

namespace {

// A table this long is compacted before it grows further.
constexpr std::size_t FORMATS_BEFORE_COMPACTING = 64;

// A '\r' right before '\n' is skipped and the '\n' stands for both: "a\r\n\rb" becomes "a\n\nb".
std::u32string lineEndsAsNewlines(std::string_view utf8) {
    std::u32string chars = utf8::decode(utf8);
    std::u32string out;
    out.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\r') {
            if (i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
            out.push_back(U'\n');
        } else {
            out.push_back(chars[i]);
        }
    }
    return out;
}

} // namespace

TextContent::TextContent() { formats_.emplace_back(); }

// end is held at or above begin, so a reversed range turns empty: 7 and 3 in ten characters give 7
// and 7.
void TextContent::clamp(int& begin, int& end) const {
    begin = std::clamp(begin, 0, length());
    end = std::clamp(end, begin, length());
}

void TextContent::set(std::string_view utf8, const TextFormat& format) {
    formats_.assign(1, format);
    chars_ = lineEndsAsNewlines(utf8);
    formatOf_.assign(chars_.size(), 0);
    text_ = utf8::encode(chars_);
}

void TextContent::replace(int begin, int end, std::string_view utf8, const TextFormat& format) {
    clamp(begin, end);
    const std::u32string inserted = lineEndsAsNewlines(utf8);
    // A plain deletion looks up no format and so cannot add one to the table.
    const std::uint32_t index = inserted.empty() ? 0 : indexOf(format);
    chars_.replace(begin, end - begin, inserted);
    formatOf_.erase(formatOf_.begin() + begin, formatOf_.begin() + end);
    formatOf_.insert(formatOf_.begin() + begin, inserted.size(), index);
    text_ = utf8::encode(chars_);
}

void TextContent::applyFormat(const TextFormat& format, int begin, int end) {
    clamp(begin, end);
    if (begin == end) return;
    const std::uint32_t index = indexOf(format);
    std::fill(formatOf_.begin() + begin, formatOf_.begin() + end, index);
}

std::u32string_view TextContent::charsIn(int begin, int end) const {
    clamp(begin, end);
    return std::u32string_view(chars_).substr(begin, end - begin);
}

const TextFormat& TextContent::formatAt(int index, const TextFormat& fallback) const {
    // Checked first because the clamp below needs length() - 1 to be at least 0.
    if (formatOf_.empty()) return fallback;
    return formats_[formatOf_[std::clamp(index, 0, length() - 1)]];
}

std::uint32_t TextContent::indexOf(const TextFormat& format) {
    auto found = std::find(formats_.begin(), formats_.end(), format);
    if (found == formats_.end() && formats_.size() >= FORMATS_BEFORE_COMPACTING) {
        // Compacting replaces the table and invalidates the iterator, hence the second search. If
        // all the formats are in use, none is dropped and the table still grows.
        compact();
        found = std::find(formats_.begin(), formats_.end(), format);
    }
    if (found != formats_.end()) return static_cast<std::uint32_t>(found - formats_.begin());
    formats_.push_back(format);
    return static_cast<std::uint32_t>(formats_.size() - 1);
}

// With formats A, B, C and only A and C in use, remap is {0, 0, 1}: characters holding index 2 now
// hold 1.
void TextContent::compact() {
    std::vector<std::uint32_t> remap(formats_.size(), 0);
    std::vector<bool> used(formats_.size(), false);
    for (std::uint32_t index : formatOf_) used[index] = true;
    std::vector<TextFormat> kept;
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        if (!used[i]) continue;
        remap[i] = static_cast<std::uint32_t>(kept.size());
        kept.push_back(std::move(formats_[i]));
    }
    // Without characters no format is in use; the first one stays so that the table is not left
    // empty.
    if (kept.empty()) kept.push_back(std::move(formats_.front()));
    formats_ = std::move(kept);
    for (std::uint32_t& index : formatOf_) index = remap[index];
}

} // namespace rt
