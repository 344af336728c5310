#include "framework/container/KavelinContainer.hpp"

#include "framework/container/Align.hpp"
#include "framework/container/GridLayout.hpp"
#include "framework/container/TitleBar.hpp"
#include "framework/container/UpdateAlerts.hpp"
#include "framework/container/VerifyChild.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Introduction.hpp"
#include "framework/display/Loading.hpp"
#include "framework/embed/LibraryClass.hpp"
#include "framework/embed/LoadingUI.hpp"
#include "framework/embed/WindowButtonsUI.hpp"
#include "framework/embed/iEmbedObjects.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/events/iMouseEvent.hpp"
#include "framework/file/TempData.hpp"
#include "framework/file/UpdateData.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/graphics/GpuLayer.hpp"
#include "framework/graphics/View3DEnginer.hpp"
#include "framework/ide/IUpdateData.hpp"
#include "framework/system/Device.hpp"
#include "framework/system/FrameworkState.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "framework/system/ScaleRatio.hpp"
#include "framework/system/SimpleSetup.hpp"
#include "framework/system/iPlugin.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/ui/iDisplay.hpp"
#include "framework/utils/Interval.hpp"
#include "runtime/Error.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/SoundChannel.hpp"
#include "runtime/TextField.hpp"

namespace kavelin {

KavelinContainer::KavelinContainer(std::shared_ptr<rt::Stage> currentStage) : stage_(std::move(currentStage)) {
    FrameworkState::belongToRuntime();
    // Reads stage_, not currentStage, which is empty once moved from.
    GeneralSetup::container = stage_;
    SimpleSetup::container = stage_;
}

// A container's second start-up phase as the library's callback; named, so that a container
// can tell its own pending callback from another container's.
struct KavelinContainer::SecondPhase {
    std::weak_ptr<KavelinContainer> container;
    const KavelinContainer* owner;

