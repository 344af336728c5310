// Web pages as any server might send them: the bytes up to the first NUL are the page's
// markup, the rest is every style sheet (and picture) the page names. The page is built, laid
// out at 480 by 800 and drawn a third of the way down, its links, title and text read; nothing
// may crash, leak or hang.
#include "runtime/LiteHtmlEngine.hpp"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string_view markup = bytes.substr(0, split);
    const std::string_view sheet = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);

    // One engine for every page, as a web view keeps one for all it visits.
    static rt::LiteHtmlEngine engine;
    static cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
    engine.open(markup, "https://fuzz.invalid/dir/page.html");
    // Sheets may name sheets; the engine caps how many a page asks for.
    for (auto wanted = engine.takeWanted(); !wanted.empty(); wanted = engine.takeWanted()) {
        for (const auto& location : wanted) engine.supply(location, sheet, true);
    }
    engine.layout(480, 800);
    if (engine.contentHeight() < 0) __builtin_trap();

    cairo_t* cr = cairo_create(surface);
    engine.draw(cr, engine.contentHeight() / 3);
    cairo_destroy(cr);

    for (int y = 0; y < 800; y += 160) {
        const std::string link = engine.linkAt(240, y);
        if (!link.empty() && link.find('\0') != std::string::npos) __builtin_trap();
    }
    const std::string text = engine.text();
    if (text.find("  ") != std::string::npos) __builtin_trap();
    (void)engine.title();
    return 0;
}
