#include "runtime/LiteHtmlContainer.hpp"

#include "runtime/DefaultFont.hpp"
#include "runtime/MarkupOutline.hpp"
#include "runtime/TextRasterizer.hpp"
#include "runtime/WebAddress.hpp"

#include <cairo.h>

#include <cctype>
#include <cstring>
#include <utility>

namespace rt {

namespace {

constexpr int DEFAULT_FONT_PIXELS = 16;

cairo_t* context(litehtml::uint_ptr hdc) { return reinterpret_cast<cairo_t*>(hdc); }

WebFonts::Colour colourOf(const litehtml::web_color& c) {
    return {c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0};
}

bool numbered(litehtml::list_style_type type) {
    return type == litehtml::list_style_type_decimal || type == litehtml::list_style_type_decimal_leading_zero ||
           type == litehtml::list_style_type_lower_alpha || type == litehtml::list_style_type_upper_alpha ||
           type == litehtml::list_style_type_lower_latin || type == litehtml::list_style_type_upper_latin;
}

std::string numberText(const litehtml::list_marker& marker) {
    const int n = std::max(1, marker.index);
    switch (marker.marker_type) {
    case litehtml::list_style_type_lower_alpha:
    case litehtml::list_style_type_lower_latin:
        return std::string(1, static_cast<char>('a' + (n - 1) % 26)) + ".";
    case litehtml::list_style_type_upper_alpha:
    case litehtml::list_style_type_upper_latin:
        return std::string(1, static_cast<char>('A' + (n - 1) % 26)) + ".";
    case litehtml::list_style_type_decimal_leading_zero:
        return (n < 10 ? "0" : "") + std::to_string(n) + ".";
    default:
        return std::to_string(n) + ".";
    }
}

} // namespace

LiteHtmlContainer::LiteHtmlContainer() : fonts_(TextRasterizer::shared()) {}

// Page and base start out equal; only set_base_url() moves the base afterwards. The viewport size
// is kept from one page to the next.
void LiteHtmlContainer::startPage(const std::string& location) {
    page_ = base_ = location;
    caption_.clear();
    asked_.clear();
    wanted_.clear();
    styles_.clear();
    expanded_.clear();
    pictures_.clear();
    pendingStyles_ = 0;
    styleSheets_ = 0;
}

void LiteHtmlContainer::expect(const MarkupOutline& outline) {
    set_base_url(outline.base.c_str());
    for (const std::string& sheet : outline.styleSheets) want(locate(sheet.c_str(), nullptr), Kind::STYLE);
    for (const std::string& picture : outline.pictures) want(locate(picture.c_str(), nullptr), Kind::PICTURE);
}

std::vector<std::string> LiteHtmlContainer::takeWanted() { return std::exchange(wanted_, {}); }

// A null or over-long reference gives an empty location, which want() ignores. `against` may
// itself be relative, so it is resolved against the base first. Dropping the fragment lets
// references that differ only there share one entry in asked_ and styles_.
std::string LiteHtmlContainer::locate(const char* reference, const char* against) const {
    if (!reference || std::strlen(reference) > MAX_REFERENCE_BYTES) return {};
    const std::string base = against && *against ? WebAddress::resolve(base_, against) : base_;
    return WebAddress::withoutFragment(WebAddress::resolve(base, reference ? reference : ""));
}

// A refused location is dropped silently and does not count as pending, so the page never waits
// for it. Locations stay in asked_ until the next startPage(), which keeps a rebuild from queueing
// them again.
void LiteHtmlContainer::want(const std::string& location, Kind kind) {
    if (location.empty() || asked_.count(location) || asked_.size() >= MAX_RESOURCES) return;
    // Judged from the page's own location, not from base_, which the markup can move.
    if (!WebAddress::mayReach(page_, location)) return;
    if (kind == Kind::STYLE && styleSheets_ >= MAX_STYLE_SHEETS) return;
    asked_.emplace(location, kind);
    wanted_.push_back(location);
    if (kind == Kind::STYLE) ++pendingStyles_, ++styleSheets_;
}

bool LiteHtmlContainer::supply(const std::string& location, std::string_view bytes, bool ok) {
    const auto asked = asked_.find(location);
    if (asked == asked_.end()) return false;
    if (asked->second == Kind::PICTURE) {
        // A picture changes sizes but not the document tree, so it needs a new layout and no new
        // build: hence false.
        if (ok) pictures_.add(location, bytes);
        return false;
    }
    // A second answer for the same sheet must not lower pendingStyles_ again, or the count would
    // reach zero while another sheet is still to come.
    if (styles_.count(location)) return false;
    // A failed sheet is stored as empty text. It then counts as known, so the page is built
    // without it instead of waiting for it.
    styles_[location] = ok ? std::string(bytes) : std::string();
    --pendingStyles_;
    return true;
}

litehtml::uint_ptr LiteHtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                  litehtml::font_style italic, unsigned int decoration,
                                                  litehtml::font_metrics* fm) {
    WebFonts::Metrics m;
    const auto font = fonts_.create(faceName ? faceName : "", size, weight, italic == litehtml::fontStyleItalic,
                                    decoration, m);
    if (fm) {
        fm->ascent = m.ascent;
        fm->descent = m.descent;
        fm->height = m.height;
        fm->x_height = m.xHeight;
        // With an underline or other decoration the spaces are drawn too, so that the line runs on
        // between words.
        fm->draw_spaces = decoration != 0;
    }
    return font;
}

