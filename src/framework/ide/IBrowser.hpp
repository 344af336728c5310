#pragma once

#include "framework/ide/RemoteModule.hpp"
#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class Stage;
class StageWebView;
} // namespace rt

namespace kavelin {

class ContentLoader;

// The in-application web browser: the remote module iAppBrowser's toolbar (back, forward,
// stop, reload, home, close, the address field and the busy sign) laid out across the top of
// the stage, over the container's own children, with the runtime's web view below it.
//
// The module is fetched once per process and kept in the OutIDE holder (made here when the
// application has none); a module that cannot be loaded or lacks a part raises
// rt::IOErrorEvent on this object with the cause, and the browser does not open. Raises
// LoadersEvent::CHARGE and CHARGE_COMPLETE while and when the module loads. Each opening makes
// a new web view and releases the one before; closing releases it, takes the browser off the
// container and raises KavelinEvent::ON_CLOSE_BROWSER on the browser, then on the container.
//
// On a stage under 430 points wide the address field takes the room that the busy sign and the
// close button leave, up to 100 points, rather than shrinking to nothing.
//
// Enter in the address field loads what was typed, with "http://" in front only when it names
// no scheme (BrowserAddress). The busy sign shows while a page is on its way.
class IBrowser : public rt::Sprite {
public:
    // The toolbar's height: the web view lies below it.
    static constexpr double BAR_HEIGHT = 35;

    IBrowser();
    ~IBrowser() override;

    // Opens the browser at `URL`, or at GeneralSetup::INITIAL_PAGE_WEB without one.
    void initBrowser(std::optional<std::string> URL = std::nullopt);
    void getURL(const std::string& URL) { initBrowser(URL); }
    // The module loader's percentage.
    double percentLoaded() const;
    // Releases the web view.
    void dispose();

    const std::shared_ptr<ContentLoader>& browser() const { return module_.loader(); }
    // The module's root, holding the toolbar's parts, once the module is ready; or null.
    std::shared_ptr<rt::DisplayObjectContainer> toolbar() const;
    // The web view while the browser is open, or null.
    rt::StageWebView* html() const { return html_.get(); }
    bool asInitialized() const { return asInitialized_; }
    // The address asked for, until its page has shown.
    const std::optional<std::string>& parseLink() const { return parseLink_; }

private:
    struct Parts;
    // What a button does to the web view.
    using Move = std::function<void(rt::StageWebView&)>;

    void moduleReady(const std::shared_ptr<rt::DisplayObject>& root);
    void moduleFailed(const std::string& cause);
    void listenToParts();
    void onPress(const std::shared_ptr<rt::DisplayObject>& button, Move move);
    void layOutToolbar();
    void open();
    void openWebView();
    void visit(const Move& move);
    void close();
    void enterAddress();
    void showBusy(bool busy);

    RemoteModule module_;
    std::unique_ptr<Parts> parts_;
    std::optional<std::string> parseLink_;
    bool asInitialized_ = false;
    // The stage the web view shows on, held as long as the view.
    std::shared_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::StageWebView> html_;
    rt::Scope webView_;
    rt::Scope scope_;
};

} // namespace kavelin
