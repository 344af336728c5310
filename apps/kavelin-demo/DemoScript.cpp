/*
 * Reads timed input steps from text and feeds them to the runtime as pointer, key and text input.
 * parse() cuts the script into lines, step() takes a line apart word by word, and the steps are
 * then sorted by time. play() is meant to be called repeatedly as time passes: it keeps its place
 * in next_, so a step is sent once and in order. Because the list is sorted, it can stop at the
 * first step that is not due yet.
 */
#include "DemoScript.hpp"

#include "runtime/Error.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace demo {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The next word of `rest`, taken off it.
std::string_view word(std::string_view& rest) {
    // From "1500 tap 120 200" this takes "1500" and leaves " tap 120 200". With nothing left it
    // returns an empty view, which number() and step() turn into an error.
    rest = trimmed(rest);
    const auto end = rest.find_first_of(" \t");
    const std::string_view taken = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return taken;
}

double number(std::string_view text, const std::string& what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the test for a finite value; "12px" fails
    // because end stops at the p.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        throw rt::Error(what + " must be a number not below 0, not \"" + std::string(text) + "\"");
    return value;
}

DemoScript::Step step(std::string_view line) {
    DemoScript::Step step;
    std::string_view rest = line;
    step.atMs = number(word(rest), "the time");
    const std::string_view kind = word(rest);
    if (kind == "tap") {
        step.kind = DemoScript::Step::Kind::TAP;
        step.x = number(word(rest), "x");
        step.y = number(word(rest), "y");
    } else if (kind == "key") {
        step.kind = DemoScript::Step::Kind::KEY;
        const std::string name(word(rest));
        step.keyCode = SDL_GetKeyFromName(name.c_str());
        if (step.keyCode == SDLK_UNKNOWN) throw rt::Error("no key is named \"" + name + "\"");
    } else if (kind == "type") {
        step.kind = DemoScript::Step::Kind::TYPE;
        step.text = std::string(trimmed(rest));
        // The text keeps its inner blanks and uses up the rest of the line, so the check for
        // leftovers below finds nothing.
        rest = {};
        if (step.text.empty()) throw rt::Error("type needs the text to type");
    } else {
        throw rt::Error("the step must be tap, key or type, not \"" + std::string(kind) + "\"");
    }
    if (!trimmed(rest).empty()) throw rt::Error("unexpected \"" + std::string(trimmed(rest)) + "\" at the end");
    return step;
}

} // namespace

DemoScript DemoScript::parse(std::string_view script) {
    DemoScript parsed;
    int lineNumber = 0;
    while (!script.empty()) {
        const auto end = script.find('\n');
        const std::string_view line = trimmed(script.substr(0, end));
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Counted before blank and comment lines are skipped, so that an error gives the line's
        // real place in the script.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        try {
            // A step holds its own copy of the text, so it does not depend on the script's buffer,
            // which in load() is a temporary.
            parsed.steps_.push_back(step(line));
        } catch (const rt::Error& error) {
            throw rt::Error("script line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    std::stable_sort(parsed.steps_.begin(), parsed.steps_.end(),
                     [](const Step& a, const Step& b) { return a.atMs < b.atMs; });
    return parsed;
}

DemoScript DemoScript::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw rt::IOError("cannot read the script " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return parse(content.str());
}

void DemoScript::play(rt::Runtime& runtime) {
    // now() is divided by 1000 to match the steps' milliseconds: a step at 1500 is due once now()
    // reaches 1,500,000.
    const double now = static_cast<double>(runtime.now()) / 1000;
    for (; next_ < steps_.size() && steps_[next_].atMs <= now; ++next_) {
        const Step& step = steps_[next_];
        switch (step.kind) {
        case Step::Kind::TAP: {
            // A finger where there is a touch screen, the mouse elsewhere.
            const int pointer = runtime.capabilities().supportsTouchEvents() ? 1 : 0;
            runtime.pointer({pointer, rt::PointerPhase::DOWN, step.x, step.y});
            runtime.pointer({pointer, rt::PointerPhase::UP, step.x, step.y});
            break;
        }
        case Step::Kind::KEY:
            runtime.key(rt::KeyboardEvent::KEY_DOWN, step.keyCode, false);
            runtime.key(rt::KeyboardEvent::KEY_UP, step.keyCode, false);
            break;
        case Step::Kind::TYPE:
            runtime.textInput(step.text);
            break;
        }
    }
}

} // namespace demo
