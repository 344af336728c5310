#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace rt {

// What lays out and draws the pages of a StageWebView. The view fetches every byte a page
// needs; the engine names the style sheets and pictures it wants and is handed each as it
// arrives. Engines run no scripts. Main thread only.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    // A new page, from `location` (which its relative links and resources resolve against);
    // the previous page goes.
    virtual void open(std::string_view markup, const std::string& location) = 0;
    // The resources the page names that were not asked for yet, as absolute locations, each
    // once; asking empties the list.
    virtual std::vector<std::string> takeWanted() = 0;
    // A wanted resource arrived; one that could not be fetched comes with `ok` false and is
    // left out of the page.
    virtual void supply(const std::string& location, std::string_view bytes, bool ok) = 0;

    // Lays the page out for a viewport of this many pixels, if anything changed since the
    // last layout.
    virtual void layout(int width, int height) = 0;
    // The laid-out page's height in pixels.
    virtual int contentHeight() const = 0;
    // Draws the laid-out page scrolled down by `scrollY` pixels over the whole viewport, its
    // background first.
    virtual void draw(cairo_t* cr, int scrollY) = 0;

    // The absolute location of the link at a point of the laid-out page, or empty.
    virtual std::string linkAt(int x, int y) = 0;
    virtual std::string title() const = 0;
    // The text the page shows, its runs of blanks made single spaces.
    virtual std::string text() const = 0;
};

} // namespace rt
