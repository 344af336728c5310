#include "framework/ide/IUpdateData.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/container/UpdateAlerts.hpp"
#include "framework/embed/TemplateParts.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/events/LoadersEvent.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/ide/OutIDE.hpp"
#include "framework/loaders/ContentLoader.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/ui/AlertDisplay.hpp"
#include "runtime/Error.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kavelin {

namespace {

// The update display is drawn for this width when OutIDE::forceRescale is set.
constexpr double FORCED_DESIGN_WIDTH = 800;

// What the module must hold.
const std::vector<rt::ModulePart>& requiredParts() {
    using Kind = rt::ModulePart::Kind;
    // Must agree in names and kinds with what Parts fetches: a part used there but not listed here
    // would not be missed by the check.
    static const std::vector<rt::ModulePart> parts{
        {"title", Kind::TEXT_FIELD},          {"photo", Kind::CONTAINER},         {"photoMask", Kind::ANY},
        {"description", Kind::TEXT_FIELD},    {"loading", Kind::CONTAINER},       {"loading.barra", Kind::ANY},
        {"loading.lodNum", Kind::TEXT_FIELD},
    };
    return parts;
}

// The shared pointer taken here ends on return, so callers use the reference at once and do not
// keep it.
KavelinContainer& container() {
    std::shared_ptr<KavelinContainer> found = GeneralSetup::kavelinContainer.lock();
    if (!found) throw rt::Error("The update display needs the application container.");
    return *found;
}

} // namespace

// The module's named parts.
struct IUpdateData::Parts {
    // Built only after the module has passed the check against requiredParts(); the empty name
    // stands for the root itself.
    explicit Parts(const TemplateParts& parts)
        : root(parts.get<rt::DisplayObjectContainer>("")), title(parts.get<rt::TextField>("title")),
          photo(parts.get<rt::DisplayObjectContainer>("photo")), photoMask(parts.get<rt::DisplayObject>("photoMask")),
          description(parts.get<rt::TextField>("description")), barra(parts.get<rt::DisplayObject>("loading.barra")),
          lodNum(parts.get<rt::TextField>("loading.lodNum")) {}

    std::shared_ptr<rt::DisplayObjectContainer> root;
    std::shared_ptr<rt::TextField> title;
    std::shared_ptr<rt::DisplayObjectContainer> photo;
    std::shared_ptr<rt::DisplayObject> photoMask;
    std::shared_ptr<rt::TextField> description;
    std::shared_ptr<rt::DisplayObject> barra;
    std::shared_ptr<rt::TextField> lodNum;
};

IUpdateData::IUpdateData(std::function<void()> callUpdateComplete, std::function<void()> callUpdateError)
    : callUpdateComplete(std::move(callUpdateComplete)), callUpdateError(std::move(callUpdateError)),
      module_(*this, &OutIDE::ideUpdateData, requiredParts()), imageApp_(std::make_shared<ContentLoader>()) {
    imageApp_->addEventListener(LoadersEvent::CHARGE_COMPLETE, [this](rt::Event&) { pictureLoaded(); }, scope_);
    imageApp_->on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::IOErrorEvent& error) {
            rt::IOErrorEvent relayed(error.text);
            if (!dispatchEvent(relayed)) return;
            failed();
        },
        scope_);
}

IUpdateData::~IUpdateData() = default;

std::shared_ptr<rt::DisplayObjectContainer> IUpdateData::root() const { return parts_ ? parts_->root : nullptr; }

void IUpdateData::initUpdateData(const std::string& password, const ServerDirectory& uptFile) {
    password_ = password;
    uptFile_ = uptFile;
    if (!asInitialized_) {
        if (!updateData_) makeUpdaters();
        asInitialized_ = true;
        module_.obtain(
            GeneralSetup::UPDATE_DATA_DISPLAY,
            [this](const std::shared_ptr<rt::DisplayObject>& root) { moduleReady(root); },
            [this](const std::string& cause) { moduleFailed(cause); });
        return;
    }
    // Still loading: the module's arrival prepares the latest request.
    if (parts_) prepare();
}

void IUpdateData::makeUpdaters() {
    updateData_ = std::make_unique<UpdateData>();
    updateDataRead_ = std::make_unique<UpdateData>();
    // Their own alerts first, then this display's.
    UpdateAlerts::follow(*updateData_, scope_);
    UpdateAlerts::follow(*updateDataRead_, scope_);
    updateData_->on<KavelinEvent>(
        KavelinEvent::DOWNLOAD_UPDATE_PROGRESS, [this](KavelinEvent& event) { progress(event.progress()); }, scope_);
    updateData_->addEventListener(KavelinEvent::UPDATE_COMPLETE, [this](rt::Event&) { completed(); }, scope_);
    updateDataRead_->addEventListener(KavelinEvent::READ_UPT_COMPLETE, [this](rt::Event&) { show(); }, scope_);
    // Both error types are heard on both updaters, so a failure while reading for the display or
    // while applying ends the same way.
    for (UpdateData* updater : {updateData_.get(), updateDataRead_.get()})
        for (std::string_view type : {KavelinEvent::UPDATE_ERROR, KavelinEvent::READ_UPT_ERROR})
            updater->addEventListener(type, [this](rt::Event&) { failed(); }, scope_);
}

