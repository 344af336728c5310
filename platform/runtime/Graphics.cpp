#include "runtime/Graphics.hpp"

#include "runtime/PremultipliedAlpha.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

// Larger pictures than this are a mistake somewhere (a runaway scale), not a drawing.
constexpr int MAX_RASTER_SIDE = 8192;

// A negative extent is turned round: x 10 with width -4 becomes x 6 with width 4.
Rectangle normalised(double x, double y, double width, double height) {
    if (width < 0) x += width, width = -width;
    if (height < 0) y += height, height = -height;
    return {x, y, width, height};
}

// Whether `p` lies inside the figure grown outward by `grow` (inward when negative). Sharp
// corners stay sharp, as a mitred outline's are.
bool insideFigure(const Rectangle& box, double radiusX, double radiusY, Point p, double grow) {
    // A 100 by 50 box with radius 10, grown by 2, is tested as 104 by 54 with radius 12.
    const Rectangle b{box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow};
    if (b.isEmpty() || !b.contains(p.x, p.y)) return false;
    const double rx = radiusX > 0 ? std::min(std::max(0.0, radiusX + grow), b.width / 2) : 0;
    const double ry = radiusY > 0 ? std::min(std::max(0.0, radiusY + grow), b.height / 2) : 0;
    if (rx <= 0 || ry <= 0) return true;
    // Clamping to the rectangle of the corner centres makes the distance 0 along the straight
    // sides, so only points in a corner are measured against its ellipse.
    const double dx = (p.x - std::clamp(p.x, b.left() + rx, b.right() - rx)) / rx;
    const double dy = (p.y - std::clamp(p.y, b.top() + ry, b.bottom() - ry)) / ry;
    return dx * dx + dy * dy <= 1;
}

// Whether `p` lies within `half` of the segment from the box's top left to its bottom right,
// between its two butt ends.
bool onSegment(const Rectangle& box, Point p, double half) {
    const double length = std::hypot(box.width, box.height);
    if (length <= 0) return false;
    // Dot and cross products with the segment's direction. For a box 3 by 4 the length is 5, and
    // its far corner gives along 5 and across 0. Negative extents work as well, since the signs
    // carry the direction.
    const double along = ((p.x - box.x) * box.width + (p.y - box.y) * box.height) / length;
    const double across = ((p.y - box.y) * box.width - (p.x - box.x) * box.height) / length;
    return along >= 0 && along <= length && std::abs(across) <= half;
}

