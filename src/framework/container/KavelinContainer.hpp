#pragma once

#include "framework/container/ContainerAlerts.hpp"
#include "framework/graphics/GpuLayerHost.hpp"
#include "framework/system/ResolutionProperties.hpp"
#include "framework/utils/PrintText.hpp"
#include "runtime/ColorTransform.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

namespace kavelin {

class IBrowser;
class Console;
class DeviceState;
class GpuLayer;
class IUpdateData;
class Interval;
class Introduction;
class Loading;
class LoadingUI;
class ServerDirectory;
class TempData;
class TitleBar;
class UpdateData;
class View3DEnginer;
class WindowButtonsUI;

// The root display of a framework application. Given the stage, initApp records the design and
// device resolutions in GeneralSetup, draws a full-screen background, builds the object layer
// (where the application puts its objects), the optional title bar and the services, and raises
// KavelinEvent::ON_INIT_APP; from then on it follows the stage's resizes and raises ON_RESIZE.
//
// Children, bottom to top: the background, the object layer, then the title bar, its title and
// the window buttons when shown; the loading display (kept under the bar), the console and the
// device-state panel go on top when used. Framework displays (iDisplay) added through addKavelinChild are scaled by
// GeneralSetup::ratioScale; the application as a whole is never stretched.
//
// The UI library (iEmbedObjects) is started in the first phase; the second phase runs when it
// calls back, at once or once its module has loaded or failed. With the library's classes the
// alerts, the loading animation and the window buttons (on the bar, only when the application
// starts without an introduction) are the library's; without them (module missing, iOS, or the
// internal form, which brings no classes) the built-in alerts and loading ring serve.
//
// The services: the three alerts (ContainerAlerts), the loading display, temporary data relayed
// as TEMP_DATA_READ_COMPLETE and TEMP_DATA_WRITE_COMPLETE, the update package with its alerts
// and its display, the console and the device-state panel, the GPU layers, the window, and
// pausing: a deactivation ends the application when autoExit is set (without the steps of
// exit()) and otherwise raises PAUSED; an activation raises UNPAUSED. Both set
// GeneralSetup::soundTransform (0, then 1) and apply it to GeneralSetup::channel. Until the
// second start-up phase has made them, the services throw NOT_STARTED (print prints nowhere,
// and exit() only ends the application).
class KavelinContainer : public rt::Sprite, public GpuLayerHost {
public:
    static constexpr double TOP_BAR_SPACE = 30;
    static constexpr std::uint32_t COLOR_BACKGROUND = 0xCCCCCC;
    static constexpr double DEFAULT_BASE_AREA = 64;
    static constexpr std::uint32_t ERASE_MEMORY_MS = 18000;
    // The window buttons' scale on the bar, and the library text box's hint.
    static constexpr double WINDOW_BUTTONS_SCALE = 0.45;
    static constexpr std::string_view INITIAL_TEXT_LABEL = "Enter here";
    static constexpr std::string_view IOS_NOTICE =
        "O tipo de sistema que está sendo trabalhado é iOS. Neste sistema não é possível incorporar sub-módulos: "
        "use os objetos internos do framework.";
    static constexpr const char* NOT_STARTED =
        "the container's services are made at start-up, once the UI library has answered initApp";
    static constexpr const char* NO_STAGE =
        "KavelinContainer needs the stage: give it to the constructor or add the container to the stage first";

    // Without a stage, initApp takes the container's parent, which must then be the stage.
    explicit KavelinContainer(std::shared_ptr<rt::Stage> currentStage = nullptr);
    ~KavelinContainer() override;

    // The start call; see the class comment. `os` is one of the OS tags, `resolution` the
    // design resolution. With an `introduction`, the background takes its colour and it plays
    // first; ON_INIT_APP comes once it has ended, and the window buttons are not shown then. An
    // empty `scaleKavelinMode` leaves the stage's scale mode as it is.
    void initApp(std::string_view os, const ResolutionProperties& resolution,
                 std::shared_ptr<Introduction> introduction = nullptr, bool useBar = false,
                 std::uint32_t colorBackground = COLOR_BACKGROUND, std::string scaleKavelinMode = rt::Stage::NO_SCALE);

