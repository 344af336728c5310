"""A small picture drawn in art pixels: hard-edged cairo shapes plus pixel-level touches."""

import cairo
import numpy

# Each art pixel becomes a 2 by 2 block on the sheets, which gives the chunky look.
ART_SCALE = 2


class PixelCanvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_antialias(cairo.ANTIALIAS_NONE)

    def pixels(self):
        """BGRA view (premultiplied) of the surface; call done() after writing to it."""
        self.surface.flush()
        data = self.surface.get_data()
        stride = self.surface.get_stride()
        view = numpy.ndarray((self.height, stride // 4, 4), numpy.uint8, data)
        return view[:, :self.width]

    def done(self):
        self.surface.mark_dirty()

    def opaque_mask(self):
        return self.pixels()[:, :, 3] > 0

    def set_colour(self, rgb):
        self.ctx.set_source_rgb(*rgb)

    def rect(self, x, y, w, h, rgb):
        self.set_colour(rgb)
        self.ctx.rectangle(x, y, w, h)
        self.ctx.fill()

    def ellipse(self, cx, cy, rx, ry, rgb):
        self.ctx.save()
        self.ctx.translate(cx, cy)
        self.ctx.scale(rx, ry)
        self.ctx.arc(0, 0, 1, 0, 6.283185307179586)
        self.ctx.restore()
        self.set_colour(rgb)
        self.ctx.fill()

    def polygon(self, points, rgb):
        self.ctx.move_to(*points[0])
        for point in points[1:]:
            self.ctx.line_to(*point)
        self.ctx.close_path()
        self.set_colour(rgb)
        self.ctx.fill()

    def rounded_rect(self, x, y, w, h, r, rgb):
        ctx = self.ctx
        ctx.new_sub_path()
        ctx.arc(x + w - r, y + r, r, -1.5707963, 0)
        ctx.arc(x + w - r, y + h - r, r, 0, 1.5707963)
        ctx.arc(x + r, y + h - r, r, 1.5707963, 3.1415926)
        ctx.arc(x + r, y + r, r, 3.1415926, 4.7123889)
        ctx.close_path()
        self.set_colour(rgb)
        ctx.fill()

    def plot(self, x, y, rgb):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rect(x, y, 1, 1, rgb)

    def paint_mask(self, mask, rgb, dx=0, dy=0):
        """Paints every true cell of a boolean mask, its top-left at (dx, dy)."""
        px = self.pixels()
        h, w = mask.shape
        x0, y0 = max(dx, 0), max(dy, 0)
        x1, y1 = min(dx + w, self.width), min(dy + h, self.height)
        if x1 <= x0 or y1 <= y0:
            return
        sub = mask[y0 - dy:y1 - dy, x0 - dx:x1 - dx]
        region = px[y0:y1, x0:x1]
        region[sub] = bgra(rgb)
        self.done()

    def outline(self, rgb, diagonal=False):
        """Rings the silhouette with one pixel of rgb; a picture that runs off the
        canvas edge stays open there, as a trunk going into the ground should."""
        mask = self.opaque_mask()
        self.paint_mask(grow(mask, diagonal) & ~mask, rgb)

    def clip_to(self, mask):
        """Clears every pixel outside mask."""
        px = self.pixels()
        px[~mask] = 0
        self.done()

    def blit(self, other, x, y):
        self.ctx.set_source_surface(other.surface, x, y)
        self.ctx.paint()

    def upscaled(self, factor=ART_SCALE):
        big = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width * factor, self.height * factor)
        ctx = cairo.Context(big)
        ctx.scale(factor, factor)
        pattern = cairo.SurfacePattern(self.surface)
        pattern.set_filter(cairo.FILTER_NEAREST)
        ctx.set_source(pattern)
        ctx.paint()
        return big


def bgra(rgb, alpha=255):
    r, g, b = (int(round(c * 255)) for c in rgb)
    return numpy.array([b, g, r, alpha], numpy.uint8)


def grow(mask, diagonal=False):
    """The mask widened by one pixel in the four (or eight) directions."""
    out = mask.copy()
    out[1:, :] |= mask[:-1, :]
    out[:-1, :] |= mask[1:, :]
    out[:, 1:] |= mask[:, :-1]
    out[:, :-1] |= mask[:, 1:]
    if diagonal:
        out[1:, 1:] |= mask[:-1, :-1]
        out[1:, :-1] |= mask[:-1, 1:]
        out[:-1, 1:] |= mask[1:, :-1]
        out[:-1, :-1] |= mask[1:, 1:]
    return out