void setSource(cairo_t* cr, std::uint32_t colour, double alpha) {
    cairo_set_source_rgba(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

// Draws an arc of the unit circle stretched to the radii. The scale is undone before any stroke,
// so the outline keeps an even width. Neither radius may be 0, as Cairo cannot invert such a
// scale; tracePath() sees to that.
void ellipseCorner(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

void tracePath(cairo_t* cr, const Rectangle& b, double radiusX, double radiusY) {
    const double rx = std::min(radiusX, b.width / 2);
    const double ry = std::min(radiusY, b.height / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    // Without it Cairo would join the first arc to an earlier current point. The straight sides
    // need no calls, because each arc is linked to the end of the one before.
    cairo_new_sub_path(cr);
    ellipseCorner(cr, b.right() - rx, b.top() + ry, rx, ry, -quarter, 0);
    ellipseCorner(cr, b.right() - rx, b.bottom() - ry, rx, ry, 0, quarter);
    ellipseCorner(cr, b.left() + rx, b.bottom() - ry, rx, ry, quarter, 2 * quarter);
    ellipseCorner(cr, b.left() + rx, b.top() + ry, rx, ry, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

// Not zero for a translucent pixel; opaque and empty ones read the same premultiplied or
// straight (cairo leaves empty ones all zero).
std::uint32_t translucent(std::uint32_t p) { return ((p >> 24) + 1) & 0xFE; }

void toStraight(std::uint32_t& p) {
    if (translucent(p)) p = PremultipliedAlpha::straight(p);
}

// Cairo keeps premultiplied pixels; SDL blends straight ones. Most of a drawing is opaque or
// empty, so it is looked at four pixels at a time, without a branch for each.
void unpremultiply(SDL_Surface* picture) {
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(picture->pixels) + y * picture->pitch);
        int x = 0;
        for (; x + 4 <= picture->w; x += 4) {
            if (!(translucent(row[x]) | translucent(row[x + 1]) | translucent(row[x + 2]) | translucent(row[x + 3])))
                continue;
            for (int i = 0; i < 4; ++i) toStraight(row[x + i]);
        }
        for (; x < picture->w; ++x) toStraight(row[x]);
    }
}

} // namespace

void Graphics::beginFill(std::uint32_t colour, double alpha) { fill_ = Paint{colour, alpha, nullptr}; }

void Graphics::beginGradientFill(std::vector<GradientStop> stops, std::optional<GradientBox> box) {
    beginGradient(Gradient{std::move(stops), box});
}

void Graphics::beginRadialGradientFill(std::vector<GradientStop> stops, std::optional<GradientBox> box,
                                       double focalPointRatio) {
    // The clamp keeps the focal point within the unit circle that fillWith() draws in.
    beginGradient(Gradient{std::move(stops), box, true, std::clamp(focalPointRatio, -1.0, 1.0)});
}

void Graphics::beginGradient(Gradient gradient) {
    // No stops means no fill, so fillWith() can rely on there being a last stop.
    if (gradient.stops.empty()) {
        fill_.reset();
        return;
    }
    // Copied out before the move below empties the stops.
    const GradientStop first = gradient.stops.front();
    fill_ = Paint{first.colour, first.alpha, std::make_shared<const Gradient>(std::move(gradient))};
}

void Graphics::fillWith(cairo_t* cr, const Paint& fill, const Rectangle& figureBox) {
    if (!fill.gradient) {
        setSource(cr, fill.colour, fill.alpha);
        return;
    }
    const Gradient& gradient = *fill.gradient;
    // Without a box of its own the gradient follows each figure's box, so one fill can look
    // different on figures of different sizes.
    const GradientBox box = gradient.box.value_or(GradientBox{figureBox.width, figureBox.height, 0, figureBox.x,
                                                              figureBox.y});
    const double cs = std::cos(box.rotation), sn = std::sin(box.rotation);
    const double cx = box.tx + box.width / 2, cy = box.ty + box.height / 2;
    cairo_pattern_t* pattern = nullptr;
    if (!gradient.radial) {
        // From side to side of the box along the angle: half the box's extent in that direction.
        const double half = std::abs(box.width / 2 * cs) + std::abs(box.height / 2 * sn);
        // A 100 by 50 box at angle 0 has half 50, so the line runs between its left and right
        // sides; at a quarter turn half is 25, from top to bottom.
        pattern = cairo_pattern_create_linear(cx - cs * half, cy - sn * half, cx + cs * half, cy + sn * half);
    } else if (box.width != 0 && box.height != 0) {
        // Drawn in the unit circle, which the pattern's matrix stretches over the box's ellipse.
        pattern = cairo_pattern_create_radial(gradient.focalPointRatio, 0, 0, 0, 0, 1);
        cairo_matrix_t toCircle;
        cairo_matrix_init_translate(&toCircle, cx, cy);
        cairo_matrix_rotate(&toCircle, box.rotation);
        cairo_matrix_scale(&toCircle, box.width / 2, box.height / 2);
        // Cairo wants the matrix from user space to pattern space, while the steps above build the
        // way from circle to box. The zero-size check before makes it invertible.
        cairo_matrix_invert(&toCircle);
        cairo_pattern_set_matrix(pattern, &toCircle);
    } else {
        // An ellipse of no size: everything lies beyond it.
        const GradientStop& last = gradient.stops.back();
        setSource(cr, last.colour, last.alpha);
        return;
    }
    for (const GradientStop& stop : gradient.stops) {
        const std::uint32_t c = stop.colour;
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.ratio, 0.0, 1.0), ((c >> 16) & 255) / 255.0,
                                          ((c >> 8) & 255) / 255.0, (c & 255) / 255.0, std::clamp(stop.alpha, 0.0, 1.0));
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so only this function's is given up.
    cairo_pattern_destroy(pattern);
}

void Graphics::endFill() { fill_.reset(); }

void Graphics::lineStyle(double thickness, std::uint32_t colour, double alpha) {
    // Keeps line_ set only together with a thickness above 0, which drawLine(), bounds() and
    // hits() build on.
    if (thickness > 0) {
        line_ = Paint{colour, alpha, nullptr};
        thickness_ = thickness;
    } else {
        line_.reset();
        thickness_ = 0;
    }
}

void Graphics::add(Rectangle box, double radiusX, double radiusY) {
    // A figure with neither fill nor outline would be invisible, so it is not recorded and the
    // revision stays.
    if (!fill_ && !line_) return;
    figures_.push_back(Figure{box, radiusX, radiusY, fill_, line_, thickness_});
    bump();
}

void Graphics::bump() {
    ++revision_;
    // Runs after the revision is raised, so the callback already sees the new number.
    if (changed_) changed_();
}

void Graphics::drawRect(double x, double y, double width, double height) { add(normalised(x, y, width, height), 0, 0); }

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight) {
    // The arguments are full diameters: an ellipseWidth of 20 gives a radius of 10.
    add(normalised(x, y, width, height), std::abs(ellipseWidth) / 2,
        std::abs(ellipseHeight.value_or(ellipseWidth)) / 2);
}

void Graphics::drawCircle(double x, double y, double radius) {
    const double r = std::abs(radius);
    add({x - r, y - r, 2 * r, 2 * r}, r, r);
}

void Graphics::drawLine(double x1, double y1, double x2, double y2) {
    if (!line_) return;
    // The box is not normalised: for a line from (0, 10) to (10, 0) that would give the other
    // diagonal. The fill is left out, as a segment has no inside.
    figures_.push_back(Figure{{x1, y1, x2 - x1, y2 - y1}, 0, 0, std::nullopt, line_, thickness_, true});
    bump();
}

void Graphics::clear() {
    const bool hadFigures = !figures_.empty();
    figures_.clear();
    fill_.reset();
    line_.reset();
    thickness_ = 0;
    // Resetting the styles alone changes nothing already drawn, so it is not announced.
    if (hadFigures) bump();
}

Rectangle Graphics::bounds() const {
    Rectangle all;
    for (const Figure& f : figures_) {
        // Half the outline lies outside the edge: a 10 by 10 box with thickness 4 covers 14 by 14,
        // starting 2 further left and up.
        const double half = f.line ? f.thickness / 2 : 0;
        const Rectangle box = f.segment ? normalised(f.box.x, f.box.y, f.box.width, f.box.height) : f.box;
        all = all.united({box.x - half, box.y - half, box.width + 2 * half, box.height + 2 * half});
    }
    return all;
}

bool Graphics::hits(Point local) const {
    return std::any_of(figures_.begin(), figures_.end(), [local](const Figure& f) {
        const double half = f.line ? f.thickness / 2 : 0;
        if (f.segment) return onSegment(f.box, local, half);
        if (!insideFigure(f.box, f.radiusX, f.radiusY, local, half)) return false;
        // Without a fill only the band of the outline counts: inside the figure grown by half the
        // thickness, but not inside the one shrunk by it.
        return f.fill || !insideFigure(f.box, f.radiusX, f.radiusY, local, -half);
    });
}

Graphics::Raster Graphics::rasterize(double scaleX, double scaleY) const {
    const Rectangle b = bounds();
    if (b.isEmpty() || !(scaleX > 0) || !(scaleY > 0)) return {};
    const double left = std::floor(b.left() * scaleX);
    const double top = std::floor(b.top() * scaleY);
    const double width = std::ceil(b.right() * scaleX) - left;
    const double height = std::ceil(b.bottom() * scaleY) - top;
    if (width > MAX_RASTER_SIDE || height > MAX_RASTER_SIDE) {
        trace("a native shape of ", width, " by ", height, " pixels is too large to draw");
        return {};
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Cairo draws straight into the picture's own (zeroed) pixels, which have its layout.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return {};
    cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(picture->pixels),
                                                                 CAIRO_FORMAT_ARGB32, w, h, picture->pitch);
    cairo_t* cr = cairo_create(image);
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, scaleX, scaleY);
    for (const Figure& f : figures_) {
        if (f.segment) {
            cairo_move_to(cr, f.box.x, f.box.y);
            cairo_line_to(cr, f.box.x + f.box.width, f.box.y + f.box.height);
        } else {
            tracePath(cr, f.box, f.radiusX, f.radiusY);
        }
        if (f.fill) {
            fillWith(cr, *f.fill, f.box);
            cairo_fill_preserve(cr);
        }
        if (f.line) {
            setSource(cr, f.line->colour, f.line->alpha);
            cairo_set_line_width(cr, f.thickness);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(image);
    const bool drawn = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    if (!drawn) return {};
    unpremultiply(picture.get());
    return {std::move(picture), {left / scaleX, top / scaleY, width / scaleX, height / scaleY}};
}

} // namespace rt
