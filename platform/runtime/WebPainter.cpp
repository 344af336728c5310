/*
 * Turns litehtml's boxes into cairo paths and fills. background(), borders() and marker() each
 * save the context, apply the clip stack, draw and restore, so that neither clips nor colours
 * reach the next call. pushClip() and popClip() change only the stack; it takes effect when a
 * drawing method, or a caller of applyClips(), puts it on a context. roundedBox() gives the
 * outline for clips, backgrounds and curved borders alike.
 */
#include "runtime/WebPainter.hpp"

#include "runtime/WebPictures.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// A box with elliptic corners, each radius cut to half the box.
void roundedBox(cairo_t* cr, const litehtml::position& box, const litehtml::border_radiuses& r) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    // (cx, cy) is the box's own corner and `from` the angle where its arc starts, in units of pi.
    // With y pointing down, cairo's angles grow clockwise, so the corners must be visited
    // clockwise too.
    const auto corner = [&](double cx, double cy, double rx, double ry, double from) {
        rx = std::clamp(rx, 0.0, w / 2), ry = std::clamp(ry, 0.0, h / 2);
        // A corner with one radius at zero is square. Leaving here also keeps a zero out of
        // cairo_scale, which would put the context into an error state.
        if (rx <= 0 || ry <= 0) {
            cairo_line_to(cr, cx, cy);
            return;
        }
        // The arc's centre lies inwards from the corner: 0 and 1.5 are the right-hand corners, 0
        // and 0.5 the bottom ones. A right edge at 100 with a radius of 10 puts the centre at 90.
        const double ox = from == 0 || from == 1.5 ? cx - rx : cx + rx;
        const double oy = from == 0 || from == 0.5 ? cy - ry : cy + ry;
        cairo_save(cr);
        cairo_translate(cr, ox, oy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from * M_PI, (from + 0.5) * M_PI);
        // The path keeps the ellipse after the restore; only the scaling is undone, so later
        // points are in page units again.
        cairo_restore(cr);
    };
    // Starts apart from any path already there; otherwise a line would join the two outlines of a
    // border's ring.
    cairo_new_sub_path(cr);
    corner(x + w, y, r.top_right_x, r.top_right_y, 1.5);
    corner(x + w, y + h, r.bottom_right_x, r.bottom_right_y, 0);
    corner(x, y + h, r.bottom_left_x, r.bottom_left_y, 0.5);
    corner(x, y, r.top_left_x, r.top_left_y, 1);
    cairo_close_path(cr);
}

bool sameColour(const litehtml::web_color& a, const litehtml::web_color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

bool drawn(const litehtml::border& side) {
    return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden;
}

} // namespace

void WebPainter::setColour(cairo_t* cr, const litehtml::web_color& c) {
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

void WebPainter::pushClip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool clipX,
                          bool clipY) {
    // An axis that does not clip reaches as far as a page can.
    constexpr int FAR = 1 << 24;
    litehtml::position area = box;
    // The open axis runs from -16777216 to 16777216, and the rounded corners move out there with
    // it.
    if (!clipX) area.x = -FAR, area.width = 2 * FAR;
    if (!clipY) area.y = -FAR, area.height = 2 * FAR;
    clips_.push_back({area, radii});
}

void WebPainter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Each clip narrows what the earlier ones left, so nested clips intersect. cairo can widen the
// region again only by a restore, hence the save around every use.
void WebPainter::applyClips(cairo_t* cr) const {
    for (const Clip& clip : clips_) {
        roundedBox(cr, clip.box, clip.radii);
        cairo_clip(cr);
    }
}

void WebPainter::background(cairo_t* cr, const litehtml::background_paint& paint, const litehtml::tstring& location) {
    cairo_save(cr);
    applyClips(cr);
    // The box's own outline joins the clips, so the colour and the picture over it are both cut to
    // the rounded corners.
    roundedBox(cr, paint.clip_box, paint.border_radius);
    cairo_clip(cr);
    if (paint.color.alpha > 0) {
        setColour(cr, paint.color);
        cairo_paint(cr);
    }
    if (!location.empty()) drawPicture(cr, paint, location);
    cairo_restore(cr);
}

void WebPainter::drawPicture(cairo_t* cr, const litehtml::background_paint& paint, const litehtml::tstring& location) {
    cairo_surface_t* picture = pictures_.find(location);
    // A location with no picture draws nothing, and a size of zero must not reach the divisions
    // below.
    if (!picture || paint.image_size.width <= 0 || paint.image_size.height <= 0) return;
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
    cairo_matrix_t placed;
    // A pattern's matrix leads from the page to the picture, the reverse of placing it: the
    // position is taken off first, then the size scaled. For a picture 200 wide shown 100 wide at
    // x 30, page x 80 gives (80 - 30) * 2 = 100, its middle.
    cairo_matrix_init_scale(&placed, w / paint.image_size.width, h / paint.image_size.height);
    cairo_matrix_translate(&placed, -paint.position_x, -paint.position_y);
    cairo_pattern_set_matrix(pattern, &placed);
    const litehtml::position& box = paint.clip_box;
    double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
    // An axis without repeat is cut to one copy: in a box from 0 to 300, a picture 100 wide at 30
    // fills 30 to 130. A repeating axis keeps the whole box.
    if (paint.repeat == litehtml::background_repeat_no_repeat || paint.repeat == litehtml::background_repeat_repeat_y) {
        left = std::max(left, double(paint.position_x));
        right = std::min(right, double(paint.position_x + paint.image_size.width));
    }
    if (paint.repeat == litehtml::background_repeat_no_repeat || paint.repeat == litehtml::background_repeat_repeat_x) {
        top = std::max(top, double(paint.position_y));
        bottom = std::min(bottom, double(paint.position_y + paint.image_size.height));
    }
    // The pattern repeats both ways in every case; the rectangle alone decides how many copies
    // show.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, pattern);
    if (right > left && bottom > top) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        cairo_fill(cr);
    }
    // Drops this method's reference; the context holds its own for as long as the pattern is its
    // source.
    cairo_pattern_destroy(pattern);
}

