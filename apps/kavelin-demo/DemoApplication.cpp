#include "DemoApplication.hpp"

#include "DemoGpuScenery.hpp"
#include "DemoTutorial.hpp"
#include "DemoUpdates.hpp"
#include "StatusLine.hpp"
#include "IconButton.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/display/Console.hpp"
#include "framework/display/DeviceState.hpp"
#include "framework/display/Introduction.hpp"
#include "framework/display/IntroductionType.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/file/TempData.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/tutorial/iTutorialContainer.hpp"
#include "framework/utils/Interval.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

#include <sstream>

namespace demo {

namespace {

constexpr double ALERT_WIDTH = 300;
// How long the introduction's picture stays, in seconds.
constexpr double INTRO_PICTURE_SECONDS = 2;
constexpr double ALERT_HEIGHT = 180;

// A value of the summary line, whose pairs are parted by blanks.
std::string oneWord(std::string text) {
    // "Ada Lovelace" becomes Ada_Lovelace, so a reader splitting the line at blanks still gets one
    // pair.
    for (char& c : text) {
        if (c == ' ' || c == '\t' || c == '\n') c = '_';
    }
    return text;
}

} // namespace

DemoApplication::DemoApplication(rt::Stage& stage, const DemoOptions& options)
    : container_(std::make_shared<kavelin::KavelinContainer>(
          std::static_pointer_cast<rt::Stage>(stage.shared_from_this()))),
      stage_(stage), server_(options.server) {
    if (!options.server.empty()) kavelin::GeneralSetup::useModuleServer(options.server);
    kavelin::GeneralSetup::titleApp("Kavelin demo");
    kavelin::GeneralSetup::multiTouch = true;
    container_->autoExit = false;
    container_->kavelinLibraryAsInternal = options.internalUI;
    container_->addEventListener(kavelin::KavelinEvent::ON_INIT_APP, [this](rt::Event&) { started(); }, scope_);
    container_->on<kavelin::KavelinEvent>(
        kavelin::KavelinEvent::TEMP_DATA_READ_COMPLETE,
        [this](kavelin::KavelinEvent& read) { readComplete(read.tempData()); }, scope_);
    container_->addEventListener(kavelin::KavelinEvent::ON_CLOSE_BROWSER, [this](rt::Event&) { count("browserClosed"); },
                                 scope_);
    stage_.addChild(container_);
    container_->initApp(options.os, kavelin::ResolutionProperties(DESIGN_WIDTH, DESIGN_HEIGHT),
                        options.introduction ? introduction() : nullptr, true, BACKGROUND_COLOUR);
}

DemoApplication::~DemoApplication() {
    stage_.removeChild(container_.get());
    kavelin::GeneralSetup::useModuleServer(kavelin::GeneralSetup::MODULE_SERVER);
}

// The welcome picture, then the clip, over black; both lie in the application directory.
std::shared_ptr<kavelin::Introduction> DemoApplication::introduction() {
    return std::make_shared<kavelin::Introduction>(
        std::vector<kavelin::Introduction::Entry>{{INTRO_PICTURE, std::string(kavelin::IntroductionType::IMAGE)},
                                                  {INTRO_CLIP, std::string(kavelin::IntroductionType::VIDEO)}},
        0x000000, INTRO_PICTURE_SECONDS);
}

// The screen, laid out on the stage as it is now: the icons in the container's grid and the
// greeting at the foot.
void DemoApplication::started() {
    greeting_ = statusLine(kavelin::GeneralSetup::width, kavelin::GeneralSetup::height - GREETING_SPACE);
    if (!name_.empty()) greet();
    updates_ = std::make_unique<DemoUpdates>(*container_, server_);
    scenery_ = std::make_unique<DemoGpuScenery>(*container_);
    container_->browser()->on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::IOErrorEvent& error) {
            container_->newAlert(ALERT_WIDTH, ALERT_HEIGHT, "The browser cannot open: " + error.text);
        },
        scope_);
    addIcon("Message", 0x2E86C1, &DemoApplication::showMessage);
    addIcon("Question", 0x28B463, &DemoApplication::askQuestion);
    addIcon("Your name", 0xCA6F1E, &DemoApplication::askName);
    addIcon("Tutorial", 0x7D3C98, &DemoApplication::showTutorial);
    addIcon("Check update", 0x17A589, &DemoApplication::checkUpdate);
    addIcon("Apply update", 0xB03A2E, &DemoApplication::applyUpdate);
    addIcon("Browser", 0x2471A3, &DemoApplication::openBrowser);
    addIcon("Loading", 0x566573, &DemoApplication::showLoading);
    addIcon("Console", 0x1C2833, &DemoApplication::toggleConsole);
    addIcon("Device state", 0x7E5109, &DemoApplication::toggleDeviceState);
    addIcon("GPU layer", 0x196F3D, &DemoApplication::showGpuLayer);
    container_->autoDistribute();
    DemoTutorial::registerScreen((DESIGN_WIDTH - DemoTutorial::WIDTH) / 2, (DESIGN_HEIGHT - DemoTutorial::HEIGHT) / 2,
                                 [closed = std::weak_ptr<int>(tutorialsClosed_)] {
                                     if (const auto count = closed.lock()) ++*count;
                                 });
    container_->addChild(greeting_);
}

