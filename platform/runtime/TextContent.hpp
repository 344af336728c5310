#pragma once

#include "runtime/TextFormat.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The characters of a text field, each with its format. Positions count characters (code
// points), not bytes. Line ends read as '\n' whatever their form ("\r\n", '\r').
class TextContent {
public:
    TextContent();

    // The whole text, in one format.
    void set(std::string_view utf8, const TextFormat& format);
    // Characters [begin, end) give way to `utf8`, set in `format`. Positions are clamped.
    void replace(int begin, int end, std::string_view utf8, const TextFormat& format);
    void applyFormat(const TextFormat& format, int begin, int end);
    // Edits every format in use at once.
    template <class F>
    void forEachFormat(F&& edit) {
        for (TextFormat& format : formats_) edit(format);
    }

    int length() const { return static_cast<int>(chars_.size()); }
    const std::u32string& chars() const { return chars_; }
    const std::string& text() const { return text_; }
    std::u32string_view charsIn(int begin, int end) const;
    // The format of character `index`; past the end, that of the last character, or `fallback`
    // when there is none.
    const TextFormat& formatAt(int index, const TextFormat& fallback) const;
    // For each character, its index into formats().
    std::span<const std::uint32_t> formatIndices() const { return formatOf_; }
    const std::vector<TextFormat>& formats() const { return formats_; }

private:
    std::uint32_t indexOf(const TextFormat& format);
    // Drops formats no character uses any longer, so that editing never grows the table.
    void compact();
    void clamp(int& begin, int& end) const;

    std::u32string chars_;
    std::string text_;
    std::vector<std::uint32_t> formatOf_;
    std::vector<TextFormat> formats_;
};

} // namespace rt
