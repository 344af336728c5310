#pragma once

#include "DemoApplication.hpp"
#include "DemoServer.hpp"
#include "HeadlessRun.hpp"
#include "IconButton.hpp"

#include "framework/container/KavelinContainer.hpp"
#include "framework/ui/Button.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace demotest {

// One start of the demo, headless and without its introduction, in `home`, as a user plays it:
// taps at stage points, keys, typed text. A later start in the same home finds what the earlier
// one kept. With the project's server, it is started here on a free port and trusted, like the
// demo program does, and every frame waits for the transfers under way (HeadlessRun).
struct DemoRun {
    // No server; the project's; or one that refuses every connection.
    enum class Server { NONE, PROJECT, UNREACHABLE };
    static constexpr const char* UNREACHABLE_ORIGIN = "https://127.0.0.1:1";
    // The built-in alerts and loading ring, or the UI library's module from the server.
    enum class UI { BUILT_IN, LIBRARY };

    // A server of the test's own: its origin, and the settings that reach it (its authority trusted).
    struct OwnServer {
        std::string origin;
        rt::HttpSettings http;
    };

    DemoRun(const testsupport::TempDir& home, OwnServer own, UI ui) : DemoRun(home, Server::NONE, ui, std::move(own)) {}
    explicit DemoRun(const testsupport::TempDir& home, Server server = Server::NONE, UI ui = UI::BUILT_IN,
                     std::optional<OwnServer> own = std::nullopt)
        : served(server == Server::PROJECT
                     ? std::optional<demo::DemoServer>(demo::DemoServer::started(home / "server-certificates", 0))
                     : std::nullopt),
          runtime([&] {
              rt::RuntimeOptions options = testsupport::Headless::optionsIn(home.path());
              options.directories.application = QUILL_DEMO_APP_DIR;
              if (own) options.http = own->http;
              if (served) options.http.trustedCaFile = served->authorityFile().string();
              return options;
          }()),
          demo(runtime.stage(), [&] {
              demo::DemoOptions options;
              options.introduction = false;
              // The library's internal form has no alerts of its own: the built-in ones show.
              options.internalUI = ui == UI::BUILT_IN;
              if (served) options.server = served->origin();
              if (server == Server::UNREACHABLE) options.server = UNREACHABLE_ORIGIN;
              if (own) options.server = own->origin;
              return options;
          }()) {
        frames(2);
    }

    void frames(int count) {
        demo::HeadlessRun run(runtime);
        for (int i = 0; i < count; ++i) run.frame();
    }
    // Frames until `done` holds, at most `limit`; whether it held.
    bool framesUntil(const std::function<bool()>& done, int limit = 300) {
        demo::HeadlessRun run(runtime);
        for (int i = 0; i < limit && !done(); ++i) run.frame();
        return done();
    }
    void tap(double x, double y) {
        runtime.pointer({0, rt::PointerPhase::DOWN, x, y});
        runtime.pointer({0, rt::PointerPhase::UP, x, y});
        frames(2);
    }
    void tap(const rt::DisplayObject& object, double x = 0, double y = 0) {
        const rt::Point at = object.localToGlobal({x, y});
        tap(at.x, at.y);
    }
    void tap(const kavelin::Button& button) { tap(button, button.areaWidth() / 2, button.areaHeight() / 2); }
    // At the centre of what `object` draws.
    void tapCentre(const rt::DisplayObject& object) {
        const rt::Rectangle bounds = object.getBounds(nullptr);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void key(int code) {
        runtime.key(rt::KeyboardEvent::KEY_DOWN, code, false);
        runtime.key(rt::KeyboardEvent::KEY_UP, code, false);
        frames(1);
    }
    void tapIcon(const char* label) {
        const auto icon = demo.icon(label);
        ASSERT_TRUE(icon) << label;
        tap(*icon);
    }
    const kavelin::ContainerAlerts& alerts() const { return demo.container()->alerts(); }
    int layerSize() const { return demo.container()->container()->numChildren(); }
    int icons() const { return static_cast<int>(demo.icons().size()); }

    std::optional<demo::DemoServer> served;
    rt::Runtime runtime;
    demo::DemoApplication demo;
};

} // namespace demotest
