#pragma once

#include "framework/embed/TemplateParts.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class TextField;
}

namespace kavelin {

class LibraryClass;

// What the library's alerts share: an instance of their class, centred on the origin (the
// container puts them at the centre of the screen), with a `shade` that covers the whole stage
// in every frame the alert is on it, the card's title `dialog` and its message `question`.
class AlertPanelUI : public rt::Sprite {
public:
    // The container's close operation for the alert, run when a button closes it.
    std::function<void()> onClickButtonInternal;

    const std::string& dialog() const;
    void dialog(std::string_view text);
    const std::string& question() const;
    void question(std::string_view text);

protected:
    explicit AlertPanelUI(const LibraryClass& definition);

    // The parts every alert holds, and `more`.
    static std::vector<rt::ModulePart> panelParts(std::vector<rt::ModulePart> more);

    const TemplateParts& parts() const { return parts_; }

private:
    void coverStage();

    TemplateParts parts_;
    std::shared_ptr<rt::DisplayObject> shade_;
    std::shared_ptr<rt::TextField> dialog_;
    std::shared_ptr<rt::TextField> question_;
    // The frames, while the alert is on the stage.
    rt::Scope onStage_;
};

} // namespace kavelin
