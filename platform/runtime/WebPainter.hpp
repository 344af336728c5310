#pragma once

#include <litehtml/litehtml.h>

#include <vector>

typedef struct _cairo cairo_t;

namespace rt {

class WebPictures;

// Draws the boxes of a laid-out web page with cairo: backgrounds (colours and pictures, with
// their repeats and rounded corners), borders and list markers, each inside the clips that
// are in force.
class WebPainter {
public:
    explicit WebPainter(const WebPictures& pictures) : pictures_(pictures) {}

    void background(cairo_t* cr, const litehtml::background_paint& paint, const litehtml::tstring& location);
    void borders(cairo_t* cr, const litehtml::borders& borders, const litehtml::position& box);
    // A bullet or square; numbered markers are drawn as text by the caller.
    void marker(cairo_t* cr, const litehtml::list_marker& marker, const litehtml::tstring& pictureLocation);

    void pushClip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool clipX, bool clipY);
    void popClip();
    // Limits `cr` to the clips in force; the caller saves and restores around it.
    void applyClips(cairo_t* cr) const;

    static void setColour(cairo_t* cr, const litehtml::web_color& colour);

private:
    struct Clip {
        litehtml::position box;
        litehtml::border_radiuses radii;
    };
    void drawPicture(cairo_t* cr, const litehtml::background_paint& paint, const litehtml::tstring& location);

    const WebPictures& pictures_;
    std::vector<Clip> clips_;
};

} // namespace rt
