/*
 * Tests module documents from end to end: a loader reads the XML from disk or over HTTPS, fetches
 * the pictures it names, builds display objects and offers its library classes for instantiation.
 * A module folder supplies the reference example and faulty documents, and a shared helper pumps
 * the runtime until a load completes or fails. Requirements on parts and classes are set on the
 * loader before the load starts, since they help decide how it ends. Built trees are then checked
 * through part paths, captured pixels and simulated pointer moves.
 */
#include "runtime/Bitmap.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Loader.hpp"
#include "runtime/ModuleParts.hpp"
#include "runtime/MouseEvent.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/SimpleButton.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"
#include "modules/ContentFolder.hpp"
#include "support/Headless.hpp"
#include "support/HttpsServer.hpp"
#include "support/Pixels.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::HttpsServer;
using namespace std::chrono_literals;

// The message stays empty unless the load reported an error, so after a load that never ended both
// fields keep their defaults.
struct Outcome {
    bool complete = false;
    std::string message;
};

// Loads `location` with `loader` and runs the loop until the load ends.
Outcome load(testsupport::Headless& app, rt::Loader& loader, const std::string& location) {
    // The listeners write to these locals by reference. The scope is declared after them and is
    // therefore destroyed before them when the function returns.
    Outcome outcome;
    bool ended = false;
    rt::Scope scope;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ended = outcome.complete = true; }, scope);
    loader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [&](rt::IOErrorEvent& e) {
        ended = true;
        outcome.message = e.text;
    }, scope);
    loader.load(rt::URLRequest(location));
    while (!ended) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the loop left by hand; the caller then sees an incomplete outcome.
        if (!app.runtime().waitForPosted(10s)) {
            ADD_FAILURE() << "the load of " << location << " never ended";
            break;
        }
    }
    return outcome;
}

// The module of the format's reference, as its document shows it.
std::string referenceExample() {
    // The path climbs two levels from the fixtures folder, so moving the fixtures or the document
    // breaks the tests that use the example.
    const auto docs = std::filesystem::path(QUILL_TEST_FIXTURES).parent_path().parent_path() / "docs" / "modules.md";
    const std::string text = testsupport::readFile(docs);
    const std::size_t heading = text.find("## Example");
    // Searching from the heading passes over XML blocks that come earlier in the document. The 7
    // is the length of the opening fence with its line break, so the text starts at the first line
    // of XML.
    const std::size_t start = text.find("```xml\n", heading) + 7;
    return text.substr(start, text.find("```", start) - start);
}

void savePicture(const std::filesystem::path& file, int width, int height, std::uint32_t argb) {
    rt::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(picture.get(), nullptr, argb);
    // The PNG writer does not create folders, so the parent has to exist before it is called.
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(picture.get(), file.c_str());
}

