#pragma once

#include <string>
#include <string_view>

namespace rt::utf8 {

// The code points of `text`; each byte that does not start a well-formed sequence (overlong
// forms, surrogates and values past U+10FFFF included) reads as U+FFFD.
std::u32string decode(std::string_view text);
void append(std::string& out, char32_t c);
std::string encode(std::u32string_view text);

} // namespace rt::utf8
