"""The stamina gauge: a bolt and four cells; level n has n cells gone dark, right first."""

import icons
import palette as P
from pixel_canvas import PixelCanvas

GAUGE_SIZE = (35, 12)
LEVELS = 5
CELLS = 4


def draw_gauge(level):
    w, h = GAUGE_SIZE
    canvas = PixelCanvas(w, h)
    canvas.rounded_rect(0, 0, w, h, 4, P.INK)
    canvas.rounded_rect(1, 1, w - 2, h - 2, 3, P.SLOT)
    canvas.rect(3, 1, w - 6, 1, P.SLOT_DARK)
    lit = CELLS - level
    bolt = icons.mask(icons.BOLT)
    bolt_colour = P.GOLD if lit else P.SLOT_DARK
    canvas.paint_mask(bolt, bolt_colour, 3, 2)
    if lit:
        canvas.paint_mask(bolt[:3], P.GOLD_LIGHT, 3, 2)
    for cell in range(CELLS):
        x = 10 + cell * 6
        if cell < lit:
            light, base = P.GAUGE_LEVEL_COLOURS[level]
            canvas.rect(x, 3, 5, 6, base)
            canvas.rect(x, 3, 5, 1, light)
            canvas.plot(x, 4, light)
        else:
            canvas.rect(x, 3, 5, 6, P.SLOT_SHADE)
            canvas.rect(x, 8, 5, 1, P.SLOT_DARK)
    return canvas


def all_frames():
    return [(f"fatigue_{level}_00", draw_gauge(level)) for level in range(LEVELS)]