    // Adds `child` on top of the object layer, scaled by ratioScale when it is an iDisplay.
    std::shared_ptr<rt::DisplayObject> addKavelinChild(std::shared_ptr<rt::DisplayObject> child);
    // Takes `child` out of the object layer. Without `verify` it must be there (rt::Error
    // otherwise); with it, an object of another name changes nothing (VerifyChild).
    std::shared_ptr<rt::DisplayObject> removeKavelinChild(std::shared_ptr<rt::DisplayObject> child, bool verify = false);
    // Swaps two children of the object layer, not of the container.
    void swapChildren(const rt::DisplayObject* child1, const rt::DisplayObject* child2) override;
    // Lays the object layer's children out in a grid (GridLayout), below the bar when there is
    // one; without the bar the top space becomes 0 for good.
    void autoDistribute(double baseArea = DEFAULT_BASE_AREA);
    // Takes the background away, for a layer that draws the whole screen itself.
    void systemRemoveBackground() override;
    // Tints the background.
    void setBGColor(std::uint32_t color);

    // Alerts: see ContainerAlerts.
    // `dialog` and the labels are shown by the library's alerts only.
    void newAlert(double width, double height, std::string_view text, std::function<void()> endCallFunction = {},
                  std::string_view dialog = ContainerAlerts::DIALOG, std::string_view buttonLabel = "Ok");
    void newAlertBox(double width, double height, std::string_view text, std::function<void()> endCallFunction = {},
                     std::string_view dialog = ContainerAlerts::DIALOG);
    void newAlertQuestion(double width, double height, std::string_view text, std::function<void()> yesCallFunction = {},
                          std::function<void()> noCallFunction = {}, std::string_view dialog = ContainerAlerts::DIALOG,
                          std::string_view yesLabel = "yes", std::string_view noLabel = "no");
    // What was typed into the text-box alert.
    std::string getAlertBoxText() const { return alerts_.getAlertBoxText(); }
    const ContainerAlerts& alerts() const { return alerts_; }

    // Temporary data: the store's completions are raised again on this container. A read of a
    // missing file is answered before readTempData returns.
    void writeTempData(const std::string& fileName, std::string_view data);
    void readTempData(const std::string& fileName);

    // The loading display, on top of the container (the bar, when shown, stays above it). A
    // second start changes nothing; a stop while stopped does nothing.
    void startLoading();
    void stopLoading();
    // The application's own animation in place of the loading ring (see Loading).
    void newLoadingDisplay(std::shared_ptr<rt::MovieClip> loadingDisplay, bool reScalable = true,
                           double alphaBackground = 1);

    // The application's update package; null before the second start-up phase.
    UpdateData* updateData() const { return _updateData.get(); }
    // Shows and applies the package at `uptFile` with `password` in the update display, which
    // runs `callUpdateComplete` or `callUpdateError` when its last alert is answered.
    void startUpdateData(const std::string& password, const ServerDirectory& uptFile,
                         std::function<void()> callUpdateComplete = {}, std::function<void()> callUpdateError = {});

    // Opens the browser at `URL`, or at GeneralSetup::INITIAL_PAGE_WEB without one.
    void initBrowser(std::optional<std::string> URL = std::nullopt);
    void getURL(const std::string& URL);
    // The browser (IBrowser); null before the second start-up phase.
    const std::shared_ptr<IBrowser>& browser() const { return browser_; }

    void enableConsole();
    void desableConsole();
    // Prints the values, each as text (PrintText), joined by single blanks, to the console.
    template <class... Values>
    void print(const Values&... values) {
        printLine(PrintText::join(values...));
    }
    void printLine(std::string_view line) override;
    void enableDeviceState();
    void desableDeviceState();

    // The GPU layers; null before the second start-up phase.
    GpuLayer* gpuLayer() const { return gpuLayer_.get(); }
    View3DEnginer* view3dEnginer() const { return _view3dEnginer.get(); }

