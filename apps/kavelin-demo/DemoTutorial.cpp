#include "DemoTutorial.hpp"

#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/ControlFormat.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"

#include <array>
#include <cstdint>

namespace demo {

namespace {

struct PageText {
    const char* heading;
    const char* body;
};

constexpr std::array<PageText, DemoTutorial::PAGES> TEXTS = {{
    {"A tile for each service", "Tap a tile to open its service: the alerts, the loading display, the console and more."},
    {"Data that stays", "Type your name in the name alert: the demo greets you with it at its next start."},
    {"From the server", "Check for an update, apply it, or browse the project's site, all from the local server."},
}};

constexpr std::uint32_t CARD = 0x1F3A5A;
constexpr std::uint32_t EDGE = 0x8FB8E0;
constexpr double MARGIN = 14;

std::shared_ptr<rt::TextField> line(const std::string& text, double y, double height, double size, bool bold,
                                    rt::TextAlign align = rt::TextAlign::LEFT) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format = kavelin::controlFormat(0xFFFFFF, align, bold);
    format.size = size;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setTouchable(false);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setX(MARGIN);
    field->setY(y);
    field->setWidth(DemoTutorial::WIDTH - 2 * MARGIN);
    field->setHeight(height);
    field->setText(text);
    return field;
}

std::shared_ptr<rt::Sprite> card(int number) {
    const PageText& text = TEXTS.at(static_cast<std::size_t>(number - 1));
    auto page = std::make_shared<rt::Sprite>();
    rt::Graphics& g = page->graphics();
    g.lineStyle(2, EDGE);
    g.beginFill(CARD, 0.95);
    g.drawRoundRect(0, 0, DemoTutorial::WIDTH, DemoTutorial::HEIGHT, 14);
    g.endFill();
    page->addChild(line(text.heading, MARGIN, 24, 15, true));
    page->addChild(line(text.body, MARGIN + 28, 70, 11, false));
    const std::string footer = number == DemoTutorial::PAGES ? "Tap to close" : "Tap for the next page";
    page->addChild(line(std::to_string(number) + " of " + std::to_string(DemoTutorial::PAGES) + "  " + footer,
                        DemoTutorial::HEIGHT - 26, 18, 10, false, rt::TextAlign::RIGHT));
    return page;
}

} // namespace

std::shared_ptr<rt::MovieClip> DemoTutorial::registerScreen(double x, double y, std::function<void()> onClosed) {
    auto screen = std::make_shared<rt::MovieClip>();
    for (int page = 1; page <= PAGES; ++page) screen->addFrame(card(page));
    kavelin::iTutorialContainer::RemoveCall closed;
    if (onClosed) closed = [onClosed = std::move(onClosed)](const std::vector<std::any>&) { onClosed(); };
    kavelin::iTutorialContainer::addTutorialScreen(NAME, screen, x, y, true, std::move(closed));
    return screen;
}

} // namespace demo
