#include "file/Files.hpp"

#include "runtime/Error.hpp"
#include "runtime/File.hpp"
#include "runtime/FileStream.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"
#include "runtime/URLLoader.hpp"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>

namespace game {

namespace {

// Made on first use and kept, like the file's location; a new runtime (a test's) starts afresh.
struct FileState {
    std::uint64_t runtime = 0;
    rt::File location;
    rt::FileStream stream;
    std::unique_ptr<rt::URLLoader> loader;
    rt::ListenerHandle onComplete = 0;
    rt::ListenerHandle onError = 0;
};

FileState& state() {
    static FileState s;
    rt::Runtime& runtime = rt::Runtime::current();
    if (s.runtime != runtime.id()) {
        s.runtime = runtime.id();
        s.location = rt::File::cacheDirectory().resolvePath(Files::FILE_NAME);
        s.loader = std::make_unique<rt::URLLoader>();
    }
    return s;
}

void forgetListeners(FileState& s) {
    s.loader->removeEventListener(s.onComplete);
    s.loader->removeEventListener(s.onError);
    s.onComplete = s.onError = 0;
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

    static const std::regex decimal("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    static const std::regex prefixed("0([xX][0-9a-fA-F]+|[oO][0-7]+|[bB][01]+)");
    if (std::regex_match(body, decimal)) return wrapToInt32(std::strtod(body.c_str(), nullptr));
    if (std::regex_match(body, prefixed)) {
        const int base = (body[1] == 'x' || body[1] == 'X') ? 16 : (body[1] == 'o' || body[1] == 'O') ? 8 : 2;
        double value = 0;
        for (std::size_t i = 2; i < body.size(); ++i) {
            const char c = body[i];
            value = value * base + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        return wrapToInt32(value);
    }
    return 0; // not a number, or an infinity
}

void Files::saveScore(const std::string& score, const std::function<void()>& onComplete) {
    FileState& s = state();
    const rt::File temporary = s.location.parent().resolvePath(std::string(FILE_NAME) + ".tmp");
    try {
        s.stream.open(temporary, rt::FileMode::WRITE);
        s.stream.writeUTFBytes(score);
        s.stream.close();
        temporary.moveTo(s.location, true);
    } catch (const rt::IOError& e) {
        rt::trace("best score not saved: ", e.what());
        if (temporary.exists() && !temporary.isDirectory()) {
            try {
                temporary.deleteFile();
            } catch (const rt::IOError&) {
            }
        }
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
    forgetListeners(s);
    s.loader->dataFormat = rt::URLLoaderDataFormat::TEXT;
    s.onComplete = s.loader->addEventListener(rt::Event::COMPLETE, [&s, onLoad](rt::Event&) {
        forgetListeners(s);
        if (onLoad) onLoad(scoreFromText(s.loader->data));
    });
    s.onError = s.loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [&s](rt::Event& e) {
        forgetListeners(s);
        rt::trace("best score not read: ", static_cast<rt::IOErrorEvent&>(e).text);
    });
    s.loader->load(rt::URLRequest(s.location.url()));
}

} // namespace game
