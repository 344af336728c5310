#include "runtime/LiteHtmlEngine.hpp"
#include "runtime/WebErrorPage.hpp"
#include "support/Pixels.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::string PAGE = "https://127.0.0.1/site/page.html";

// The colour of the page drawn at 200 by 100, at its top left corner.
std::uint32_t canvasColour(rt::LiteHtmlEngine& engine) {
    engine.layout(200, 100);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 100);
    cairo_t* cr = cairo_create(surface);
    engine.draw(cr, 0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const std::uint32_t colour = pixels[0] & 0xFFFFFF;
    cairo_surface_destroy(surface);
    return colour;
}

// A page asks for its style sheets and pictures before it is built, all at once, and is built
// once they are in, with them.
TEST(LiteHtmlEngine, APageIsBuiltOnceItsStyleSheetsAreInAndAsksForItsPicturesWithThem) {
    const std::string markup = "<html><head><title>Styled</title><link rel=\"stylesheet\" href=\"a.css\">"
                               "<link rel=\"stylesheet\" href=\"/b.css\"><link rel=\"icon\" href=\"i.png\"></head>"
                               "<body><p>Words</p><img src=\"pictures/p.png\"></body></html>";
    rt::LiteHtmlEngine engine;
    engine.open(markup, PAGE);
    EXPECT_EQ(engine.takeWanted(), (std::vector<std::string>{"https://127.0.0.1/site/a.css", "https://127.0.0.1/b.css",
                                                             "https://127.0.0.1/site/pictures/p.png"}));
    EXPECT_EQ(engine.builds(), 0) << "not before its sheets";
    EXPECT_EQ(engine.text(), "") << "nothing shows yet";
    engine.supply("https://127.0.0.1/site/pictures/p.png", "not a picture", true);
    engine.supply("https://127.0.0.1/site/a.css", "body { background-color: #102030; }", true);
    EXPECT_EQ(engine.builds(), 0) << "one sheet still to come";
    engine.supply("https://127.0.0.1/b.css", "p { color: red; }", true);
    EXPECT_EQ(engine.builds(), 1);
    EXPECT_EQ(engine.title(), "Styled");
    EXPECT_EQ(engine.text(), "Words");
    EXPECT_TRUE(testsupport::sameColour(canvasColour(engine), 0x102030, 1)) << std::hex << canvasColour(engine);
    EXPECT_TRUE(engine.takeWanted().empty()) << "each asked for once";
    EXPECT_EQ(engine.builds(), 1);
}

TEST(LiteHtmlEngine, PagesAreBuiltOnceWhateverTheirSheetsDo) {
    struct Case {
        const char* what;
        std::string markup;
        // Each sheet asked for, the text it arrives with (empty: it fails), in turn.
        std::vector<std::pair<std::string, std::string>> sheets;
        int builds;
        std::uint32_t canvas;
    };
    const Case cases[] = {
        {"no sheet: built at once", "<body style=\"background-color: #00ff00\">x</body>", {}, 1, 0x00FF00},
        {"a sheet that fails: built without it",
         "<link rel=\"stylesheet\" href=\"gone.css\"><body>x</body>",
         {{"https://127.0.0.1/site/gone.css", ""}},
         1,
         0xFFFFFF},
        {"a base: sheets resolve against it",
         "<head><base href=\"https://127.0.0.1/other/\"><link rel=\"stylesheet\" href=\"s.css\"></head><body>x</body>",
         {{"https://127.0.0.1/other/s.css", "body { background-color: #0000ff; }"}},
         1,
         0x0000FF},
        {"a sheet in the body", "<body><p>x</p><link rel=\"stylesheet\" href=\"late.css\"></body>",
         {{"https://127.0.0.1/site/late.css", "body { background-color: #ff00ff; }"}},
         1,
         0xFF00FF},
        {"a sheet that imports another: built again once that is in",
         "<link rel=\"stylesheet\" href=\"outer.css\"><body>x</body>",
         {{"https://127.0.0.1/site/outer.css", "@import url(inner.css); body { color: black; }"},
          {"https://127.0.0.1/site/inner.css", "body { background-color: #ffff00; }"}},
         2,
         0xFFFF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::LiteHtmlEngine engine;
        engine.open(c.markup, PAGE);
        for (const auto& [location, text] : c.sheets) {
            EXPECT_EQ(engine.takeWanted(), std::vector<std::string>{location});
            engine.supply(location, text, !text.empty());
        }
        EXPECT_TRUE(engine.takeWanted().empty());
        EXPECT_EQ(engine.builds(), c.builds);
        EXPECT_EQ(engine.text(), "x");
        EXPECT_TRUE(testsupport::sameColour(canvasColour(engine), c.canvas, 1)) << std::hex << canvasColour(engine);
    }
}

TEST(LiteHtmlEngine, APageNestedTooDeepShowsWhyAtOnceAndAsksForNothing) {
    std::string markup = "<link rel=\"stylesheet\" href=\"s.css\">";
    for (int i = 0; i <= rt::LiteHtmlEngine::MAX_DEPTH; ++i) markup += "<div>";
    rt::LiteHtmlEngine engine;
    engine.open(markup, PAGE);
    EXPECT_EQ(engine.builds(), 1);
    EXPECT_EQ(engine.title(), rt::WebErrorPage::TITLE);
    EXPECT_TRUE(engine.takeWanted().empty());
}

} // namespace
