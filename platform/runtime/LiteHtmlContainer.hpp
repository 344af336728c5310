#pragma once

#include "runtime/WebFonts.hpp"
#include "runtime/WebPainter.hpp"
#include "runtime/WebPictures.hpp"

#include <litehtml/litehtml.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct MarkupOutline;

// What litehtml asks of its host while it builds, lays out and draws a page: fonts, drawing
// into the cairo context it is handed as its device, the page's style sheets and pictures
// (named as wanted until they are supplied) and the viewport's size.
class LiteHtmlContainer : public litehtml::document_container {
public:
    // Caps on what one page may ask for, so a page naming endless resources stays a page.
    static constexpr std::size_t MAX_RESOURCES = 256;
    // Each sheet that comes in builds the page anew, so sheets are fewer.
    static constexpr int MAX_STYLE_SHEETS = 32;
    // Longer references name nothing a page may fetch.
    static constexpr std::size_t MAX_REFERENCE_BYTES = 2048;

    LiteHtmlContainer();

    // A new page from `location`: its resources are forgotten.
    void startPage(const std::string& location);
    // What the page's markup names, read before it is built: its base, and the style sheets
    // and pictures, wanted at once.
    void expect(const MarkupOutline& outline);
    // The page is about to be built (again) from its markup.
    void startBuild() { expanded_.clear(); }
    void setViewport(int width, int height) { width_ = width, height_ = height; }

    std::vector<std::string> takeWanted();
    // True when the style sheets changed, so the page must be built anew to use them.
    bool supply(const std::string& location, std::string_view bytes, bool ok);
    // Whether style sheets that were asked for are still to come.
    bool stylesPending() const { return pendingStyles_ > 0; }
    const std::string& caption() const { return caption_; }
    const std::string& base() const { return base_; }

    // litehtml::document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    enum class Kind { STYLE, PICTURE };
    // The absolute location of `reference` on this page: against `against`, or the page's base.
    std::string locate(const char* reference, const char* against) const;
    void want(const std::string& location, Kind kind);

    WebFonts fonts_;
    WebPictures pictures_;
    WebPainter painter_{pictures_};
    std::string page_;
    std::string base_;
    std::string caption_;
    int width_ = 0;
    int height_ = 0;
    std::map<std::string, Kind> asked_;
    std::vector<std::string> wanted_;
    std::map<std::string, std::string> styles_;
    // The sheets whose text went into this build: each goes in once, so sheets that import
    // themselves or each other end.
    std::set<std::string> expanded_;
    int pendingStyles_ = 0;
    int styleSheets_ = 0;
};

} // namespace rt
