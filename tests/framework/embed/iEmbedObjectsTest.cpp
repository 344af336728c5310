/*
 * Checks how the UI library is started: from a file, from a server, in the internal form, or not
 * at all. A test registers a callback with onLoadComplete(), calls init() and lets the application
 * run until the callback has been counted, then looks at initialized() and the six class getters.
 * The library's state belongs to the current runtime, so a Headless application has to exist
 * before these static calls are made. Several tests run extra frames at the end to show that no
 * second callback follows.
 */
#include "LibraryScene.hpp"
#include "framework/embed/LibraryClass.hpp"
#include "framework/embed/UILibrary.hpp"
#include "framework/embed/iEmbedObjects.hpp"
#include "framework/system/OS.hpp"
#include "support/HttpsServer.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kavelin::iEmbedObjects;
using kavelin::LibraryClass;
using kavelin::OS;
using librarytest::runUntil;
using testsupport::HttpsServer;

// The order matters: the loading test compares the names from this list position by position with
// its expected names.
std::vector<std::shared_ptr<const LibraryClass>> sixClasses() {
    return {iEmbedObjects::BUTTON_UI(),         iEmbedObjects::ALERT_QUESTION_UI(), iEmbedObjects::ALERT_UI(),
            iEmbedObjects::WINDOW_BUTTONS_UI(), iEmbedObjects::LOADING_UI(),        iEmbedObjects::ALERT_TEXT_BOX_UI()};
}

// A null class becomes "none", so a library without classes can be compared as a whole with NONE.
std::vector<std::string> namesOf(const std::vector<std::shared_ptr<const LibraryClass>>& classes) {
    std::vector<std::string> names;
    for (const auto& c : classes) names.push_back(c ? c->name() : "none");
    return names;
}

// Its six entries match the six getters in sixClasses(); a getter added there needs one more entry
// here.
const std::vector<std::string> NONE(6, "none");

// Reads the failure text from the current runtime's services, so it must be called while the
// application under test is still alive.
const std::string& failure() { return rt::Runtime::current().services().get<kavelin::UILibrary>().failure(); }

// The project's library with one piece of its text replaced.
std::string libraryWith(const std::string& original, const std::string& replacement) {
    // Only the first occurrence is replaced. If the text is not found, the test is marked as
    // failed and the library comes back unchanged. EXPECT is used because the ASSERT macros cannot
    // return from a function that has a result.
    std::string text = testsupport::readFile(librarytest::libraryFile());
    const std::size_t at = text.find(original);
    EXPECT_NE(at, std::string::npos) << original;
    if (at != std::string::npos) text.replace(at, original.size(), replacement);
    return text;
}

// An application with a counter of completion callbacks. The member `app` is built before the
// constructor's body runs, so a runtime is there when the callback is registered. The callback
// holds `this`, so the object must stay where it is while callbacks can come.
struct Start {
    testsupport::Headless app;
    int calls = 0;
    Start() {
        iEmbedObjects::onLoadComplete([this] { ++calls; });
    }
};