// The container's store reads one file at a time, and its first read is the tutorials' status:
// the name is asked for once that has been answered.
void DemoApplication::readComplete(const std::string& text) {
    if (!nameAsked_) {
        nameAsked_ = true;
        nameReading_ = true;
        container_->readTempData(NAME_FILE);
        return;
    }
    // Reads that others make of their own files are not the name.
    if (!nameReading_) return;
    nameReading_ = false;
    nameRead(text);
}

void DemoApplication::addIcon(std::string_view label, std::uint32_t colour, void (DemoApplication::*action)()) {
    auto icon = std::make_shared<IconButton>(label, colour, [this, label = std::string(label), action] {
        container_->print("Tapped", label);
        (this->*action)();
    });
    icons_.push_back(icon);
    container_->addKavelinChild(icon);
}

std::shared_ptr<IconButton> DemoApplication::icon(std::string_view label) const {
    for (const auto& icon : icons_) {
        if (icon->label() == label) return icon;
    }
    return nullptr;
}

void DemoApplication::showMessage() {
    count("message");
    container_->newAlert(ALERT_WIDTH, ALERT_HEIGHT, "Hello from Kavelin: this is the message alert.");
}

void DemoApplication::askQuestion() {
    count("question");
    container_->newAlertQuestion(
        ALERT_WIDTH, ALERT_HEIGHT, "Do you like what you see?", [this] { answer_ = "yes"; }, [this] { answer_ = "no"; });
}

void DemoApplication::askName() {
    count("textBox");
    container_->newAlertBox(ALERT_WIDTH, ALERT_HEIGHT, "What is your name?", [this] {
        const std::string typed = container_->getAlertBoxText();
        // An empty entry leaves the stored name and the greeting as they were.
        if (typed.empty()) return;
        container_->writeTempData(NAME_FILE, typed);
        nameRead(typed);
        container_->newAlert(ALERT_WIDTH, ALERT_HEIGHT, "You typed: " + typed + ". It is kept for the next start.");
    });
}

void DemoApplication::showTutorial() {
    count("tutorial");
    kavelin::iTutorialContainer::getTutorial(DemoTutorial::NAME);
}

void DemoApplication::checkUpdate() {
    count("check");
    updates_->check();
}

void DemoApplication::applyUpdate() {
    count("apply");
    updates_->apply();
}

void DemoApplication::openBrowser() {
    count("browser");
    if (server_.empty()) return container_->newAlert(ALERT_WIDTH, ALERT_HEIGHT, NO_SITE);
    container_->initBrowser();
}

// The loading display for a moment, as while something loads.
void DemoApplication::showLoading() {
    count("loading");
    container_->startLoading();
    kavelin::Interval::delayedCall(LOADING_SECONDS, [this] { container_->stopLoading(); }, scope_);
}

void DemoApplication::toggleConsole() {
    if (container_->console()->isAdded()) return container_->desableConsole();
    count("console");
    container_->enableConsole();
    container_->print("The console, shown", counted("console"), "times; the demo runs as", kavelin::GeneralSetup::os);
}

void DemoApplication::toggleDeviceState() {
    if (container_->deviceState()->isShown()) return container_->desableDeviceState();
    container_->enableDeviceState();
}

void DemoApplication::showGpuLayer() { scenery_->show(); }

void DemoApplication::nameRead(const std::string& name) {
    if (name == kavelin::TempData::NO_DATA) return;
    name_ = name;
    if (greeting_) greet();
}

void DemoApplication::greet() { greeting_->setText("Welcome back, " + name_ + "!"); }

int DemoApplication::counted(const std::string& what) const {
    const auto found = counts_.find(what);
    return found == counts_.end() ? 0 : found->second;
}

std::string DemoApplication::summary() const {
    std::ostringstream line;
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    line << "messages=" << counted("message") << " questions=" << counted("question") << " answer=" << answer_
         << " textBoxes=" << counted("textBox")
         << " tutorials=" << counted("tutorial") << " tutorialsClosed=" << *tutorialsClosed_ << " name=" << (name_.empty() ? "none" : oneWord(name_))
         << " checks=" << counted("check") << " checked=" << (hasStarted() ? updates_->checked() : "none")
         << " applies=" << counted("apply") << " applied=" << (hasStarted() ? updates_->applied() : "none")
         << " browsers=" << counted("browser") << " browsersClosed=" << counted("browserClosed")
         << " loadings=" << counted("loading") << " consoles=" << counted("console")
         << " console=" << onOff(hasStarted() && container_->console()->isAdded())
         << " deviceState=" << onOff(hasStarted() && container_->deviceState()->isShown())
         << " gpu=" << onOff(hasStarted() && scenery_->shown())
         << " layer=" << (hasStarted() ? container_->container()->numChildren() : 0);
    return line.str();
}

} // namespace demo
