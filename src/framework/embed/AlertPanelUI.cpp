#include "framework/embed/AlertPanelUI.hpp"

#include "framework/embed/LibraryClass.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

namespace kavelin {

namespace {
constexpr std::string_view SHADE = "shade";
constexpr std::string_view DIALOG = "panel.dialog";
constexpr std::string_view QUESTION = "panel.question";
} // namespace

std::vector<rt::ModulePart> AlertPanelUI::panelParts(std::vector<rt::ModulePart> more) {
    more.insert(more.begin(), {{std::string(SHADE), rt::ModulePart::Kind::ANY},
                               {std::string(DIALOG), rt::ModulePart::Kind::TEXT_FIELD},
                               {std::string(QUESTION), rt::ModulePart::Kind::TEXT_FIELD}});
    return more;
}

AlertPanelUI::AlertPanelUI(const LibraryClass& definition)
    : parts_(definition.instantiate()), shade_(parts_.get<rt::DisplayObject>(SHADE)),
      dialog_(parts_.get<rt::TextField>(DIALOG)), question_(parts_.get<rt::TextField>(QUESTION)) {
    addChild(parts_.root());
    // On itself, so the listeners go with the alert. While on the stage the shade follows
    // every move, scaling and resize before the frame is drawn.
    on<rt::Event>(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
        coverStage();
        addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { coverStage(); }, onStage_);
    });
    on<rt::Event>(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { onStage_.cancelAll(); });
}

const std::string& AlertPanelUI::dialog() const { return dialog_->text(); }

void AlertPanelUI::dialog(std::string_view text) { dialog_->setText(text); }

const std::string& AlertPanelUI::question() const { return question_->text(); }

void AlertPanelUI::question(std::string_view text) { question_->setText(text); }

void AlertPanelUI::coverStage() {
    const rt::Stage* stage = this->stage();
    if (!stage || !shade_->parent()) return;
    // From the stage's top left to its bottom right, in the space the shade is drawn in.
    const rt::DisplayObject& space = *shade_->parent();
    const rt::Point topLeft = space.globalToLocal({0, 0});
    const rt::Point bottomRight = space.globalToLocal({double(stage->stageWidth()), double(stage->stageHeight())});
    shade_->setX(topLeft.x);
    shade_->setY(topLeft.y);
    shade_->setWidth(bottomRight.x - topLeft.x);
    shade_->setHeight(bottomRight.y - topLeft.y);
}

} // namespace kavelin
