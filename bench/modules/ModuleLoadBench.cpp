// A display module the size of a UI library (a button class used by five more classes: alerts,
// window buttons, a loading animation of twelve frames, a text box alert; shapes with gradients,
// text fields, a picture carried inside each) loaded from a file by rt::Loader, read and checked
// alone, and its classes instantiated; and the project's remote modules, the browser's toolbar
// and the update display, fetched over HTTPS from the loopback server. ./module_bench
#include "AssetServer.hpp"
#include "framework/crypto/iCryptoBase64.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Loader.hpp"
#include "runtime/ModuleReader.hpp"
#include "support/Headless.hpp"
#include "support/TempDir.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// The PNG goes through a file because IMG_SavePNG writes to a path. It is read back while `dir`
// still exists, and encoded as base64 so that the bytes can stand as text inside the XML.
std::string icon() {
    testsupport::TempDir dir;
    rt::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 64; ++y) {
        SDL_Rect row{0, y, 64, 1};
        // Opaque, with no red and a fixed blue; green grows by 4 a row. Row 10 gives 0xFF002880,
        // and the last row, 63, gives a green of 252, so the value never spills into the red bits.
        SDL_FillRect(picture.get(), &row, 0xFF000000u | static_cast<std::uint32_t>(y * 4) << 8 | 0x80);
    }
    IMG_SavePNG(picture.get(), (dir / "icon.png").c_str());
    return kavelin::iCryptoBase64::encode(testsupport::readFile(dir / "icon.png"));
}

// Returns one closed sprite element. `picture` must already be base64 text, and the buttons are
// references to Bench.ui.ButtonUI, so the library around the panel has to define that class.
std::string panel(const std::string& picture, int buttons) {
    std::string xml = R"(<sprite><dropShadow distance="3" angle="90" alpha="0.4" blur="6"/><shape name="background">
<roundRect width="300" height="180" corner="16" stroke="#2A4D69" thickness="2"><linearGradient angle="90">
<stop offset="0" colour="#FFFFFF"/><stop offset="0.6" colour="#EEF3F8"/><stop offset="1" colour="#DCE6F0"/></linearGradient></roundRect>
<line x1="12" y1="40" x2="288" y2="40" stroke="#2A4D69" strokeAlpha="0.5"/></shape>
<text name="title" x="12" y="10" width="230" height="24" type="dynamic" size="16" bold="true" colour="#1B2B3A">Title</text>
<text name="message" x="12" y="50" width="276" height="80" type="dynamic" wordWrap="true">A message of a few words
that wraps over <span bold="true">two</span> lines.</text>
<bitmap name="icon" x="230" y="60" width="64" height="64" encoding="base64">)" +
                      picture + "</bitmap>";
    for (int i = 0; i < buttons; ++i) {
        // The buttons are 80 wide and stand 100 apart: two of them start at 20 and 120, which
        // leaves a gap of 20.
        xml += "<use class=\"Bench.ui.ButtonUI\" name=\"button" + std::to_string(i) + "\" x=\"" + std::to_string(20 + 100 * i) +
               "\" y=\"140\"/>";
    }
    return xml + "</sprite>";
}

