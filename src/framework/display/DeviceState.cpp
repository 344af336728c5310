/*
 * Measures the time between the container's frames and shows the result as four lines of text and
 * a coloured bar. The constructor builds the whole panel once; enableState places it and hooks the
 * frame event, and from then on update takes the readings, sets the bar and has writeInfo renew
 * the text. desableState undoes both steps, after which the panel can be enabled again with its
 * last readings still in place.
 */
#include "framework/display/DeviceState.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/Text.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kavelin {

namespace {

constexpr double MiB = 1024.0 * 1024.0;
// Room for the four lines with the longest numbers they can hold.
constexpr std::size_t INFO_ROOM = 256;

struct Box {
    double x, y, width, height;
    std::uint32_t colour;
};

// Drawn from its own origin and then moved, so scaling the bar's width keeps its left edge in
// place.
std::shared_ptr<rt::Shape> filled(const Box& box) {
    auto shape = std::make_shared<rt::Shape>();
    rt::Graphics& g = shape->graphics();
    g.beginFill(box.colour);
    g.drawRect(0, 0, box.width, box.height);
    g.endFill();
    shape->setX(box.x);
    shape->setY(box.y);
    return shape;
}

std::shared_ptr<Text> label(std::string_view text, const Box& box) {
    auto label = std::make_shared<Text>(text, box.width, box.height, box.colour);
    label->setX(box.x);
    label->setY(box.y);
    return label;
}

// The shortest decimal form that reads back as `value`: 30, 15, 23.45.
void appendNumber(std::string& out, double value) {
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no check.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// For a ratio above 0.
std::uint32_t barColour(double ratio) {
    if (ratio < 0.4) return DeviceState::SLOW;
    if (ratio < 0.7) return DeviceState::MEDIUM;
    return DeviceState::FAST;
}

std::uint32_t millisecondsSinceStart() { return static_cast<std::uint32_t>(rt::Runtime::current().getTimer()); }

} // namespace

DeviceState::DeviceState(std::weak_ptr<rt::DisplayObjectContainer> container)
    : container_(std::move(container)), containerState(std::make_shared<rt::Sprite>()),
      cpuUsage(filled({55, 25, 133, 10, 0x990033})),
      infoCpu(label("Initializing...", {11, 44, 180, 70, 0xFFFFFF})) {
    containerState->setTouchable(false);
    // Later children lie over earlier ones, so each backing goes in before what it carries: the
    // 137 wide track, then the bar of 133.
    containerState->addChild(filled({0, 0, WIDTH, 115, 0x9999CC}));
    containerState->addChild(filled({5, 20, 190, 90, 0x003366}));
    containerState->addChild(label("State:", {8, 20, 40, 25, 0xCCCCCC}));
    containerState->addChild(filled({53, 23, 137, 14, 0x006699}));
    containerState->addChild(cpuUsage);
    containerState->addChild(filled({10, 45, 180, 60, 0x008484}));

    auto bar = std::make_shared<rt::Sprite>();
    rt::Graphics& g = bar->graphics();
    g.beginFill(0xCCCCCC);
    g.drawRect(0, 0, 190, 12);
    g.endFill();
    bar->setX(5);
    bar->setY(4);
    bar->addChild(label(GeneralSetup::VERSION, {-10, -4, 190, 20, 0x003366}));
    containerState->addChild(bar);

    containerState->addChild(infoCpu);
    info_.reserve(INFO_ROOM);
}

void DeviceState::enableState() {
    if (shown_) return;
    const std::shared_ptr<rt::DisplayObjectContainer> container = container_.lock();
    // shown_ stays false here, so a later call starts afresh.
    if (!container) return;
    frameListener_ = container->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { update(); }, scope_);
    const double deviceWidth = GeneralSetup::deviceResolution ? GeneralSetup::deviceResolution->width() : 0;
    containerState->setX(deviceWidth - WIDTH);
    containerState->setY(0);
    container->addChild(containerState);
    shown_ = true;
}

void DeviceState::desableState() {
    if (!shown_) return;
    if (const std::shared_ptr<rt::DisplayObjectContainer> container = container_.lock()) {
        container->removeEventListener(frameListener_);
        container->removeChild(containerState.get());
    }
    frameListener_ = 0;
    shown_ = false;
}

void DeviceState::update() {
    time = millisecondsSinceStart();
    // Unsigned subtraction keeps the gap right when the millisecond count wraps. The first gap
    // counts from 0, and the first after a pause spans the time the panel was off, so both can
    // read as a very low rate.
    const std::uint32_t passed = time - lastTime;
    // Whole-number division: 16 ms gives 62, 33 ms gives 30, and more than 1000 ms gives 0. A gap
    // of 0 ms also gives 0, which avoids dividing by it.
    fps_ = passed == 0 ? 0 : 1000 / passed;
    // Two decimals of a MiB: 24,600,000 bytes is 23.4604 and becomes 23.46.
    mem_ = std::round(static_cast<double>(memory_.bytes()) / MiB * 100) / 100;
    // Read again rather than copied from time, so the memory reading above is left out of the next
    // gap.
    lastTime = millisecondsSinceStart();

    const double frameRate = rt::Runtime::current().stage().frameRate();
    // Rounded to hundredths and capped at 1: 20 of 30 frames gives 0.67, the medium colour; 62 of
    // 60 gives 1.03, held at 1 so the bar stays inside its track.
    cpuUsageNumber_ = std::min(std::round(fps_ * 100 / frameRate) / 100, 1.0);
    // At 0 the bar keeps the colour it has.
    if (cpuUsageNumber_ > 0) {
        colorTransform.setColor(barColour(cpuUsageNumber_));
        cpuUsage->setColorTransform(colorTransform);
    }
    cpuUsage->setScaleX(cpuUsageNumber_);
    writeInfo(frameRate);
}

void DeviceState::writeInfo(double frameRate) {
    info_.clear();
    info_ += "Project FPS: ";
    appendNumber(info_, frameRate);
    info_ += "\nCurrent FPS: ";
    appendNumber(info_, fps_);
    info_ += "\nDelay FPS: ";
    // Held at 0 when frames come faster than the stage's rate.
    appendNumber(info_, std::max(frameRate - fps_, 0.0));
    info_ += "\nMemory Usage: ";
    appendNumber(info_, mem_);
    infoCpu->text(info_);
}

} // namespace kavelin
