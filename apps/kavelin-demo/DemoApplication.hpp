#pragma once

#include "runtime/Scope.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Stage;
class TextField;
} // namespace rt

namespace kavelin {
class Introduction;
class KavelinContainer;
} // namespace kavelin

namespace demo {

class DemoGpuScenery;
class DemoUpdates;
class IconButton;

// What the demo is asked to run as.
struct DemoOptions {
    // The operating-system tag of the start call: a desktop start is the Windows one.
    std::string os = "os_Windows";
    bool internalUI = false;
    // The introduction (an image, then the video clip) before the icons.
    bool introduction = true;
    // Where the modules, update packages and web site come from ("https://host:port").
    std::string server;
};

// The framework's demo: an application in its container, with the title bar and a screen of
// icons laid out by the container's grid, one for each service. A name typed into the
// text-box alert is kept in temporary data and greeted at the next start.
class DemoApplication {
public:
    static constexpr double DESIGN_WIDTH = 320;
    static constexpr double DESIGN_HEIGHT = 480;
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0x20303C;
    static constexpr const char* NAME_FILE = "name.txt";
    static constexpr const char* INTRO_PICTURE = "intro/welcome.png";
    static constexpr const char* INTRO_CLIP = "intro/clip.mp4";
    static constexpr const char* NO_SITE = "This run has no server: the web site cannot be shown.";
    // From the foot of the stage to the greeting.
    static constexpr double GREETING_SPACE = 30;
    // How long the loading icon shows the loading display.
    static constexpr double LOADING_SECONDS = 1.5;

    DemoApplication(rt::Stage& stage, const DemoOptions& options);
    ~DemoApplication();
    DemoApplication(const DemoApplication&) = delete;
    DemoApplication& operator=(const DemoApplication&) = delete;

    const std::shared_ptr<kavelin::KavelinContainer>& container() const { return container_; }
    // The icon with this label, or null.
    std::shared_ptr<IconButton> icon(std::string_view label) const;
    const std::vector<std::shared_ptr<IconButton>>& icons() const { return icons_; }
    // The greeting under the icons; null before the application has started.
    const std::shared_ptr<rt::TextField>& greeting() const { return greeting_; }
    // The update icons' and the GPU icon's work; null before the application has started.
    const DemoUpdates* updates() const { return updates_.get(); }
    const DemoGpuScenery* scenery() const { return scenery_.get(); }

    // Whether ON_INIT_APP has come: the icons and the container's services are there.
    bool hasStarted() const { return greeting_ != nullptr; }
    // How the run went, as key=value pairs on one line; also before the start.
    std::string summary() const;

private:
    static std::shared_ptr<kavelin::Introduction> introduction();
    void started();
    void addIcon(std::string_view label, std::uint32_t colour, void (DemoApplication::*action)());
    void showMessage();
    void askQuestion();
    void askName();
    void showTutorial();
    void checkUpdate();
    void applyUpdate();
    void openBrowser();
    void showLoading();
    void toggleConsole();
    void toggleDeviceState();
    void showGpuLayer();
    void greet();
    void readComplete(const std::string& text);
    void nameRead(const std::string& name);
    void count(const std::string& what) { ++counts_[what]; }
    int counted(const std::string& what) const;

    std::shared_ptr<kavelin::KavelinContainer> container_;
    rt::Stage& stage_;
    std::string server_;
    std::unique_ptr<DemoUpdates> updates_;
    std::unique_ptr<DemoGpuScenery> scenery_;
    std::vector<std::shared_ptr<IconButton>> icons_;
    std::shared_ptr<rt::TextField> greeting_;
    std::string name_;
    bool nameAsked_ = false;
    // The name's file asked for and not read yet.
    bool nameReading_ = false;
    std::string answer_ = "none";
    std::map<std::string, int> counts_;
    // Counted by the tutorial's closing call, which the framework's registry keeps beyond this
    // application's life: it holds this only weakly.
    std::shared_ptr<int> tutorialsClosed_ = std::make_shared<int>(0);
    rt::Scope scope_;
};

} // namespace demo
