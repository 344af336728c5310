#pragma once

#include "runtime/WebEngine.hpp"

#include <memory>
#include <string>

namespace rt {

// The web engine on litehtml: HTML and CSS laid out by litehtml and drawn with cairo in the
// runtime's fonts. A page is built once the style sheets its markup names have all come in or
// failed: its markup is read first (MarkupOutline) for its depth, its sheets and its pictures,
// which are all wanted at once. Until then nothing shows. Only the sheets that sheets import,
// found when the page is built, build it again once they are in.
class LiteHtmlEngine : public WebEngine {
public:
    // Markup beyond this is cut off: a page is read, never an endless stream.
    static constexpr std::size_t MAX_MARKUP_BYTES = 8u << 20;
    // litehtml's time and memory grow far faster than a page's depth: a page nested deeper
    // than this is not laid out, and shows why instead (WebErrorPage).
    static constexpr int MAX_DEPTH = 200;
    // Its layout takes time exponential in how deeply tables nest: tables deeper than this
    // are left out of the page.
    static constexpr int MAX_TABLE_NESTING = 8;

    LiteHtmlEngine();
    ~LiteHtmlEngine() override;

    void open(std::string_view markup, const std::string& location) override;
    std::vector<std::string> takeWanted() override;
    void supply(const std::string& location, std::string_view bytes, bool ok) override;
    void layout(int width, int height) override;
    int contentHeight() const override;
    void draw(cairo_t* cr, int scrollY) override;
    std::string linkAt(int x, int y) override;
    std::string title() const override;
    std::string text() const override;

    // How many times pages have been built from their markup.
    int builds() const { return builds_; }

private:
    struct Page;
    void build();

    std::unique_ptr<Page> page_;
    int builds_ = 0;
};

} // namespace rt