struct ModuleFolder : testsupport::ContentFolder {
    ModuleFolder() {
        // The tests check texts, positions and colours of this example, so a change to the
        // document's example can fail them.
        dir.write("example.xml", referenceExample());
        // Must agree with the example in the document: the first test expects a 32 by 32 icon and
        // looks for this green in the capture.
        savePicture(dir / "pictures/icon.png", 32, 32, 0xFF20C040);
        savePicture(dir / "pictures/wrong.png", 3, 3, 0xFF20C040);
        // In a PNG, bytes 16 to 23 are width and height, after 8 of signature, 4 of chunk length
        // and 4 of chunk name. Both become 100000 (00 01 86 A0) while the pixel data remains that
        // of the small icon.
        dir.write("pictures/huge.png", testsupport::readFile(dir / "pictures/icon.png").replace(16, 8, std::string("\0\1\x86\xa0\0\1\x86\xa0", 8)));
        const auto bitmap = [](const std::string& attributes) {
            return "<module format=\"1\"><sprite name=\"title\"/><bitmap " + attributes + "/></module>";
        };
        dir.write("missingPicture.xml", bitmap("width=\"32\" height=\"32\" src=\"pictures/none.png\""));
        dir.write("wrongSize.xml", bitmap("width=\"32\" height=\"32\" src=\"pictures/wrong.png\""));
        // 4096 by 4096 is 16777216 pixels, exactly the most a document may declare. The document
        // itself therefore passes, and the refusal has to come from comparing the declared size
        // with the one in the picture.
        dir.write("hugePicture.xml", bitmap("width=\"4096\" height=\"4096\" src=\"pictures/huge.png\""));
        std::string open, close;
        // Far past the limit of 64, and deep enough that a reader recursing once per element
        // without a limit could run out of stack.
        for (int i = 0; i < 100'000; ++i) open += "<sprite>", close += "</sprite>";
        dir.write("deep.xml", "<module format=\"1\">" + open + close + "</module>");
        // A gigabyte that takes no room on disk.
        std::ofstream(dir / "huge.xml").close();
        // Growing the empty file sets its length to 2^30 bytes without writing them.
        std::filesystem::resize_file(dir / "huge.xml", std::uintmax_t{1} << 30);
    }
};

// Null both when nothing is found at the path and when what is found is of another type. The
// result is a bare pointer into the tree, so the root has to stay alive while it is used.
template <class T>
T* part(const rt::DisplayObject& root, std::string_view path) {
    return dynamic_cast<T*>(rt::ModuleParts::find(root, path).get());
}

TEST(ModuleLoader, BuildsTheReferenceExampleFromAFileAndOverHttps) {
    ModuleFolder folder;
    HttpsServer server;
    server.serveFolder(folder.dir.path());
    testsupport::Headless app(folder.options());
    for (const std::string& location : {std::string("example.xml"), server.url("/example.xml")}) {
        SCOPED_TRACE(location);
        auto loader = std::make_shared<rt::Loader>();
        // The entry without a kind asks only that the part exists; the others must also be of the
        // kind given.
        loader->requireParts({{"panel.title", rt::ModulePart::Kind::TEXT_FIELD},
                              {"panel.loading.barra"},
                              {"panel.loading", rt::ModulePart::Kind::CONTAINER}});
        loader->requireClasses({"Example.ui.Alert", "Example.ui.Button"});
        const Outcome outcome = load(app, *loader, location);
        ASSERT_TRUE(outcome.complete) << outcome.message;
        ASSERT_NE(loader->module(), nullptr);
        const rt::DisplayObject& root = *loader->content();
        EXPECT_EQ(part<rt::TextField>(root, "panel.title")->text(), "Title");
        EXPECT_EQ(part<rt::TextField>(root, "panel.note")->text(), "Press\nOk to go on.");
        // Index 6 is the O of the second line: Press takes 0 to 4 and the line break is 5.
        EXPECT_TRUE(part<rt::TextField>(root, "panel.note")->textFormatAt(6).bold);
        EXPECT_EQ(part<rt::TextField>(root, "panel.answer")->type(), rt::TextFieldType::INPUT);
        EXPECT_FALSE(part<rt::TextField>(root, "panel.title")->selectable() &&
                     part<rt::TextField>(root, "panel.note")->selectable());
        const auto* icon = part<rt::Bitmap>(root, "panel.icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->bitmapData()->w, 32);
        EXPECT_EQ(part<rt::DisplayObject>(root, "title"), nullptr) << "found inside a named container";

        const rt::Module& module = *loader->module();
        EXPECT_EQ(module.libraryName(), "Example.Library");
        EXPECT_EQ(module.classNames(), (std::vector<std::string>{"Example.ui.Alert", "Example.ui.Button", "Example.ui.Spinner"}));
        // Two instances of one class must share no nodes; the check on their message fields below
        // shows that the children are separate too.
        const auto first = module.instantiate("Example.ui.Alert");
        const auto second = module.instantiate("Example.ui.Alert");
        ASSERT_NE(first, second);
        auto* ok = part<rt::SimpleButton>(*first, "ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->x(), 110);
        EXPECT_NE(part<rt::TextField>(*second, "message"), part<rt::TextField>(*first, "message"));
        const auto spinner = std::dynamic_pointer_cast<rt::MovieClip>(module.instantiate("Example.ui.Spinner"));
        ASSERT_NE(spinner, nullptr);
        EXPECT_TRUE(spinner->isPlaying());
        ASSERT_EQ(spinner->totalFrames(), 2);
        // Frames are counted from 1, so 2 is the last of the two.
        EXPECT_EQ(spinner->frameAt(2)->name(), "b");
        // An unknown class name throws, so callers get no null to test for.
        EXPECT_THROW(module.instantiate("Example.ui.Nothing"), rt::Error);

        app.stage().addChild(loader);
        app.turn();
        const rt::SurfacePtr shot = app.capture();
        // The red dot in the panel's corner, the icon, the bar, the gradient's white top.
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, 280, 60), 0xE04040, 10));
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, 266, 166), 0x20C040, 10));
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, 150, 172), 0x3C8DDE, 10));
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, 200, 44), 0xFFFFFF, 10));
        // Clears the stage for the second location, whose capture would otherwise show both.
        app.stage().removeChild(loader.get());
    }
}

