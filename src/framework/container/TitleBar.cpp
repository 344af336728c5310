/*
 * Builds the bar and its title once and redraws the bar for each new width. The constructor sets
 * up the title and ends in stretch(), the same path a later resize takes, so first drawing and
 * redrawing cannot differ. The two objects are separate, not nested: whoever shows the bar adds
 * both, title last.
 */
#include "framework/container/TitleBar.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/ControlFormat.hpp"
#include "runtime/DropShadowFilter.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/TextField.hpp"

#include <numbers>

namespace kavelin {

namespace {

// The title spans 6 to 26 vertically, inside the bar's height of 30.
constexpr double TITLE_X = 5;
constexpr double TITLE_Y = 6;
constexpr double TITLE_HEIGHT = 20;

} // namespace

TitleBar::TitleBar(double width) : topBar_(std::make_shared<rt::Sprite>()), titleApp_(std::make_shared<rt::TextField>()) {
    titleApp_->setDefaultTextFormat(controlFormat(0xFFFFFF, rt::TextAlign::LEFT));
    titleApp_->setSelectable(false);
    titleApp_->setTouchable(false);
    titleApp_->setWidth(width);
    titleApp_->setHeight(TITLE_HEIGHT);
    titleApp_->setText(GeneralSetup::titleApp());
    titleApp_->setFilters({std::make_shared<rt::DropShadowFilter>(2, 45, 0x000000, 1, 2, 2, 1)});
    stretch(width);
}

void TitleBar::draw(double width) {
    // A width of 480 gives a bar of 483, running from -1 to 482.
    const double barWidth = width + EXTRA_WIDTH;
    rt::Graphics& graphics = topBar_->graphics();
    // Without this the previous outline and fill would stay under the new ones.
    graphics.clear();
    graphics.lineStyle(1, 0x333333);
    // The quarter turn makes the gradient run from top to bottom.
    graphics.beginGradientFill({{0xF8F8F8, 1, 0}, {0x000000, 1, 1}},
                               rt::GradientBox{barWidth, HEIGHT, std::numbers::pi / 2, 0, 0});
    graphics.drawRect(0, 0, barWidth, HEIGHT);
    graphics.endFill();
}

void TitleBar::stretch(double width) {
    draw(width);
    topBar_->setX(X);
    topBar_->setY(0);
    titleApp_->setX(TITLE_X);
    titleApp_->setY(TITLE_Y);
}

void TitleBar::moveWindow() { rt::Runtime::current().nativeWindow().setMoveArea(topBar_); }

// Each call adds a listener and replaces none. An empty action would throw std::bad_function_call
// at the double click.
void TitleBar::onDoubleClick(std::function<void()> action) {
    topBar_->addEventListener(rt::MouseEvent::DOUBLE_CLICK, [action = std::move(action)](rt::Event&) { action(); }, scope_);
}

} // namespace kavelin
