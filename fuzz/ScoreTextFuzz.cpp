// The best-score file's content, as Files reads it back: any bytes give a score, never a
// crash, and surrounding white space never changes it.
#include "file/Files.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t score = game::Files::scoreFromText(text);
    if (game::Files::scoreFromText(" \t" + std::string(text) + "\r\n") != score) __builtin_trap();
    // Up to nine digits, without a sign: the number they write.
    if (!text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos &&
        score != std::stoi(std::string(text))) {
        __builtin_trap();
    }
    return 0;
}
