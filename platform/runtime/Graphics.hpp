#pragma once

#include "runtime/Point.hpp"
#include "runtime/Rectangle.hpp"
#include "runtime/Runtime.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct _cairo;

namespace rt {

struct GradientStop {
    std::uint32_t colour;
    double alpha = 1;
    double ratio = 0;
};

// Where a gradient lies: a box in the shape's space, and the angle (radians, clockwise from
// the box's x axis) along which the colours change.
struct GradientBox {
    double width = 0;
    double height = 0;
    double rotation = 0;
    double tx = 0;
    double ty = 0;
};

// The vector drawing of a Shape: rectangles, rounded rectangles and circles, each filled with
// the fill in force when it was drawn and outlined with the line style in force (the outline
// is centred on the figure's edge), and straight lines in the line style. Colours are
// 0xRRGGBB, opacities 0 to 1.
class Graphics {
public:
    // `changed` runs after every change of the drawing (its owner's change mark).
    explicit Graphics(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

    void beginFill(std::uint32_t colour, double alpha = 1);
    // A linear gradient fill through `stops` (ratios from 0 to 1, in order), running across
    // `box` along its angle from one side to the other; before and after it the end colours
    // go on. Without a box, across each figure's own box from left to right.
    void beginGradientFill(std::vector<GradientStop> stops, std::optional<GradientBox> box = std::nullopt);
    // A radial gradient fill: from the focal point out to the ellipse that `box` holds (turned
    // by its angle), beyond which the last colour goes on. The focal point lies on the box's
    // turned x axis, `focalPointRatio` (-1 to 1) of the way from the centre to the edge.
    void beginRadialGradientFill(std::vector<GradientStop> stops, std::optional<GradientBox> box = std::nullopt,
                                 double focalPointRatio = 0);
    void endFill();
    // A thickness that is not above 0 (the default) draws no outlines.
    void lineStyle(double thickness = 0, std::uint32_t colour = 0, double alpha = 1);

    void drawRect(double x, double y, double width, double height);
    // The corners are quarters of an ellipse ellipseWidth by ellipseHeight (ellipseWidth when
    // not given), no larger than the rectangle allows.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);
    void drawCircle(double x, double y, double radius);
    // A straight segment in the line style in force, with butt ends; nothing without one.
    void drawLine(double x1, double y1, double x2, double y2);
    // Removes every figure and resets the fill and the line style.
    void clear();

    // What the figures cover, outlines included; empty when nothing is drawn.
    Rectangle bounds() const;
    // Whether a local point lies on a fill or on an outline.
    bool hits(Point local) const;
    // Changes whenever the drawing does.
    std::uint64_t revision() const { return revision_; }

    // The drawing rasterised at `scaleX` by `scaleY` pixels per unit, and the local area the
    // picture covers (the bounds rounded out to whole pixels). Straight (not premultiplied) ARGB.
    struct Raster {
        SurfacePtr picture;
        Rectangle area;
    };
    Raster rasterize(double scaleX, double scaleY) const;

private:
    struct Gradient {
        std::vector<GradientStop> stops;
        std::optional<GradientBox> box;
        bool radial = false;
        double focalPointRatio = 0;
    };
    struct Paint {
        std::uint32_t colour;
        double alpha;
        // Shared by the figures drawn with one gradient fill.
        std::shared_ptr<const Gradient> gradient;
    };
    struct Figure {
        Rectangle box;
        double radiusX;
        double radiusY;
        std::optional<Paint> fill;
        std::optional<Paint> line;
        double thickness;
        // A straight line from the box's top left to its bottom right (of a box whose width or
        // height may be negative) instead of a closed figure.
        bool segment = false;
    };
    void add(Rectangle box, double radiusX, double radiusY);
    void beginGradient(Gradient gradient);
    static void fillWith(_cairo* cr, const Paint& fill, const Rectangle& figureBox);
    void bump();

    std::vector<Figure> figures_;
    std::optional<Paint> fill_;
    std::optional<Paint> line_;
    double thickness_ = 0;
    std::uint64_t revision_ = 0;
    std::function<void()> changed_;
};

} // namespace rt
