/*
 * Keeps the printed lines in one text, newest first, and copies each to the log. Printing works
 * whether or not the band and text are on the container; enable and desable only put them there
 * and take them off, with asAdded as the guard. Hiding works by opacity alone, so both objects
 * stay where they are until the next print shows them again.
 */
#include "framework/display/Console.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Trace.hpp"

#include <cmath>

namespace kavelin {

namespace {

constexpr double TEXT_HEIGHT = 100;
constexpr double BAND_HEIGHT = 300;
constexpr double BAND_ALPHA = 0.4;
constexpr std::uint32_t TEXT_COLOUR = 0xFFFFFF;

rt::Micros now() { return rt::Runtime::current().now(); }

// A size the container has not set yet counts as none.
double known(double size) { return std::isnan(size) ? 0 : size; }

} // namespace

Console::Console(std::weak_ptr<rt::DisplayObjectContainer> container)
    : container_(std::move(container)),
      _text(std::make_shared<Text>("", known(GeneralSetup::width), TEXT_HEIGHT, TEXT_COLOUR)),
      background(std::make_shared<rt::Sprite>()), initialRunningTime(now()), runningTime(initialRunningTime),
      interval([this] { hideConsole(); }, static_cast<std::uint32_t>(delay)) {
    _text->setTouchable(false);
    const double deviceWidth = GeneralSetup::deviceResolution ? GeneralSetup::deviceResolution->width() : 0;
    rt::Graphics& g = background->graphics();
    g.beginFill(0x000000, BAND_ALPHA);
    g.drawRect(0, 0, deviceWidth, BAND_HEIGHT);
    g.endFill();
    background->setTouchable(false);
}

void Console::print(std::string_view source) {
    _tempText.assign(source);
    _tempText += '\n';
    _tempText += _text->text();
    _text->text(_tempText);

    runningTime = now();
    // Microseconds to whole seconds, the fraction dropped: 61,900,000 gives 61.
    const auto age = static_cast<std::int32_t>((runningTime - initialRunningTime) / 1000000);
    rt::trace("#Console [", Interval::secondsToMinutes(age), "]: ", source);

    _text->setAlpha(1);
    background->setAlpha(1);
    // Stopped and started again, so the minute is counted from the latest print.
    interval.stop();
    interval.play();
}

void Console::hideConsole() {
    _text->setAlpha(0);
    background->setAlpha(0);
}

void Console::enable() {
    if (asAdded) return;
    const std::shared_ptr<rt::DisplayObjectContainer> container = container_.lock();
    if (!container) return;
    // The band goes in first so that the text lies over it.
    container->addChild(background);
    container->addChild(_text);
    asAdded = true;
}

void Console::desable() {
    if (!asAdded) return;
    if (const std::shared_ptr<rt::DisplayObjectContainer> container = container_.lock()) {
        container->removeChild(background.get());
        container->removeChild(_text.get());
    }
    // Cleared even when the container is gone, so the mark never outlasts it here.
    asAdded = false;
}

} // namespace kavelin
