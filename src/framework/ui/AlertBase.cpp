/*
 * Builds the parts that the alerts share and lays them out in the design area. The constructor
 * draws the dark layer and adds the children, but the panel has no shape until newArea draws it.
 * newArea then fits the message to the panel and ends in the subclass's placeButtons, which relies
 * on the panel's position and size being set.
 */
#include "framework/ui/AlertBase.hpp"

#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/Button.hpp"
#include "framework/ui/ControlFormat.hpp"
#include "runtime/Shape.hpp"
#include "runtime/TextField.hpp"

namespace kavelin {

namespace {

constexpr double CORNER = 15;
constexpr double MESSAGE_MARGIN = 10;

// The design area; none before the container has set it.
ResolutionProperties designArea() { return GeneralSetup::appResolution.value_or(ResolutionProperties(0, 0)); }

} // namespace

AlertBase::AlertBase(std::string_view buttonLabel, bool wordWrap)
    : format_(controlFormat(0xFFFFFF, rt::TextAlign::CENTER)), blockDisplay_(std::make_shared<rt::Shape>()),
      base_(std::make_shared<rt::Shape>()), alertText_(std::make_shared<rt::TextField>()),
      button_(std::make_shared<Button>(buttonLabel)) {
    onResize();
    alertText_->setSelectable(false);
    alertText_->setMultiline(true);
    alertText_->setWordWrap(wordWrap);
    alertText_->setDefaultTextFormat(format_);
    addChild(blockDisplay_);
    addChild(base_);
    addChild(alertText_);
    addChild(button_);
}

void AlertBase::onResize() {
    const ResolutionProperties area = designArea();
    rt::Graphics& g = blockDisplay_->graphics();
    g.clear();
    g.beginFill(0x000000, GeneralSetup::ALPHA_BLOCK);
    g.drawRect(0, 0, area.width(), area.height());
    g.endFill();
}

void AlertBase::newArea(double alertWidth, double alertHeight) {
    const ResolutionProperties area = designArea();
    rt::Graphics& g = base_->graphics();
    // newArea may run again with another size, so the earlier panel is wiped first.
    g.clear();
    g.lineStyle(2, 0x999999, 1);
    g.beginFill(0x0A0A0A, 1);
    g.drawRoundRect(0, 0, alertWidth, alertHeight, CORNER, CORNER);
    g.endFill();
    // A 300 by 200 panel in an 800 by 600 area lands at x 250, y 200.
    base_->setX(area.width() / 2 - alertWidth / 2);
    base_->setY(area.height() / 2 - alertHeight / 2);

    // The button is 25 high by default, so the row takes 50 and a 200 high panel leaves 150 for
    // the message.
    const double buttonRow = 2 * button_->areaHeight();
    alertText_->setWidth(alertWidth - 2 * MESSAGE_MARGIN);
    alertText_->setHeight(alertHeight - buttonRow);
    alertText_->setX(base_->x() + MESSAGE_MARGIN);
    alertText_->setY(base_->y() + MESSAGE_MARGIN);

    // The panel's measured height holds its outline.
    placeButtons(base_->y() + base_->height() - buttonRow, alertWidth);
}

void AlertBase::setMessage(std::string_view text) {
    alertText_->setText(text);
    // Follows setText so that the format is put on the new message.
    alertText_->setTextFormat(format_);
}

void AlertBase::messageWithOneButton(std::string_view text, std::function<void()> endCallFunction) {
    setMessage(text);
    button_->newCallFunction(std::move(endCallFunction));
}

} // namespace kavelin