// Builds the whole module as one string. The picture is encoded once, but its text is copied into
// each of the three alert classes, which adds to the size of the document.
std::string library() {
    const std::string picture = icon();
    // `name` is both the opening and the closing tag, so the button's states differ only in their
    // tag and in the gradient's end colour.
    const auto state = [](const char* name, const char* colour) {
        return std::string("<") + name + "><shape><roundRect width=\"80\" height=\"28\" corner=\"8\" stroke=\"#1B2B3A\"><linearGradient angle=\"90\">"
               "<stop offset=\"0\" colour=\"#FFFFFF\"/><stop offset=\"1\" colour=\"" + colour + "\"/></linearGradient></roundRect></shape>"
               "<text name=\"label\" width=\"80\" height=\"28\" align=\"center\" verticalAlign=\"center\">Ok</text></" + name + ">";
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<module format=\"1\"><library name=\"Bench.Library\">";
    xml += "<class name=\"Bench.ui.ButtonUI\"><button>" + state("up", "#3C8DDE") + state("over", "#5AA5F0") +
           state("down", "#2A6DB0") + "<hit><shape><rect width=\"80\" height=\"28\" fill=\"#000000\"/></shape></hit></button></class>";
    xml += "<class name=\"Bench.ui.AlertUI\">" + panel(picture, 1) + "</class>";
    xml += "<class name=\"Bench.ui.AlertQuestionUI\">" + panel(picture, 2) + "</class>";
    // panel() returns a finished sprite, so an outer sprite is needed to hold it and the input
    // field side by side.
    xml += "<class name=\"Bench.ui.AlertTextBoxUI\"><sprite>" + panel(picture, 2) +
           "<text name=\"box\" x=\"12\" y=\"100\" width=\"276\" height=\"24\" type=\"input\"/></sprite></class>";
    xml += "<class name=\"Bench.ui.WindowButtonsUI\"><sprite>";
    for (int i = 0; i < 3; ++i) xml += "<use class=\"Bench.ui.ButtonUI\" name=\"w" + std::to_string(i) + "\" x=\"" + std::to_string(90 * i) + "\"/>";
    xml += "</sprite></class><class name=\"Bench.ui.LoadingUI\"><clip playing=\"true\">";
    for (int i = 0; i < 12; ++i) {
        xml += "<frame name=\"f" + std::to_string(i) + "\"><shape>";
        for (int dot = 0; dot < 12; ++dot) {
            // The dots fill a grid of four columns and three rows: dot 7 is in column 3 of row 1,
            // at x 60, y 40. The opacity steps by a twelfth from dot to dot and wraps round: in
            // frame 5, dot 6 gets 11/12 and dot 7 gets 0. Each frame thus shifts the fade by one
            // dot.
            xml += "<circle x=\"" + std::to_string(30 + dot % 4 * 10) + "\" y=\"" + std::to_string(30 + dot / 4 * 10) +
                   "\" radius=\"3\" fill=\"#3C8DDE\" fillAlpha=\"" + std::to_string((dot + i) % 12 / 12.0) + "\"/>";
        }
        xml += "</shape></frame>";
    }
    return xml + "</clip></class></library></module>\n";
}

// Built on the first call and kept, so the three benchmarks work on the same text.
const std::string& document() {
    static const std::string xml = library();
    return xml;
}

// Parses the text straight from memory, with neither a file nor a loader involved.
void ModuleRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::ModuleReader::read(document(), "library.xml"));
    state.counters["bytes"] = static_cast<double>(document().size());
}
BENCHMARK(ModuleRead)->Unit(benchmark::kMillisecond);

// Each iteration: a fresh loader's load of `location`, timed until its completion event, with
// `wait` between the loop's looks at it.
template <class Wait>
void timeLoads(benchmark::State& state, const std::string& location, Wait wait) {
    for (auto _ : state) {
        rt::Loader loader;
        bool ended = false;
        loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ended = true; });
        loader.addEventListener(rt::IOErrorEvent::IO_ERROR, [&](rt::Event&) { state.SkipWithError("the load failed"); ended = true; });
        const auto start = std::chrono::steady_clock::now();
        loader.load(rt::URLRequest(location));
        while (!ended) wait();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void ModuleLoad(benchmark::State& state) {
    testsupport::TempDir dir;
    dir.write("library.xml", document());
    testsupport::Headless app;
    const std::string location = (dir / "library.xml").string();
    timeLoads(state, location, [&app] { app.turn(); });
}
BENCHMARK(ModuleLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// The module is loaded once, before the timed loop. `loader` has to stay in scope, since the
// classes are reached through its module.
void ModuleInstantiate(benchmark::State& state) {
    testsupport::TempDir dir;
    dir.write("library.xml", document());
    testsupport::Headless app;
    rt::Loader loader;
    bool ended = false;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ended = true; });
    loader.load(rt::URLRequest((dir / "library.xml").string()));
    while (!ended) app.turn();
    const std::vector<std::string> names = loader.module()->classNames();
    for (auto _ : state) {
        // One iteration makes an instance of every class, so the reported time is for the whole
        // set; the `classes` counter tells how many that is.
        for (const std::string& name : names) benchmark::DoNotOptimize(loader.module()->instantiate(name));
    }
    state.counters["classes"] = static_cast<double>(names.size());
}
BENCHMARK(ModuleInstantiate)->Unit(benchmark::kMillisecond);

// A remote module as a service obtains it: fetched by a fresh loader over HTTPS from the
// project's asset server on the loopback, read, checked and built, until its completion event.
void RemoteModuleLoad(benchmark::State& state, const char* path) {
    testsupport::TempDir certificates;
    const assetserver::AssetServer server({assetserver::AssetServer::sourceFolder(), certificates.path(), 0});
    testsupport::Headless::Options options;
    options.http.trustedCaFile = server.authorityFile().string();
    testsupport::Headless app(options);
    const std::string location = server.origin() + path;
    timeLoads(state, location, [&app] { app.runtime().waitForPosted(std::chrono::seconds(10)); });
}
BENCHMARK_CAPTURE(RemoteModuleLoad, browser, "/api/Kavelin/ide/iAppBrowser.xml")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RemoteModuleLoad, update_display, "/api/Kavelin/ide/iUpdateData.xml")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
