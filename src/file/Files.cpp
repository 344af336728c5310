#include "file/Files.hpp"

#include "runtime/Error.hpp"
#include "runtime/File.hpp"
#include "runtime/FileLock.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Trace.hpp"
#include "runtime/URLLoader.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace game {

namespace {

// The file of the running runtime, with the stream and the loader that reach it.
struct FileState {
    rt::File location = rt::File::cacheDirectory().resolvePath(Files::FILE_NAME);
    // The content this run last read from the file or wrote to it; anything else found there
    // was put there by another instance of the game.
    std::optional<std::string> known;
    bool toldUnreadable = false;
    rt::URLLoader loader;
    // The listeners of the read in progress.
    rt::Scope reading;
};

FileState& state() { return rt::Runtime::current().services().get<FileState>(); }

// A file that is there but cannot be read may hold a better score than any this run makes, so
// it is never written over; that is said once.
void tellUnreadable(FileState& s, const std::string& why) {
    if (s.toldUnreadable) return;
    s.toldUnreadable = true;
    rt::trace("best score not read: ", why, "; playing on without saving over ", s.location.nativePath());
}

// The value of a digit in bases up to 16, or 16 for anything else.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return 16;
}

// Where the run of digits of `base` that starts at `i` ends.
std::size_t skipDigits(std::string_view text, std::size_t i, int base) {
    while (i < text.size() && digitValue(text[i]) < base) ++i;
    return i;
}

// The grammars are checked by hand: the standard library's regular expressions recurse once
// per character, and a long file would overflow the stack.

// [+-]? (digits [.] digits? | . digits) ([eE] [+-]? digits)?
bool isDecimal(std::string_view text) {
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t whole = skipDigits(text, start, 10);
    std::size_t end = whole;
    bool fraction = false;
    if (end < text.size() && text[end] == '.') {
        const std::size_t digits = skipDigits(text, end + 1, 10);
        fraction = digits > end + 1;
        end = digits;
    }
    if (whole == start && !fraction) return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        end = skipDigits(text, exponent, 10);
        if (end == exponent) return false;
    }
    return end == text.size();
}

// 0x hexadecimal digits, 0o octal digits or 0b binary digits; the base, or 0 for none.
int prefixedBase(std::string_view text) {
    if (text.size() < 3 || text[0] != '0') return 0;
    const char letter = static_cast<char>(text[1] | 0x20);
    const int base = letter == 'x' ? 16 : letter == 'o' ? 8 : letter == 'b' ? 2 : 0;
    return base != 0 && skipDigits(text, 2, base) == text.size() ? base : 0;
}

std::int32_t wrapToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

} // namespace

std::int32_t Files::scoreFromText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return 0;
    const auto last = text.find_last_not_of(" \t\n\v\f\r");
    const std::string body(text.substr(first, last - first + 1));

    if (isDecimal(body)) return wrapToInt32(std::strtod(body.c_str(), nullptr));
    if (const int base = prefixedBase(body)) {
        double value = 0;
        for (std::size_t i = 2; i < body.size(); ++i) value = value * base + digitValue(body[i]);
        return wrapToInt32(value);
    }
    return 0; // not a number, or an infinity
}

void Files::saveScore(const std::string& score, const std::function<void()>& onComplete) {
    FileState& s = state();
    try {
        // Another instance of the game may be saving into the same file.
        const rt::FileLock lock(s.location);
        std::optional<std::string> stored;
        try {
            stored = s.location.readContents();
        } catch (const rt::IOError& e) {
            tellUnreadable(s, e.what());
            return;
        }
        // The caller decides over what this run put there; a score another instance stored
        // meanwhile is only ever replaced by a larger one.
        const bool ours = stored == s.known;
        if (!stored || ours || scoreFromText(*stored) < scoreFromText(score)) {
            s.location.replaceContents(score);
            s.known = score;
        }
    } catch (const rt::IOError& e) {
        rt::trace("best score not saved: ", e.what());
        return;
    }
    if (onComplete) onComplete();
}

void Files::loadScore(std::function<void(std::int32_t)> onLoad) {
    FileState& s = state();
    if (!s.location.exists()) {
        if (onLoad) onLoad(0);
        return;
    }
    s.reading.cancelAll();
    s.loader.dataFormat = rt::URLLoaderDataFormat::TEXT;
    s.loader.addEventListener(
        rt::Event::COMPLETE,
        [&s, onLoad](rt::Event&) {
            s.reading.cancelAll();
            s.known = s.loader.data;
            if (onLoad) onLoad(scoreFromText(s.loader.data));
        },
        s.reading);
    s.loader.on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [&s](rt::IOErrorEvent& e) {
            s.reading.cancelAll();
            tellUnreadable(s, e.text);
        },
        s.reading);
    s.loader.load(rt::URLRequest(s.location.url()));
}

} // namespace game