void IUpdateData::moduleReady(const std::shared_ptr<rt::DisplayObject>& root) {
    parts_ = std::make_unique<Parts>(TemplateParts(root));
    LoadersEvent complete(LoadersEvent::CHARGE_COMPLETE);
    if (!dispatchEvent(complete)) return;
    prepare();
}

void IUpdateData::moduleFailed(const std::string& cause) {
    // The next request fetches the module again.
    asInitialized_ = false;
    rt::IOErrorEvent error(cause);
    if (!dispatchEvent(error)) return;
    failed();
}

void IUpdateData::prepare() {
    Parts& parts = *parts_;
    // The same module serves repeated requests, so the bar and number left by the last one are
    // cleared.
    parts.barra->setScaleX(0);
    parts.lodNum->setText("0%");
    // With forceRescale set and an application width of 1200, the scale is 1200 / 800 = 1.5;
    // without the flag or a known resolution it is ratioScale.
    const double scale = OutIDE::forceRescale && GeneralSetup::appResolution
                             ? GeneralSetup::appResolution->width() / FORCED_DESIGN_WIDTH
                             : GeneralSetup::ratioScale;
    parts.root->setScale(scale);
    container().addKavelinChild(parts.root);
    shown_ = true;
    updateDataRead_->readUPT(uptFile_->directory.url);
}

void IUpdateData::show() {
    container().startLoading();
    Parts& parts = *parts_;
    parts.title->setText(updateDataRead_->appName() + " - v" + updateDataRead_->version());
    parts.photo->addChild(imageApp_);
    parts.photo->setMask(parts.photoMask);
    parts.description->setText(updateDataRead_->description());
    imageApp_->load(rt::URLRequest(updateDataRead_->imageApp()));
}

void IUpdateData::pictureLoaded() {
    container().stopLoading();
    fitPicture();
    updateData_->update(password_, *uptFile_);
}

void IUpdateData::fitPicture() {
    // The picture, of whatever size, covers the mask's box, centred on it.
    imageApp_->setScale(1);
    // Measured after the scale went back to 1, as a scale left from an earlier picture would
    // falsify the size.
    const rt::Rectangle picture = imageApp_->getBounds(parts_->photo.get());
    const rt::Rectangle box = parts_->photoMask->getBounds(parts_->photo.get());
    // An empty picture would cause a division by zero below; it stays unscaled.
    if (picture.width <= 0 || picture.height <= 0) return;
    // The larger ratio covers both axes: a 400 by 200 picture on a 100 by 100 box gives max(0.25,
    // 0.5) = 0.5, so it becomes 200 by 100 and starts 50 left of the box.
    const double scale = std::max(box.width / picture.width, box.height / picture.height);
    imageApp_->setScale(scale);
    imageApp_->setX(box.x + (box.width - picture.width * scale) / 2);
    imageApp_->setY(box.y + (box.height - picture.height * scale) / 2);
}

void IUpdateData::progress(double percent) {
    // Rounded down, so 99.6 reads "99%" while the bar stands at 0.996.
    parts_->lodNum->setText(std::to_string(static_cast<long long>(std::floor(percent))) + "%");
    parts_->barra->setScaleX(percent / 100);
}

void IUpdateData::completed() {
    endCall_ = callUpdateComplete;
    tell(COMPLETE_MESSAGE);
}

void IUpdateData::failed() {
    endCall_ = callUpdateError;
    container().stopLoading();
    tell(ERROR_MESSAGE);
}

// The library's message alert on screen keeps its own answer: when the package's alert came
// first (a download cut or stalled), the display would stay over the application for good, and
// no update could start again. It closes once that alert has been answered.
void IUpdateData::tell(std::string_view message) {
    KavelinContainer& shown = container();
    const bool answerKept = shown.alerts().libraryForms() && shown.alerts().alert()->asInserted;
    shown.newAlert(UpdateAlerts::WIDTH, UpdateAlerts::HEIGHT, std::string(message), closing());
    if (!answerKept || answered_) return;
    answered_ = shown.addEventListener(
        rt::Event::ENTER_FRAME,
        [this](rt::Event&) {
            KavelinContainer& watched = container();
            if (watched.alerts().alert()->asInserted) return;
            watched.removeEventListener(std::exchange(answered_, 0));
            close();
        },
        scope_);
}

std::function<void()> IUpdateData::closing() {
    // The alert may outlive this object, so it holds only a weak pointer to self_; once that is
    // gone the button does nothing here.
    return [self = std::weak_ptr<IUpdateData*>(self_)] {
        if (const std::shared_ptr<IUpdateData*> alive = self.lock()) (*alive)->close();
    };
}

void IUpdateData::close() {
    // The flag also guards parts_, which is null when the first module load failed.
    if (shown_) container().removeKavelinChild(parts_->root);
    shown_ = false;
    // Called through a local copy, since the callback may destroy this object and endCall_ with
    // it; no member is touched afterwards.
    const std::function<void()> endCall = endCall_;
    if (endCall) endCall();
}

} // namespace kavelin