TEST(ModuleLoader, RefusesFaultyAndUnsafeModulesWithAClearMessageAndShowsNothing) {
    ModuleFolder folder;
    HttpsServer server;
    server.serveFolder(folder.dir.path());
    // The two framings test the size cap in two ways: an announced length can be refused before
    // the body is read, a chunked body only once too much of it has arrived.
    server.serveGenerated("/announced.xml", "<module format=\"1\">", std::uint64_t{1} << 30, HttpsServer::Framing::ANNOUNCED);
    server.serveGenerated("/chunked.xml", "<module format=\"1\">", std::uint64_t{1} << 30, HttpsServer::Framing::CHUNKED);
    HttpsServer untrusted(HttpsServer::Certificate::UNTRUSTED);
    untrusted.serveFolder(folder.dir.path());
    testsupport::Headless app(folder.options());
    const std::string plain = "http://127.0.0.1:" + std::to_string(server.port()) + "/example.xml";
    // The two lists default to empty, so rows that fail for other reasons leave them out. The part
    // loading.barra is missing because a path starts at the outermost named container: the test
    // above finds it as panel.loading.barra. The last row names a valid picture, which is refused
    // because parts are asked of it. When a picture is missing over HTTPS the message names the
    // picture's own address; from disk it names the module and the picture.
    const struct {
        std::string location;
        std::vector<std::string> fault;
        std::vector<rt::ModulePart> parts = {};
        std::vector<std::string> classes = {};
    } cases[] = {
        {"huge.xml", {"huge.xml", "too large"}},
        {server.url("/announced.xml"), {server.url("/announced.xml"), "too large"}},
        {server.url("/chunked.xml"), {server.url("/chunked.xml"), "too large"}},
        {"deep.xml", {"deep.xml", "nested more than 64 deep"}},
        {server.url("/deep.xml"), {server.url("/deep.xml"), "nested more than 64 deep"}},
        {plain, {plain, "only https"}},
        {untrusted.url("/example.xml"), {untrusted.url("/example.xml"), "certificate not trusted"}},
        {server.url("/missingPicture.xml"), {server.url("/pictures/none.png"), "not found"}},
        {"missingPicture.xml", {"missingPicture.xml", "none.png"}},
        {server.url("/wrongSize.xml"), {server.url("/wrongSize.xml"), "line 1", "3 by 3 pixels, not the 32 by 32 declared"}},
        {server.url("/hugePicture.xml"), {"100000 by 100000 pixels, not the 4096 by 4096 declared"}},
        {"example.xml", {"example.xml", "no part \"loading.barra\""}, {{"loading.barra"}}},
        {"example.xml", {"example.xml", "part \"panel.icon\" is not a text field"}, {{"panel.icon", rt::ModulePart::Kind::TEXT_FIELD}}},
        {"example.xml", {"example.xml", "no class \"Example.ui.Window\""}, {}, {"Example.ui.Window"}},
        {"pictures/icon.png", {"a picture, not a module"}, {{"title"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        auto loader = std::make_shared<rt::Loader>();
        loader->requireParts(c.parts);
        loader->requireClasses(c.classes);
        // On the stage while it loads, so anything attached before the fault was found would count
        // as shown; the checks below expect no content, module or child.
        app.stage().addChild(loader);
        const Outcome outcome = load(app, *loader, c.location);
        EXPECT_FALSE(outcome.complete);
        for (const std::string& part : c.fault) EXPECT_NE(outcome.message.find(part), std::string::npos) << outcome.message;
        EXPECT_EQ(loader->content(), nullptr);
        EXPECT_EQ(loader->module(), nullptr);
        EXPECT_EQ(loader->numChildren(), 0);
        app.stage().removeChild(loader.get());
    }
}

TEST(ModuleLoader, TheProjectsOwnModulesLoadWithThePartsAndClassesTheirServicesNeed) {
    using Kind = rt::ModulePart::Kind;
    // Only the application descriptor is needed from this folder; the modules themselves come from
    // the assets.
    const testsupport::ContentFolder folder;
    testsupport::Headless app(folder.options());
    const std::string framework = std::string(QUILL_TEST_ASSETS) + "/framework/";
    const std::string server = framework + "server/api/Kavelin/ide/";
    // Each row lists the parts and classes its module must offer. Renaming one in a module file
    // makes the load fail here, with the missing name in the message.
    const struct {
        std::string location;
        std::vector<rt::ModulePart> parts;
        std::vector<std::string> classes;
    } modules[] = {
        {server + "iUpdateData.xml",
         {{"title", Kind::TEXT_FIELD}, {"photo", Kind::CONTAINER}, {"photoMask"}, {"description", Kind::TEXT_FIELD},
          {"loading", Kind::CONTAINER}, {"loading.barra"}, {"loading.lodNum", Kind::TEXT_FIELD}},
         {}},
        {server + "iAppBrowser.xml",
         {{"upBar"}, {"back", Kind::BUTTON}, {"next", Kind::BUTTON}, {"nStop", Kind::BUTTON}, {"update", Kind::BUTTON},
          {"home", Kind::BUTTON}, {"close", Kind::BUTTON}, {"backLink"}, {"link", Kind::CONTAINER},
          {"link.link", Kind::TEXT_FIELD}, {"browserLoader"}},
         {}},
        {framework + "KavelinExternalUI.xml",
         {},
         {"Kavelin.embed.exui.ButtonUI", "Kavelin.embed.exui.AlertQuestionUI", "Kavelin.embed.exui.AlertUI",
          "Kavelin.embed.exui.WindowButtonsUI", "Kavelin.embed.exui.LoadingUI", "Kavelin.embed.exui.AlertTextBoxUI"}},
    };
    for (const auto& m : modules) {
        SCOPED_TRACE(m.location);
        rt::Loader loader;
        loader.requireParts(m.parts);
        loader.requireClasses(m.classes);
        const Outcome outcome = load(app, loader, m.location);
        ASSERT_TRUE(outcome.complete) << outcome.message;
        // The load has already checked that the names exist; this also builds each class once.
        for (const std::string& name : m.classes) EXPECT_NE(loader.module()->instantiate(name), nullptr);
    }
}

TEST(ModuleLoader, DrawsSlantedLinesWithButtEndsAndTakesThePointerOnThemOnly) {
    ModuleFolder folder;
    // Two crossing diagonals whose bounding box is mostly empty, so a hit test that used the box
    // would be caught. The thin line comes second and is therefore drawn on top.
    folder.dir.write("lines.xml", "<module format=\"1\"><shape name=\"cross\">"
                                  "<line x1=\"20\" y1=\"20\" x2=\"80\" y2=\"80\" stroke=\"#FF0000\" thickness=\"6\"/>"
                                  "<line x1=\"80\" y1=\"20\" x2=\"20\" y2=\"80\" stroke=\"#0000FF\" thickness=\"2\"/>"
                                  "</shape></module>");
    testsupport::Headless app(folder.options());
    auto loader = std::make_shared<rt::Loader>();
    ASSERT_TRUE(load(app, *loader, "lines.xml").complete);
    app.stage().addChild(loader);
    app.turn();
    const rt::SurfacePtr shot = app.capture();
    const auto* cross = part<rt::DisplayObject>(*loader->content(), "cross");
    // Distances are taken from the pixel's centre. The thick line reaches 3 to each side: (32, 30)
    // is about 1.4 away and inside, (36, 30) about 4.2 away and outside. The centre of (69, 30) is
    // (69.5, 30.5), whose sum of 100 puts it right on the thin line.
    const struct {
        double x, y;
        std::uint32_t colour;
        bool hit;
    } points[] = {
        {30, 30, 0xFF0000, true},  // on the thick line
        {32, 30, 0xFF0000, true},  // within half its thickness
        {36, 30, 0x000000, false}, // beside it
        {69, 30, 0x0000FF, true},  // on the thin one, drawn above
        {49, 50, 0x0000FF, true},  // where they cross
        {17, 17, 0x000000, false}, // past the butt end
        {50, 20, 0x000000, false}, // inside their box, off both
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_TRUE(testsupport::sameColour(testsupport::pixelAt(*shot, static_cast<int>(p.x), static_cast<int>(p.y)), p.colour, 40));
        // Half a pixel is added so that the pointer tests the centre of the pixel that was
        // captured. The loader is neither moved nor scaled, so stage and shape coordinates agree.
        EXPECT_EQ(cross->hitTestPoint({p.x + 0.5, p.y + 0.5}), p.hit);
    }
}

TEST(ModuleLoader, AButtonShowsItsStatesAsThePointerComesPressesAndLeaves) {
    ModuleFolder folder;
    // Each state gets a colour of its own, so one pixel is enough to tell which is shown.
    const auto fill = [](const char* colour) {
        return std::string("<shape><rect width=\"40\" height=\"20\" fill=\"") + colour + "\"/></shape>";
    };
    // With the button at (10, 10) the pictures cover x from 10 to 50, but the hit area only 10 to
    // 30. The point (40, 20) is thus on the picture and off the hit area, while (15, 15) is on
    // both.
    folder.dir.write("button.xml", "<module format=\"1\"><button name=\"b\" x=\"10\" y=\"10\"><up>" + fill("#FF0000") +
                                       "</up><over>" + fill("#00FF00") + "</over><down>" + fill("#0000FF") +
                                       "</down><hit><shape><rect width=\"20\" height=\"20\" fill=\"#000000\"/></shape></hit>"
                                       "</button></module>");
    testsupport::Headless app(folder.options());
    auto loader = std::make_shared<rt::Loader>();
    ASSERT_TRUE(load(app, *loader, "button.xml").complete);
    app.stage().addChild(loader);
    auto* button = part<rt::SimpleButton>(*loader->content(), "b");
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    // Samples a point inside the pictures but outside the hit area, which also shows that the hit
    // shape, black here, is not drawn. The mask drops alpha before comparing.
    const auto shown = [&] { return testsupport::pixelAt(*app.capture(), 40, 20) & 0xFFFFFF; };
    // The steps build on one another, as the pointer and its button keep their state between them,
    // so their order matters.
    const struct {
        const char* step;
        std::function<void()> act;
        std::uint32_t colour;
        rt::SimpleButton::State state;
    } steps[] = {
        {"at rest", [] {}, 0xFF0000, rt::SimpleButton::State::UP},
        // Over the picture but outside the hit area.
        {"beside the hit area", [&] { app.hover(40, 20); }, 0xFF0000, rt::SimpleButton::State::UP},
        {"over", [&] { app.hover(15, 15); }, 0x00FF00, rt::SimpleButton::State::OVER},
        {"pressed", [&] { app.press(15, 15); }, 0x0000FF, rt::SimpleButton::State::DOWN},
        {"released over", [&] { app.release(15, 15); }, 0x00FF00, rt::SimpleButton::State::OVER},
        {"left", [&] { app.hover(80, 60); }, 0xFF0000, rt::SimpleButton::State::UP},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        // The state and the capture are looked at only after a frame has run with the new pointer
        // input.
        app.runFrames(1);
        EXPECT_EQ(button->current(), s.state);
        EXPECT_TRUE(testsupport::sameColour(shown(), s.colour));
    }
    // One press and one release on the hit area make one click; the moves before and after add
    // none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->width(), 40) << "the picture shown, not the hit area";
}

} // namespace
