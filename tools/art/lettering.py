"""A lettering style: pixel glyphs with a banded fill, a lit top edge, a dark ring
and a drop extrusion, stamped onto a PixelCanvas."""

import numpy

from palette import INK
from pixel_canvas import grow
from pixel_font import text_mask


class Lettering:
    def __init__(self, fills, top_light=None, shadow=None, depth=0, cell=1,
                 tracking=1, space=3, ring=INK):
        self.fills = fills
        self.top_light = top_light
        self.shadow = shadow
        self.depth = depth
        self.cell = cell
        self.tracking = tracking
        self.space = space
        self.ring = ring

    def mask(self, text):
        return text_mask(text, self.cell, self.tracking, self.space)

    def size(self, text):
        """Width and height in art pixels, ring and extrusion included."""
        h, w = self.mask(text).shape
        return w + 2, h + 2 + self.depth

    def stamp(self, canvas, text, x, y):
        """Stamps text with the top-left of its ring at (x, y)."""
        glyphs = self.mask(text)
        h, w = glyphs.shape
        full = numpy.zeros((h + 2 + self.depth, w + 2), bool)
        body = full.copy()
        body[1:1 + h, 1:1 + w] = glyphs
        solid = body.copy()
        for d in range(1, self.depth + 1):
            solid[d:, :] |= body[:-d, :]
        canvas.paint_mask(grow(solid, diagonal=True) & ~solid, self.ring, x, y)
        if self.depth:
            canvas.paint_mask(solid & ~body, self.shadow, x, y)
        for index, colour in enumerate(self.fills):
            band = numpy.zeros_like(body)
            top = 1 + (h * index) // len(self.fills)
            bottom = 1 + (h * (index + 1)) // len(self.fills)
            band[top:bottom, :] = body[top:bottom, :]
            canvas.paint_mask(band, colour, x, y)
        if self.top_light:
            lit = body.copy()
            lit[1:, :] &= ~body[:-1, :]
            canvas.paint_mask(lit, self.top_light, x, y)