void WebPainter::borders(cairo_t* cr, const litehtml::borders& b, const litehtml::position& box) {
    if (!drawn(b.left) && !drawn(b.top) && !drawn(b.right) && !drawn(b.bottom)) return;
    cairo_save(cr);
    applyClips(cr);
    const double x = box.x, y = box.y, r = box.right(), bt = box.bottom();
    const double l = b.left.width, t = b.top.width, rw = b.right.width, bw = b.bottom.width;
    const litehtml::border_radiuses& radii = b.radius;
    const bool rounded = radii.top_left_x || radii.top_right_x || radii.bottom_left_x || radii.bottom_right_x;
    // The curved ring is one fill in one colour, so it needs four drawn sides of equal width and
    // colour. Other borders are drawn side by side with straight edges.
    const bool uniform = l == t && t == rw && rw == bw && sameColour(b.left.color, b.top.color) &&
                         sameColour(b.top.color, b.right.color) && sameColour(b.right.color, b.bottom.color) && drawn(b.left) &&
                         drawn(b.top) && drawn(b.right) && drawn(b.bottom);
    if (rounded && uniform) {
        // The ring between the outer edge and the same edge drawn in by the border's width.
        roundedBox(cr, box, radii);
        // A box 100 wide with a border of 4 leaves an inner box of 92, and a radius of 10 becomes
        // 6, which keeps the band even round the corners. Borders wider than the box stop at zero.
        litehtml::position inner(box.x + l, box.y + l, std::max(0, box.width - 2 * int(l)),
                                 std::max(0, box.height - 2 * int(l)));
        litehtml::border_radiuses innerRadii = radii;
        for (int* v : {&innerRadii.top_left_x, &innerRadii.top_left_y, &innerRadii.top_right_x, &innerRadii.top_right_y,
                       &innerRadii.bottom_left_x, &innerRadii.bottom_left_y, &innerRadii.bottom_right_x,
                       &innerRadii.bottom_right_y}) {
            *v = std::max(0, *v - int(l));
        }
        roundedBox(cr, inner, innerRadii);
        // Both outlines run the same way round, so the default winding rule would fill the middle
        // as well; even-odd leaves it open.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColour(cr, b.left.color);
        cairo_fill(cr);
    } else {
        // Each side a trapezoid, mitred into its neighbours.
        const auto side = [cr](const litehtml::border& s, std::initializer_list<std::pair<double, double>> corners) {
            if (!drawn(s)) return;
            bool first = true;
            for (const auto& [px, py] : corners) {
                if (first) cairo_move_to(cr, px, py), first = false;
                else cairo_line_to(cr, px, py);
            }
            cairo_close_path(cr);
            setColour(cr, s.color);
            cairo_fill(cr);
        };
        // The inner corners are drawn in by the neighbours' widths: for a top of 2 between sides
        // of 4, on a box from 0 to 100, they are (96, 2) and (4, 2). A neighbour of width 0 leaves
        // that end square.
        side(b.top, {{x, y}, {r, y}, {r - rw, y + t}, {x + l, y + t}});
        side(b.bottom, {{x, bt}, {r, bt}, {r - rw, bt - bw}, {x + l, bt - bw}});
        side(b.left, {{x, y}, {x + l, y + t}, {x + l, bt - bw}, {x, bt}});
        side(b.right, {{r, y}, {r - rw, y + t}, {r - rw, bt - bw}, {r, bt}});
    }
    cairo_restore(cr);
}

void WebPainter::marker(cairo_t* cr, const litehtml::list_marker& marker, const litehtml::tstring& pictureLocation) {
    cairo_save(cr);
    applyClips(cr);
    const litehtml::position& p = marker.pos;
    // A picture that is not in the store falls back to the drawn shape, as an empty location does.
    if (cairo_surface_t* picture = pictureLocation.empty() ? nullptr : pictures_.find(pictureLocation)) {
        cairo_set_source_surface(cr, picture, p.x, p.y);
        cairo_paint(cr);
    } else {
        setColour(cr, marker.color);
        switch (marker.marker_type) {
        case litehtml::list_style_type_circle:
            // Half a pixel off the radius keeps the line of width 1 inside the box: a marker 8
            // wide gets a radius of 3.5, and its stroke ends at 4.
            cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, std::max(0.5, p.width / 2.0 - 0.5), 0, 2 * M_PI);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        case litehtml::list_style_type_square:
            cairo_rectangle(cr, p.x, p.y, p.width, p.height);
            cairo_fill(cr);
            break;
        // Every type other than circle and square ends up as a filled disc.
        default:
            cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, p.width / 2.0, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        }
    }
    cairo_restore(cr);
}

} // namespace rt