    // Prints "Exit", saves the tutorials' on/off status (once read at start-up), and ends the
    // application.
    void exit();
    void minimize();
    // Maximises the window, or restores it when this container maximised it last.
    void maximizeOrRestore();

    // Read at every deactivation: end the application instead of pausing it.
    bool autoExit = true;
    // Read once, by initApp: keep the device awake.
    bool keepAwake = false;
    // Read once, by initApp: ask the runtime to collect garbage every 18 s.
    bool autoEraseMemory = false;
    // Read once, by initApp: use the UI library's internal form instead of loading its module.
    bool kavelinLibraryAsInternal = false;
    // The bar's height and the top margin of autoDistribute.
    double topBarSpace = TOP_BAR_SPACE;
    bool asMaximized = false;

    const std::shared_ptr<rt::Sprite>& container() const { return container_; }
    const std::shared_ptr<rt::Sprite>& background() const { return background_; }
    std::shared_ptr<rt::Sprite> topBar() const;
    std::shared_ptr<rt::TextField> titleApp() const;
    bool useBar() const { return useBar_; }
    const std::string& scaleKavelinMode() const { return scaleKavelinMode_; }
    std::uint32_t colorBackground() const { return colorBackground_; }
    const rt::ColorTransform& cTransform() const { return cTransform_; }
    const std::optional<ResolutionProperties>& resolution() const { return resolution_; }
    const std::shared_ptr<Introduction>& intro() const { return intro_; }
    // The second start-up phase's objects; null before it, and the library's without its classes.
    const std::shared_ptr<Loading>& loading() const { return loading_; }
    const std::shared_ptr<LoadingUI>& loadingUI() const { return loadingUI_; }
    const std::shared_ptr<WindowButtonsUI>& navigationWindowUI() const { return navigationWindowUI_; }
    Console* console() const { return console_.get(); }
    DeviceState* deviceState() const { return deviceState_.get(); }
    IUpdateData* updateDisplay() const { return updateDisplay_.get(); }

private:
    struct SecondPhase;

    rt::Stage& stage() const;
    std::shared_ptr<KavelinContainer> self();
    // Throws NOT_STARTED before the second start-up phase.
    void requireServices() const;
    void getProperties();
    void initUILibrary(std::string_view os);
    void initIDE();
    void createLibraryForms();
    void createLoading();
    void centreLoading();
    void onEndIntroduction();
    // `withWindowButtons`: the library's buttons go on the bar too.
    void showApplication(bool withWindowButtons);
    void onResize();
    void onExit();
    void onActivate();
    void volume(double level);
    void raise(std::string_view type);

    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<rt::Sprite> background_;
    std::unique_ptr<TitleBar> bar_;
    bool useBar_ = false;
    std::string scaleKavelinMode_;
    std::uint32_t colorBackground_ = COLOR_BACKGROUND;
    rt::ColorTransform cTransform_;
    std::optional<ResolutionProperties> resolution_;
    std::shared_ptr<Introduction> intro_;
    bool initialised_ = false;
    // The UI library holds this container's second phase as its callback.
    bool awaitingLibrary_ = false;

    ContainerAlerts alerts_{*this};
    std::shared_ptr<WindowButtonsUI> navigationWindowUI_;
    std::shared_ptr<Loading> loading_;
    std::shared_ptr<LoadingUI> loadingUI_;
    std::unique_ptr<GpuLayer> gpuLayer_;
    std::unique_ptr<View3DEnginer> _view3dEnginer;
    std::unique_ptr<IUpdateData> updateDisplay_;
    std::unique_ptr<Console> console_;
    std::unique_ptr<DeviceState> deviceState_;
    std::unique_ptr<TempData> tempData;
    std::unique_ptr<UpdateData> _updateData;
    std::shared_ptr<IBrowser> browser_;
    std::unique_ptr<Interval> eraseMemory;
    rt::Scope scope_;
};

} // namespace kavelin