    void operator()() const {
        if (const std::shared_ptr<KavelinContainer> started = container.lock()) started->initIDE();
    }
};

KavelinContainer::~KavelinContainer() {
    // What the library and the window buttons may still call must not reach a dead container.
    if (awaitingLibrary_ && rt::Runtime::exists()) {
        const SecondPhase* pending = iEmbedObjects::onLoadComplete().target<SecondPhase>();
        if (pending && pending->owner == this) iEmbedObjects::onLoadComplete({});
    }
    if (navigationWindowUI_) {
        navigationWindowUI_->closeListener = nullptr;
        navigationWindowUI_->maxResListener = nullptr;
        navigationWindowUI_->minimizeListener = nullptr;
    }
}

// Needs a stage from the constructor or from the first lines of initApp; there is no null check.
rt::Stage& KavelinContainer::stage() const { return *stage_; }

std::shared_ptr<KavelinContainer> KavelinContainer::self() {
    return std::static_pointer_cast<KavelinContainer>(shared_from_this());
}

void KavelinContainer::initApp(std::string_view os, const ResolutionProperties& resolution,
                               std::shared_ptr<Introduction> introduction, bool useBar, std::uint32_t colorBackground,
                               std::string scaleKavelinMode) {
    if (!stage_) {
        rt::Stage* parentStage = dynamic_cast<rt::Stage*>(parent());
        if (!parentStage) throw rt::Error(NO_STAGE);
        stage_ = std::static_pointer_cast<rt::Stage>(parentStage->shared_from_this());
        GeneralSetup::container = stage_;
        SimpleSetup::container = stage_;
    }
    GeneralSetup::os = std::string(os);
    SimpleSetup::os = GeneralSetup::os;
    if (GeneralSetup::allCacheAsBitmap) setCacheAsBitmap(true);
    resolution_ = resolution;
    intro_ = std::move(introduction);
    useBar_ = useBar;
    scaleKavelinMode_ = std::move(scaleKavelinMode);
    colorBackground_ = colorBackground;
    getProperties();
}

void KavelinContainer::getProperties() {
    rt::Runtime& runtime = rt::Runtime::current();
    GeneralSetup::appResolution = resolution_;
    GeneralSetup::deviceResolution = ResolutionProperties::ofDevice(stage());
    GeneralSetup::width = stage().stageWidth();
    GeneralSetup::height = stage().stageHeight();
    SimpleSetup::appResolution = GeneralSetup::appResolution;
    SimpleSetup::deviceResolution = GeneralSetup::deviceResolution;
    SimpleSetup::width = GeneralSetup::width;
    SimpleSetup::height = GeneralSetup::height;

    // Held weakly: the operation outlives nothing it does not own.
    GeneralSetup::autoIndexChild = [self = std::weak_ptr(self())](const std::shared_ptr<rt::DisplayObject>& child) {
        if (const std::shared_ptr<KavelinContainer> container = self.lock(); container && container->container_)
            container->container_->addChild(child);
    };
    iPlugin::deviceResolution(*GeneralSetup::deviceResolution);

    if (!scaleKavelinMode_.empty()) stage().scaleMode = scaleKavelinMode_;
    stage().align = rt::Stage::TOP_LEFT;

    runtime.application().addEventListener(rt::Event::DEACTIVATE, [this](rt::Event&) { onExit(); }, scope_);
    runtime.application().addEventListener(rt::Event::ACTIVATE, [this](rt::Event&) { onActivate(); }, scope_);

    runtime.application().setSystemIdleMode(keepAwake ? rt::NativeApplication::KEEP_AWAKE : rt::NativeApplication::NORMAL);
    if (autoEraseMemory) {
        eraseMemory = std::make_unique<Interval>([] { rt::Runtime::current().application().collectGarbage(); }, ERASE_MEMORY_MS);
        eraseMemory->play();
    }

    addEventListener(
        rt::MouseEvent::MOUSE_UP,
        [this](rt::Event&) {
            iMouseEvent hit(iMouseEvent::CLICK_HIT);
            dispatchEvent(hit);
        },
        scope_);

    background_ = std::make_shared<rt::Sprite>();
    background_->graphics().beginFill(colorBackground_);
    background_->graphics().drawRect(0, 0, GeneralSetup::deviceResolution->width(), GeneralSetup::deviceResolution->height());
    background_->graphics().endFill();
    Align::align().TOP_LEFT(*background_);
    addChildAt(background_, 0);

    initUILibrary(GeneralSetup::os);

    if (GeneralSetup::multiTouch && runtime.capabilities().supportsTouchEvents())
        runtime.nativePointer().setInputMode(rt::TouchInputMode::TOUCH_POINT);
}

void KavelinContainer::initUILibrary(std::string_view os) {
    awaitingLibrary_ = true;
    iEmbedObjects::onLoadComplete(SecondPhase{self(), this});
    // The library may call back at once: then the second phase runs inside this call.
    if (kavelinLibraryAsInternal) iEmbedObjects::initInternal(os);
    else iEmbedObjects::init(iEmbedObjects::LIBRARY_FILE, os);
}

void KavelinContainer::initIDE() {
    // Once: a later start of the library by someone else calls back again.
    if (!awaitingLibrary_) return;
    awaitingLibrary_ = false;
    iEmbedObjects::onLoadComplete({});

    container_ = std::make_shared<rt::Sprite>();
    addChild(container_);
    GeneralSetup::objectsContainer = container_;

    gpuLayer_ = std::make_unique<GpuLayer>(stage_, std::shared_ptr<GpuLayerHost>(self(), static_cast<GpuLayerHost*>(this)));
    _view3dEnginer = std::make_unique<View3DEnginer>();

    bar_ = std::make_unique<TitleBar>(GeneralSetup::deviceResolution->width());
    Align::align().TOP_LEFT(*bar_->topBar());
    bar_->topBar()->setX(TitleBar::X);
    if (GeneralSetup::os == OS::WINDOWS) {
        GeneralSetup::os = std::string(OS::ANDROID);
        bar_->moveWindow();
    }

    alerts_.create();
    // Without the library's classes (also in its internal form) the built-in forms serve.
    if (iEmbedObjects::initialized() && iEmbedObjects::ALERT_UI()) createLibraryForms();

    browser_ = std::make_shared<IBrowser>();
    updateDisplay_ = std::make_unique<IUpdateData>();
    createLoading();

    GeneralSetup::kavelinContainer = self();

    console_ = std::make_unique<Console>(std::weak_ptr<rt::DisplayObjectContainer>(self()));
    if (GeneralSetup::os == OS::IOS) console_->print(IOS_NOTICE);

    tempData = std::make_unique<TempData>();
    tempData->addEventListener(
        KavelinEvent::TEMP_DATA_WRITE_COMPLETE, [this](rt::Event&) { raise(KavelinEvent::TEMP_DATA_WRITE_COMPLETE); }, scope_);
    tempData->on<KavelinEvent>(
        KavelinEvent::TEMP_DATA_READ_COMPLETE,
        [this](KavelinEvent& read) {
            KavelinEvent relayed(KavelinEvent::TEMP_DATA_READ_COMPLETE, KavelinEvent::NOT_A_NUMBER,
                                 KavelinEvent::NOT_A_NUMBER, 0, "", {}, false, {}, read.tempData());
            dispatchEvent(relayed);
        },
        scope_);

    _updateData = std::make_unique<UpdateData>();
    UpdateAlerts::follow(*_updateData, scope_);
    deviceState_ = std::make_unique<DeviceState>(std::weak_ptr<rt::DisplayObjectContainer>(self()));

    iTutorialContainer::loadStatus(*tempData);

    ScaleRatio::update();

    if (intro_) {
        setBGColor(intro_->colorBackground);
        intro_->addEventListener(KavelinEvent::END_INTRODUCTION, [this](rt::Event&) { onEndIntroduction(); }, scope_);
        intro_->initIntro(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
        return;
    }
    setBGColor(colorBackground_);
    showApplication(true);
}

void KavelinContainer::createLibraryForms() {
    alerts_.createLibraryForms(INITIAL_TEXT_LABEL);
    navigationWindowUI_ = std::make_shared<WindowButtonsUI>(*iEmbedObjects::WINDOW_BUTTONS_UI());
    navigationWindowUI_->closeListener = [this] { exit(); };
    navigationWindowUI_->maxResListener = [this] { maximizeOrRestore(); };
    navigationWindowUI_->minimizeListener = [this] { minimize(); };
    loadingUI_ = std::make_shared<LoadingUI>(*iEmbedObjects::LOADING_UI());
    bar_->onDoubleClick([this] { maximizeOrRestore(); });
}

void KavelinContainer::createLoading() {
    loading_ = std::make_shared<Loading>();
    centreLoading();
    if (loadingUI_) loading_->newLoadingDisplay(loadingUI_, false, 0.4);
}

// The stage's centre: the screen on a phone, the window on a desktop.
void KavelinContainer::centreLoading() {
    loading_->setX(stage().stageWidth() / 2.0);
    loading_->setY(stage().stageHeight() / 2.0);
}

void KavelinContainer::onEndIntroduction() {
    setBGColor(colorBackground_);
    showApplication(false);
}

void KavelinContainer::showApplication(bool withWindowButtons) {
    if (useBar_) {
        addChild(bar_->topBar());
        addChild(bar_->titleApp());
        if (withWindowButtons && navigationWindowUI_) {
            navigationWindowUI_->setScale(WINDOW_BUTTONS_SCALE);
            navigationWindowUI_->setX(resolution_->width() - 1);
            navigationWindowUI_->setY(0);
            addChild(navigationWindowUI_);
        }
    }
    GeneralSetup::width = stage().stageWidth();
    GeneralSetup::height = stage().stageHeight();
    stage().addEventListener(rt::Event::RESIZE, [this](rt::Event&) { onResize(); }, scope_);
    initialised_ = true;
    raise(KavelinEvent::ON_INIT_APP);
}

void KavelinContainer::onResize() {
    GeneralSetup::deviceResolution = ResolutionProperties::ofDevice(stage());
    GeneralSetup::width = stage().stageWidth();
    GeneralSetup::height = stage().stageHeight();
    background_->setX(0);
    background_->setY(0);
    background_->setWidth(stage().stageWidth());
    background_->setHeight(stage().stageHeight());
    bar_->stretch(stage().stageWidth());
    alerts_.resize();
    if (navigationWindowUI_) {
        navigationWindowUI_->setX(stage().stageWidth() - 1);
        navigationWindowUI_->setY(0);
    }
    loading_->onResize();
    centreLoading();
    ScaleRatio::update();
    raise(KavelinEvent::ON_RESIZE);
}

// The scale is the ratio at the time of the call. Needs the object layer, so it is valid from
// initIDE on.
std::shared_ptr<rt::DisplayObject> KavelinContainer::addKavelinChild(std::shared_ptr<rt::DisplayObject> child) {
    if (dynamic_cast<iDisplay*>(child.get())) child->setScale(GeneralSetup::ratioScale);
    container_->addChild(child);
    return child;
}

std::shared_ptr<rt::DisplayObject> KavelinContainer::removeKavelinChild(std::shared_ptr<rt::DisplayObject> child, bool verify) {
    if (verify) {
        VerifyChild::removeChild(*container_, *child);
    } else if (!container_->removeChild(child.get())) {
        throw rt::Error("removeKavelinChild: the object is not in the object layer");
    }
    // With verify the child is returned whether or not it was removed.
    return child;
}

void KavelinContainer::swapChildren(const rt::DisplayObject* child1, const rt::DisplayObject* child2) {
    container_->swapChildren(child1, child2);
}

// Cells follow the child order of the layer. With baseArea 64 a cell is 69; a 480 by 800 stage
// holds 6 columns and 11 rows, leaving 66 and 41. With a top space of 30 the first centre is (33 +
// 32, 30 + 20.5 + 32) = (65, 82.5), and the child of index 7 goes to column 1, row 1: (134,
// 151.5).
void KavelinContainer::autoDistribute(double baseArea) {
    if (!useBar_) topBarSpace = 0;
    const GridLayout grid(baseArea, GeneralSetup::width, GeneralSetup::height, topBarSpace);
    for (int i = 0; i < container_->numChildren(); ++i) {
        const rt::Point at = grid.position(i);
        container_->getChildAt(i)->setX(at.x);
        container_->getChildAt(i)->setY(at.y);
    }
}

// background_ still holds the sprite, so later resizes and setBGColor calls keep working on it off
// the display list.
void KavelinContainer::systemRemoveBackground() { removeChild(background_.get()); }

// colorBackground_ is left alone: colorBackground() goes on returning the colour given to initApp.
void KavelinContainer::setBGColor(std::uint32_t color) {
    cTransform_.setColor(color);
    background_->setColorTransform(cTransform_);
}

// Null until initIDE has made the bar; afterwards set even when the bar is not shown.
std::shared_ptr<rt::Sprite> KavelinContainer::topBar() const { return bar_ ? bar_->topBar() : nullptr; }

std::shared_ptr<rt::TextField> KavelinContainer::titleApp() const { return bar_ ? bar_->titleApp() : nullptr; }

void KavelinContainer::newAlert(double width, double height, std::string_view text, std::function<void()> endCallFunction,
                                std::string_view dialog, std::string_view buttonLabel) {
    alerts_.newAlert(width, height, text, std::move(endCallFunction), dialog, buttonLabel);
}

void KavelinContainer::newAlertBox(double width, double height, std::string_view text,
                                   std::function<void()> endCallFunction, std::string_view dialog) {
    alerts_.newAlertBox(width, height, text, std::move(endCallFunction), dialog);
}

void KavelinContainer::newAlertQuestion(double width, double height, std::string_view text,
                                        std::function<void()> yesCallFunction, std::function<void()> noCallFunction,
                                        std::string_view dialog, std::string_view yesLabel, std::string_view noLabel) {
    alerts_.newAlertQuestion(width, height, text, std::move(yesCallFunction), std::move(noCallFunction), dialog,
                             yesLabel, noLabel);
}

void KavelinContainer::requireServices() const {
    if (!container_) throw rt::Error(NOT_STARTED);
}

void KavelinContainer::startLoading() {
    requireServices();
    if (!loading_->simulationOn()) {
        loading_->startSimulation();
        addChild(loading_);
    }
    // The bar and its buttons stay above the loading display.
    if (bar_->topBar()->parent() != this) return;
    addChild(bar_->topBar());
    addChild(bar_->titleApp());
    if (navigationWindowUI_ && navigationWindowUI_->parent() == this) addChild(navigationWindowUI_);
}

void KavelinContainer::stopLoading() {
    requireServices();
    if (!loading_->simulationOn()) return;
    loading_->stopSimulation();
    removeChild(loading_.get());
}

void KavelinContainer::newLoadingDisplay(std::shared_ptr<rt::MovieClip> loadingDisplay, bool reScalable,
                                         double alphaBackground) {
    requireServices();
    loading_->newLoadingDisplay(std::move(loadingDisplay), reScalable, alphaBackground);
}

void KavelinContainer::startUpdateData(const std::string& password, const ServerDirectory& uptFile,
                                       std::function<void()> callUpdateComplete, std::function<void()> callUpdateError) {
    requireServices();
    updateDisplay_->callUpdateComplete = std::move(callUpdateComplete);
    updateDisplay_->callUpdateError = std::move(callUpdateError);
    updateDisplay_->initUpdateData(password, uptFile);
}

void KavelinContainer::enableConsole() {
    requireServices();
    console_->enable();
}

void KavelinContainer::desableConsole() {
    requireServices();
    console_->desable();
}

void KavelinContainer::printLine(std::string_view line) {
    // Before the second start-up phase there is no console to print to.
    if (console_) console_->print(line);
}

void KavelinContainer::enableDeviceState() {
    requireServices();
    deviceState_->enableState();
}

void KavelinContainer::desableDeviceState() {
    requireServices();
    deviceState_->desableState();
}

void KavelinContainer::writeTempData(const std::string& fileName, std::string_view data) {
    requireServices();
    tempData->data(data);
    tempData->writeData(fileName);
}

void KavelinContainer::readTempData(const std::string& fileName) {
    requireServices();
    tempData->readData(fileName);
}

void KavelinContainer::initBrowser(std::optional<std::string> URL) {
    requireServices();
    browser_->initBrowser(std::move(URL));
}

void KavelinContainer::getURL(const std::string& URL) {
    requireServices();
    browser_->getURL(URL);
}

void KavelinContainer::exit() {
    print("Exit");
    // Before the second start-up phase no status has been read, so there is none to keep.
    if (tempData) iTutorialContainer::saveStatus(*tempData);
    rt::Runtime::current().application().exit();
}

void KavelinContainer::minimize() { rt::Runtime::current().nativeWindow().minimize(); }

void KavelinContainer::maximizeOrRestore() {
    rt::NativeWindow& window = rt::Runtime::current().nativeWindow();
    // The flag is turned first and then chooses the request: starting from false, the first call
    // maximises and the second restores.
    asMaximized = !asMaximized;
    if (asMaximized) window.maximize();
    else window.restore();
}

void KavelinContainer::onExit() {
    if (autoExit) rt::Runtime::current().application().exit();
    else raise(KavelinEvent::PAUSED);
    // Comes after PAUSED, so a channel that a listener puts into GeneralSetup::channel is silenced
    // as well.
    volume(0);
}

void KavelinContainer::onActivate() {
    raise(KavelinEvent::UNPAUSED);
    volume(1);
}

// The level is stored even when no channel exists, so code that starts a sound later can take it
// from GeneralSetup::soundTransform.
void KavelinContainer::volume(double level) {
    GeneralSetup::soundTransform.volume = level;
    if (GeneralSetup::channel) GeneralSetup::channel->setSoundTransform(GeneralSetup::soundTransform);
}

void KavelinContainer::raise(std::string_view type) {
    KavelinEvent event(type);
    dispatchEvent(event);
}

} // namespace kavelin
