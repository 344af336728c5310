#pragma once

#include "framework/container/KavelinContainer.hpp"
#include "framework/events/KavelinEvent.hpp"
#include "framework/ide/IBrowser.hpp"
#include "framework/ide/OutIDE.hpp"
#include "framework/system/GeneralSetup.hpp"
#include "framework/system/OS.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/StageWebView.hpp"
#include "runtime/TextField.hpp"
#include "runtime/WebViewport.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/RunUntil.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace browsertest {

using kavelin::GeneralSetup;
using kavelin::IBrowser;
using kavelin::KavelinEvent;
using kavelin::OutIDE;
using testsupport::HttpsServer;

inline const std::filesystem::path SERVED = QUILL_TEST_ASSETS "/framework/server";
inline const std::string MODULE_PATH = "/api/Kavelin/ide/iAppBrowser.xml";
constexpr int WIDTH = 480;
constexpr int HEIGHT = 800;

// The project's module and web site on a server, and a browser for an application started in
// its container on a stage of 480 by 800, or another size.
class BrowserScene {
public:
    explicit BrowserScene(int width = WIDTH, int height = HEIGHT) : app(options()) {
        server.serveFolder(SERVED);
        GeneralSetup::BROWSER_DISPLAY = server.url(MODULE_PATH);
        GeneralSetup::INITIAL_PAGE_WEB = server.url("/site/index.html");
        app.runtime().resizeStage(width, height);
        app.stage().addChild(container);
        container->initApp(kavelin::OS::ANDROID, kavelin::ResolutionProperties(width, height));
        // The services are made once the UI library has answered, on a later loop turn.
        testsupport::runUntil(app, [this] { return container->container() != nullptr; });
        browser->on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR,
                                      [this](rt::IOErrorEvent& error) { faults.push_back(error.text); });
        browser->addEventListener(KavelinEvent::ON_CLOSE_BROWSER, [this](rt::Event&) { closes.push_back("browser"); });
        container->addEventListener(KavelinEvent::ON_CLOSE_BROWSER,
                                    [this](rt::Event&) { closes.push_back("container"); });
    }
    ~BrowserScene() { GeneralSetup::useModuleServer(GeneralSetup::MODULE_SERVER); }

    static testsupport::Headless::Options options() {
        testsupport::Headless::Options options;
        options.http = HttpsServer::clientSettings();
        return options;
    }

    void runUntil(const std::function<bool()>& done) { testsupport::runUntil(app, done); }
    // Runs until the web view's page and everything it names are in; call it right after what
    // sets a page out (which may have come in already).
    void settle() {
        runUntil([this] { return browser->html() != nullptr && browser->html()->complete(); });
    }
    std::shared_ptr<rt::DisplayObject> part(std::string_view name) const { return browser->toolbar()->getChildByName(name); }
    rt::TextField& addressField() const {
        return dynamic_cast<rt::TextField&>(
            *std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("link"))->getChildByName("link"));
    }
    bool busy() const { return part("browserLoader")->visible(); }
    // Holds the served page at `location` back until releasePage(location), so that what shows
    // while a page is on its way can be seen however fast the server answers.
    void holdPage(const std::string& location) {
        const std::string path = location.substr(server.url("").size());
        server.hold(path, testsupport::readFile(SERVED / path.substr(1)), 0);
    }
    void releasePage(const std::string& location) { server.release(location.substr(server.url("").size())); }
    void press(std::string_view button) {
        const std::shared_ptr<rt::DisplayObject> found = part(button);
        app.tap(found->x() + 16, found->y() + 16);
    }
    bool open() const { return browser->parent() == container.get(); }
    std::size_t requestsFor(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& r : server.received()) count += r.target == path;
        return count;
    }
    // Taps the web view on the first link to `location`.
    void tapLink(const std::string& location) {
        rt::WebViewport& viewport = *browser->html()->viewport();
        for (int y = 0; y < viewport.viewHeight(); y += 3) {
            for (int x = 0; x < viewport.viewWidth(); x += 4) {
                if (viewport.linkAt(x, y) != location) continue;
                app.tap(viewport.x() + x, viewport.y() + y);
                return;
            }
        }
        FAIL() << "no link to " << location;
    }

    HttpsServer server;
    testsupport::Headless app;
    std::shared_ptr<kavelin::KavelinContainer> container =
        std::make_shared<kavelin::KavelinContainer>(app.runtime().stagePtr());
    std::shared_ptr<OutIDE> holder = OutIDE::create();
    std::shared_ptr<IBrowser> browser = std::make_shared<IBrowser>();
    std::vector<std::string> faults;
    std::vector<std::string> closes;
};

} // namespace browsertest