// Both cases report from inside init(), yet no classes become available: a callback says that the
// start is over, not that it succeeded.
TEST(iEmbedObjects, StartsThatCallBackAtOnceLeaveTheLibraryUninitialised) {
    struct Case {
        const char* what;
        std::string file;
        std::string_view os;
    };
    const Case cases[] = {
        {"no address", "", OS::ANDROID},
        {"iOS, whatever the address", librarytest::libraryFile(), OS::IOS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start start;
        iEmbedObjects::init(c.file, c.os);
        EXPECT_EQ(start.calls, 1) << "inside init";
        // Waiting briefly and running frames gives a late second callback the chance to show
        // itself.
        start.app.runtime().waitForPosted(std::chrono::milliseconds(50));
        start.app.runFrames(3);
        EXPECT_EQ(start.calls, 1);
        EXPECT_FALSE(iEmbedObjects::initialized());
        EXPECT_EQ(namesOf(sixClasses()), NONE);
    }
}

TEST(iEmbedObjects, ALoadedLibraryIsInitialisedWithItsSixClassesBeforeItCallsBack) {
    Start start;
    bool initialisedInCallback = false;
    std::vector<std::string> classesInCallback;
    // This registration takes the place of the one made by Start. If both were kept, a single load
    // would raise the counter to 2 and the last check would fail. The state is copied inside the
    // callback to prove that the classes are ready by then, not merely afterwards.
    iEmbedObjects::onLoadComplete([&] {
        ++start.calls;
        initialisedInCallback = iEmbedObjects::initialized();
        classesInCallback = namesOf(sixClasses());
    });
    iEmbedObjects::init(librarytest::libraryFile());
    EXPECT_EQ(start.calls, 0) << "a load reports on a later turn";
    runUntil(start.app, [&] { return start.calls > 0; });
    EXPECT_TRUE(initialisedInCallback);
    EXPECT_EQ(classesInCallback,
              (std::vector<std::string>{"Kavelin.embed.exui.ButtonUI", "Kavelin.embed.exui.AlertQuestionUI",
                                        "Kavelin.embed.exui.AlertUI", "Kavelin.embed.exui.WindowButtonsUI",
                                        "Kavelin.embed.exui.LoadingUI", "Kavelin.embed.exui.AlertTextBoxUI"}));
    start.app.runFrames(3);
    EXPECT_EQ(start.calls, 1);
}

// Each case spoils the library in one place, and the failure text must contain the name of what
// was wrong. A failed load still calls back once, which is what ends the wait.
TEST(iEmbedObjects, AModuleThatIsNotTheLibraryLeavesItUninitialisedAndCallsBackOnce) {
    struct Case {
        const char* what;
        std::string original;
        std::string replacement;
        std::string named; // in the failure
    };
    const Case cases[] = {
        {"another entry", R"(<library name="Kavelin.embed.KavelinLibrary">)", R"(<library name="Kavelin.embed.Other">)",
         "Kavelin.embed.KavelinLibrary"},
        {"a class missing", R"(<class name="Kavelin.embed.exui.WindowButtonsUI">)",
         R"(<class name="Kavelin.embed.exui.WindowButtons">)", "Kavelin.embed.exui.WindowButtonsUI"},
        {"a part missing", R"(<text name="hint")", R"(<text name="hints")", "hint"},
        {"a part of the wrong kind", R"(<text name="question" x="18" y="56")", R"(<sprite name="question"/><text x="18" y="56")", "question"},
        {"not a module", R"(<module format="1">)", R"(<module format="2">)", "format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before Start, the folder is destroyed after it and so outlasts the load.
        testsupport::TempDir dir;
        const std::string file = dir.write("KavelinExternalUI.xml", libraryWith(c.original, c.replacement)).string();
        Start start;
        iEmbedObjects::init(file);
        runUntil(start.app, [&] { return start.calls > 0; });
        start.app.runFrames(3);
        EXPECT_EQ(start.calls, 1);
        EXPECT_FALSE(iEmbedObjects::initialized());
        EXPECT_EQ(namesOf(sixClasses()), NONE);
        EXPECT_NE(failure().find(c.named), std::string::npos) << failure();
    }
}

// The internal form reports success while every getter gives null, so initialized() alone does not
// promise that a class can be dereferenced.
TEST(iEmbedObjects, TheInternalFormIsInitialisedAtOnceWithoutClasses) {
    Start start;
    iEmbedObjects::initInternal();
    EXPECT_EQ(start.calls, 1);
    EXPECT_TRUE(iEmbedObjects::initialized());
    EXPECT_EQ(namesOf(sixClasses()), NONE);
}

// The two starts made during the load share one fetch and one callback; the third finds the
// library loaded and calls back inside init(), which makes 2. Start is not used because this
// application needs the server's client settings.
TEST(iEmbedObjects, AFetchedLibraryIsFetchedOnceAndASecondStartOnlyCallsBack) {
    HttpsServer server;
    server.serve("/KavelinExternalUI.xml", testsupport::readFile(librarytest::libraryFile()));
    testsupport::Headless::Options options;
    options.http = HttpsServer::clientSettings();
    testsupport::Headless app(options);
    int calls = 0;
    iEmbedObjects::onLoadComplete([&calls] { ++calls; });
    iEmbedObjects::init(server.url("/KavelinExternalUI.xml"));
    iEmbedObjects::init(server.url("/KavelinExternalUI.xml")); // while it loads: no second fetch
    runUntil(app, [&] { return calls > 0; });
    ASSERT_TRUE(iEmbedObjects::initialized());
    iEmbedObjects::init(server.url("/KavelinExternalUI.xml"));
    EXPECT_EQ(calls, 2) << "at once, once loaded";
    app.runtime().waitForPosted(std::chrono::milliseconds(50));
    app.runFrames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST(iEmbedObjects, TheLibraryBelongsToItsRuntime) {
    {
        librarytest::LibraryScene scene;
        // Without this check the expectations below would also pass if the library had never
        // loaded.
        ASSERT_TRUE(iEmbedObjects::initialized());
    }
    testsupport::Headless next;
    EXPECT_FALSE(iEmbedObjects::initialized());
    EXPECT_EQ(namesOf(sixClasses()), NONE);
}

} // namespace
