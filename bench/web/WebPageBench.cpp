// A page of 50 KB (headings, paragraphs with links, lists, a table, its own style sheet) laid
// out and drawn at 480 by 800 by the web view's engine, with its style in the page and in a
// sheet of its own: ./web_bench
#include "runtime/LiteHtmlEngine.hpp"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <string>

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 800;
constexpr std::size_t PAGE_BYTES = 50 * 1024;

const char* const WORDS[] = {"the", "runner", "jumps", "over", "trees", "pipes", "and", "wooden", "boxes", "while",
                             "its", "speed", "slowly", "rises", "framework", "modules", "served", "locally", "page"};

// Picks word (seed * 7 + i * 3) modulo the 19 in the table, so equal arguments give equal text on
// every run: sentence(1, 3) takes entries 7, 10 and 13, "wooden its rises". A count of zero gives
// an empty string.
std::string sentence(int seed, int words) {
    std::string s;
    for (int i = 0; i < words; ++i) {
        if (i) s += ' ';
        s += WORDS[(seed * 7 + i * 3) % (sizeof WORDS / sizeof *WORDS)];
    }
    return s;
}

const char* const SHEET = "body { margin: 12px; color: #222; } h2 { color: #2050a0; border-bottom: 1px solid #ccc; }"
                          "p { line-height: 1.4; } a { color: #0645ad; } td, th { border: 1px solid #999; padding: 2px; }"
                          ".note { background-color: #f4f4d0; border-radius: 6px; padding: 6px; }";

// The page with its style in the page, or in a sheet of its own, "style.css".
std::string fiftyKilobytePage(bool linkedSheet = false) {
    std::string page = "<!DOCTYPE html><html><head><title>Fifty kilobytes</title>";
    page += linkedSheet ? std::string("<link rel=\"stylesheet\" href=\"style.css\">")
                        : std::string("<style>") + SHEET + "</style>";
    page += "</head><body>";
    for (int section = 0; page.size() < PAGE_BYTES; ++section) {
        page += "<h2>Section " + std::to_string(section) + "</h2>";
        for (int p = 0; p < 3; ++p) {
            page += "<p>" + sentence(section + p, 30) + " <a href=\"page" + std::to_string(section) + ".html\">" +
                    sentence(p, 3) + "</a> <b>" + sentence(p + 1, 4) + "</b> " + sentence(section * p, 20) + ".</p>";
        }
        page += "<ul><li>" + sentence(section, 6) + "</li><li>" + sentence(section + 1, 8) + "</li></ul>";
        page += "<div class=\"note\">" + sentence(section + 2, 25) + "</div>";
        page += "<table><tr><th>kind</th><th>count</th></tr><tr><td>" + sentence(section, 2) + "</td><td>" +
                std::to_string(section * 13) + "</td></tr></table>";
    }
    return page + "</body></html>";
}

void WebPageLayoutAndDraw(benchmark::State& state) {
    const std::string page = fiftyKilobytePage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    for (auto _ : state) {
        // A new engine each time, made before the clock starts and destroyed after it is read, so
        // only opening, layout and drawing are counted.
        rt::LiteHtmlEngine engine;
        const auto start = std::chrono::steady_clock::now();
        engine.open(page, "https://127.0.0.1/page.html");
        engine.layout(WIDTH, HEIGHT);
        engine.draw(cr, 0);
        // Finishes any pending drawing on the surface while the clock still runs.
        cairo_surface_flush(surface);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(engine.contentHeight());
    }
    state.counters["page_kb"] = static_cast<double>(page.size()) / 1024;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
// Manual time makes the library report the seconds given to SetIterationTime; otherwise making and
// destroying the engine would count too.
BENCHMARK(WebPageLayoutAndDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

// The page with its style in a sheet of its own, as a site serves it: the page read, the
// sheet it names handed over when it arrives, the page built with it, laid out and drawn.
void WebPageWithStyleSheet(benchmark::State& state) {
    const std::string page = fiftyKilobytePage(true);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    int builds = 0;
    for (auto _ : state) {
        rt::LiteHtmlEngine engine;
        const auto start = std::chrono::steady_clock::now();
        engine.open(page, "https://127.0.0.1/page.html");
        for (const std::string& wanted : engine.takeWanted()) engine.supply(wanted, SHEET, true);
        engine.layout(WIDTH, HEIGHT);
        engine.draw(cr, 0);
        cairo_surface_flush(surface);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        builds = engine.builds();
    }
    state.counters["builds"] = builds;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(WebPageWithStyleSheet)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same page once it is built: a new layout (as on a resize) and a drawing (as on a scroll).
void WebPageRelayoutAndDraw(benchmark::State& state) {
    const std::string page = fiftyKilobytePage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(surface);
    rt::LiteHtmlEngine engine;
    // Opened once, outside the loop, so building the page stays out of the figures.
    engine.open(page, "https://127.0.0.1/page.html");
    // The loop flips this before use, so the widths run 479, 480, 479 and so on.
    int width = WIDTH;
    for (auto _ : state) {
        // Two widths in turn, so every layout is done anew.
        width = width == WIDTH ? WIDTH - 1 : WIDTH;
        const auto start = std::chrono::steady_clock::now();
        engine.layout(width, HEIGHT);
        // The height is asked for after the layout, so the drawing starts halfway down the page as
        // laid out at this width.
        engine.draw(cr, engine.contentHeight() / 2);
        cairo_surface_flush(surface);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(WebPageRelayoutAndDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