void LiteHtmlContainer::delete_font(litehtml::uint_ptr hFont) { fonts_.release(hFont); }

int LiteHtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    return fonts_.width(text, hFont);
}

void LiteHtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                                  litehtml::web_color color, const litehtml::position& pos) {
    cairo_t* cr = context(hdc);
    cairo_save(cr);
    // The clips live in the painter, not in the cairo context, so they are applied for this
    // drawing alone and undone by the restore.
    painter_.applyClips(cr);
    fonts_.draw(cr, text, hFont, colourOf(color), pos.x, pos.y);
    cairo_restore(cr);
}

// 96 pixels and 72 points to the inch, in whole numbers: 12 points give 16 pixels, and 10 give 13,
// the fraction being cut off.
int LiteHtmlContainer::pt_to_px(int pt) const { return pt * 96 / 72; }

int LiteHtmlContainer::get_default_font_size() const { return DEFAULT_FONT_PIXELS; }

const litehtml::tchar_t* LiteHtmlContainer::get_default_font_name() const { return DefaultFont::NAME; }

void LiteHtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    cairo_t* cr = context(hdc);
    if (marker.image.empty() && numbered(marker.marker_type)) {
        const std::string number = numberText(marker);
        const WebFonts::Metrics m = fonts_.metrics(marker.font);
        cairo_save(cr);
        painter_.applyClips(cr);
        // Numbers end at the marker box's right edge, so that they line up whatever their length:
        // with the edge at 40 and a text 12 wide, drawing starts at 28.
        fonts_.draw(cr, number.c_str(), marker.font, colourOf(marker.color),
                    marker.pos.right() - fonts_.width(number.c_str(), marker.font), marker.pos.bottom() - m.ascent);
        cairo_restore(cr);
        return;
    }
    painter_.marker(cr, marker, marker.image.empty() ? std::string() : locate(marker.image.c_str(), marker.baseurl));
}

void LiteHtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    want(locate(src, baseurl), Kind::PICTURE);
}

// A picture that has not come in, or could not be used, measures 0 by 0. The layout therefore has
// to run again after one is supplied.
void LiteHtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                       litehtml::size& sz) {
    cairo_surface_t* picture = pictures_.find(locate(src, baseurl));
    sz.width = picture ? cairo_image_surface_get_width(picture) : 0;
    sz.height = picture ? cairo_image_surface_get_height(picture) : 0;
}

void LiteHtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    painter_.background(context(hdc), bg, bg.image.empty() ? std::string() : locate(bg.image.c_str(), bg.baseurl.c_str()));
}

void LiteHtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                     const litehtml::position& draw_pos, bool) {
    painter_.borders(context(hdc), borders, draw_pos);
}

void LiteHtmlContainer::set_caption(const litehtml::tchar_t* caption) { caption_ = caption ? caption : ""; }

void LiteHtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
    // Resolved against page_ and not the current base_: each rebuild of the page calls this again,
    // and a relative base would otherwise be added to itself every time.
    if (base_url && *base_url) base_ = WebAddress::resolve(page_, base_url);
}

// This and the next two callbacks do nothing: sheets arrive through import_css(), and links are
// looked up by LiteHtmlEngine::linkAt().
void LiteHtmlContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void LiteHtmlContainer::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) {}

void LiteHtmlContainer::set_cursor(const litehtml::tchar_t*) {}

// Works byte by byte, and each call starts a new word: capitalizing "new page" gives "New Page".
// The character functions need the unsigned value, because a negative char would be undefined
// behaviour.
void LiteHtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    bool wordStart = true;
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && wordStart)) {
            c = static_cast<char>(std::toupper(u));
        } else if (tt == litehtml::text_transform_lowercase) {
            c = static_cast<char>(std::tolower(u));
        }
        wordStart = std::isspace(u) != 0;
    }
}

// An unknown sheet is asked for and `text` is left as it came; the build that follows its arrival
// finds it in styles_. `baseurl` becomes the sheet's own location, so that references inside the
// sheet resolve against the sheet and not the page.
void LiteHtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
    if (url.empty()) return;
    const std::string location = locate(url.c_str(), baseurl.c_str());
    const auto known = styles_.find(location);
    if (known == styles_.end()) {
        want(location, Kind::STYLE);
        return;
    }
    if (!expanded_.insert(location).second) return;
    text = known->second;
    baseurl = location;
}

void LiteHtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                                 bool valid_x, bool valid_y) {
    painter_.pushClip(pos, bdr_radius, valid_x, valid_y);
}

void LiteHtmlContainer::del_clip() { painter_.popClip(); }

void LiteHtmlContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, width_, height_);
}

// Null leaves it to litehtml to create its own element for the tag.
std::shared_ptr<litehtml::element> LiteHtmlContainer::create_element(const litehtml::tchar_t*,
                                                                     const litehtml::string_map&,
                                                                     const std::shared_ptr<litehtml::document>&) {
    return nullptr;
}

// The viewport also stands in for the device's size. The resolution has to agree with the 96 that
// pt_to_px() uses.
void LiteHtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = height_;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = 96;
}

void LiteHtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

} // namespace rt
