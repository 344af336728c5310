#include "runtime/LiteHtmlEngine.hpp"

#include "runtime/LiteHtmlContainer.hpp"
#include "runtime/MarkupOutline.hpp"
#include "runtime/WebAddress.hpp"
#include "runtime/WebDefaultStyle.hpp"
#include "runtime/WebErrorPage.hpp"

#include <cairo.h>

#include <cctype>
#include <cstring>

namespace rt {

// The document keeps pointers to the context and the container, so both must outlive it.
struct LiteHtmlEngine::Page {
    litehtml::context context;
    LiteHtmlContainer container;
    std::string markup;
    std::string location;
    litehtml::document::ptr document;
    // Whether the document must be laid out again, and at which size it was.
    bool stale = true;
    int width = 0;
    int height = 0;
};

namespace {

// Elements whose text is no part of what the page shows.
bool hidden(const litehtml::element::ptr& element) {
    const char* tag = element->get_tagName();
    return tag && (!std::strcmp(tag, "head") || !std::strcmp(tag, "style") || !std::strcmp(tag, "script") ||
                   !std::strcmp(tag, "title"));
}

// Only elements without children give text, each followed by a space so that neighbouring pieces
// do not run together; singleSpaced() removes the surplus.
void collectText(const litehtml::element::ptr& element, std::string& out) {
    if (hidden(element)) return;
    const std::size_t count = element->get_children_count();
    if (count == 0) {
        std::string piece;
        element->get_text(piece);
        out += piece;
        out += ' ';
        return;
    }
    for (std::size_t i = 0; i < count; ++i) collectText(element->get_child(static_cast<int>(i)), out);
}

bool isTable(const litehtml::element::ptr& element) {
    const litehtml::style_display display = element->get_display();
    return display == litehtml::display_table || display == litehtml::display_inline_table;
}

// Takes out the tables nested deeper than the engine's cap.
void pruneTables(const litehtml::element::ptr& element, int tables) {
    // Goes backwards, because removing a child shifts the ones after it. A table goes with
    // everything inside it: at a cap of 8, the eighth table on a path stays and the ninth is taken
    // out.
    for (int i = static_cast<int>(element->get_children_count()) - 1; i >= 0; --i) {
        const litehtml::element::ptr child = element->get_child(i);
        const int nesting = tables + (isTable(child) ? 1 : 0);
        if (nesting > LiteHtmlEngine::MAX_TABLE_NESTING) {
            element->removeChild(child);
        } else {
            pruneTables(child, nesting);
        }
    }
}

std::string singleSpaced(const std::string& text) {
    std::string out;
    // Starting as if after a blank drops leading white space; the end is trimmed after the loop. "
    // a \n b " becomes "a b".
    bool blank = true;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!blank) out += ' ';
            blank = true;
        } else {
            out += c;
            blank = false;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

} // namespace

LiteHtmlEngine::LiteHtmlEngine() : page_(std::make_unique<Page>()) {
    page_->context.load_master_stylesheet(WebDefaultStyle::CSS);
}

LiteHtmlEngine::~LiteHtmlEngine() {
    // The document's fonts go back to the container, so it goes first.
    page_->document.reset();
}

void LiteHtmlEngine::open(std::string_view markup, const std::string& location) {
    page_->document.reset();
    page_->markup.assign(markup.substr(0, MAX_MARKUP_BYTES));
    page_->location = location;
    page_->container.startPage(location);
    const MarkupOutline outline = MarkupOutline::of(page_->markup, MAX_DEPTH);
    if (outline.depth > MAX_DEPTH) {
        page_->markup = WebErrorPage::markup(location, "the page nests its elements more than " +
                                                           std::to_string(MAX_DEPTH) + " deep");
    } else {
        page_->container.expect(outline);
    }
    // Built once its style sheets are in: a page built without them would be built again.
    if (!page_->container.stylesPending()) build();
}

void LiteHtmlEngine::build() {
    page_->document.reset();
    page_->container.startBuild();
    page_->document = litehtml::document::createFromUTF8(page_->markup.c_str(), &page_->container, &page_->context);
    ++builds_;
    if (page_->document && page_->document->root()) pruneTables(page_->document->root(), 0);
    page_->stale = true;
}

std::vector<std::string> LiteHtmlEngine::takeWanted() { return page_->container.takeWanted(); }

void LiteHtmlEngine::supply(const std::string& location, std::string_view bytes, bool ok) {
    const bool styles = page_->container.supply(location, bytes, ok);
    // A page is built again only once every sheet it names is in, not once per sheet.
    if (styles && !page_->container.stylesPending()) build();
    // Set for pictures as well: their sizes were 0 by 0 until now, so the boxes around them may
    // move.
    page_->stale = true;
}

void LiteHtmlEngine::layout(int width, int height) {
    if (!page_->document) return;
    if (!page_->stale && width == page_->width && height == page_->height) return;
    // The viewport is set first, because media_changed() and render() ask the container for it.
    page_->container.setViewport(width, height);
    page_->document->media_changed();
    page_->document->render(width);
    page_->width = width;
    page_->height = height;
    page_->stale = false;
}

int LiteHtmlEngine::contentHeight() const { return page_->document ? page_->document->height() : 0; }

// Uses the size of the last layout() as its clip, so that must have run. The page moves up by
// scrollY: with 300, a box at y = 320 is drawn at 20.
void LiteHtmlEngine::draw(cairo_t* cr, int scrollY) {
    // The canvas beyond the page's boxes takes the page's background, or the body's when the
    // page has none of its own, as in every browser.
    litehtml::web_color canvas(255, 255, 255);
    if (page_->document && page_->document->root()) {
        const litehtml::element::ptr root = page_->document->root();
        const litehtml::background* own = root->get_background(true);
        const litehtml::element::ptr body = root->select_one("body");
        const litehtml::background* ofBody = body ? body->get_background(true) : nullptr;
        if (own && own->m_color.alpha > 0) {
            canvas = own->m_color;
        } else if (ofBody && ofBody->m_color.alpha > 0) {
            canvas = ofBody->m_color;
        }
    }
    cairo_save(cr);
    cairo_set_source_rgb(cr, canvas.red / 255.0, canvas.green / 255.0, canvas.blue / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
    if (!page_->document) return;
    const litehtml::position clip(0, 0, page_->width, page_->height);
    page_->document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, -scrollY, &clip);
}

// Takes a point on the page, with any scrolling already added. It climbs from the innermost
// element there, so a picture or a span inside a link finds the link; an anchor with no href is
// passed over. Empty when there is no link.
std::string LiteHtmlEngine::linkAt(int x, int y) {
    if (!page_->document || !page_->document->root()) return {};
    for (litehtml::element::ptr e = page_->document->root()->get_element_by_point(x, y, x, y); e; e = e->parent()) {
        const char* tag = e->get_tagName();
        const char* href = e->get_attr("href");
        if (tag && !std::strcmp(tag, "a") && href && *href) {
            return WebAddress::resolve(page_->container.base(), href);
        }
    }
    return {};
}

std::string LiteHtmlEngine::title() const { return page_->container.caption(); }

std::string LiteHtmlEngine::text() const {
    if (!page_->document || !page_->document->root()) return {};
    std::string out;
    collectText(page_->document->root(), out);
    return singleSpaced(out);
}

} // namespace rt
