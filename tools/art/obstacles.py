"""The obstacles: two trees, a bush, a hedge, a pipe, a crate and a stack of crates.
Each fills its canvas to the sides and top, since the game collides with the whole
rectangle, and runs off the bottom edge into the ground."""

import numpy

import palette as P
from foliage import draw_puffs
from pixel_canvas import PixelCanvas


def draw_trunk(canvas, x, top, width):
    h = canvas.height
    canvas.polygon([(x, top), (x + width, top), (x + width + 2, h), (x - 2, h)], P.TRUNK)
    canvas.rect(x + width - 2, top, 2, h - top, P.TRUNK_DARK)
    canvas.rect(x + 1, top + 3, 1, h - top - 5, P.WOOD_LIGHT)


def draw_round_tree(w, h):
    canvas = PixelCanvas(w, h)
    draw_trunk(canvas, w // 2 - 4, 30, 8)
    puffs = [(11, 27, 10), (32, 27, 10), (21.5, 21, 15), (14, 13, 10), (29, 13, 10), (21.5, 10, 9.5)]
    draw_puffs(canvas, puffs, seed=4)
    canvas.outline(P.INK)
    return canvas


def draw_apple_tree(w, h):
    canvas = PixelCanvas(w, h)
    draw_trunk(canvas, w // 2 - 3, 32, 7)
    canvas.rect(w // 2 + 3, 36, 6, 2, P.TRUNK)
    puffs = [(10, 30, 9), (33, 30, 9), (21.5, 28, 11), (10.5, 17, 9.5), (32.5, 17, 9.5),
             (21.5, 14, 12.5), (21.5, 9.5, 8.5)]
    draw_puffs(canvas, puffs, light=P.LEAF_LIGHT, base=P.LEAF, dark=P.LEAF_DARK, seed=9)
    for ax, ay in [(8, 24), (17, 31), (29, 22), (35, 31), (14, 13), (26, 10), (24, 33)]:
        canvas.rect(ax, ay, 3, 3, P.APPLE)
        canvas.plot(ax, ay, P.APPLE_LIGHT)
        canvas.plot(ax + 1, ay - 1, P.LEAF_DEEP)
    canvas.outline(P.INK)
    return canvas


def draw_bush(w, h):
    canvas = PixelCanvas(w, h)
    puffs = [(8.5, 15, 7.5), (19, 10.5, 9.5), (31, 11.5, 9), (38.5, 16, 6.5), (22, 17, 8)]
    canvas.rect(2, 16, w - 4, h - 16, P.LEAF_DARK)
    draw_puffs(canvas, puffs, seed=5)
    canvas.rect(2, h - 3, w - 4, 3, P.LEAF_DEEP)
    for fx, fy, colour in [(7, 11, P.BLOSSOM), (16, 6, P.BUTTERCUP), (27, 9, P.BLOSSOM),
                           (35, 13, P.BUTTERCUP), (22, 15, P.BLOSSOM), (12, 17, P.BUTTERCUP)]:
        draw_flower(canvas, fx, fy, colour)
    canvas.outline(P.INK)
    return canvas


def draw_hedge(w, h):
    """A long trimmed hedge: a flat-topped block of leaf puffs, darker toward its foot."""
    canvas = PixelCanvas(w, h)
    top_row = [(6 + i * 8.1, 8, 6.5) for i in range(8)]
    low_row = [(2 + i * 8.1, 17, 7.5) for i in range(9)]
    draw_puffs(canvas, low_row, light=P.LEAF, base=P.LEAF_DARK, dark=P.LEAF_DEEP,
               deep=P.LEAF_DEEP, seed=12)
    canvas.rect(1, 1, w - 2, 5, P.LEAF)
    draw_puffs(canvas, top_row, seed=6)
    canvas.rect(3, 1, w - 6, 1, P.LEAF_LIGHT)
    clip = numpy.zeros((h, w), bool)
    clip[1:, 1:w - 1] = True
    for x, y in ((1, 1), (2, 1), (1, 2)):
        clip[y, x] = clip[y, w - 1 - x] = False
    canvas.clip_to(clip)
    canvas.rect(1, h - 3, w - 2, 3, P.LEAF_DEEP)
    for fx, fy, colour in [(9, 5, P.BUTTERCUP), (24, 7, P.BLOSSOM), (40, 4, P.BUTTERCUP),
                           (55, 6, P.BLOSSOM), (63, 11, P.BUTTERCUP), (16, 14, P.BLOSSOM),
                           (47, 15, P.BUTTERCUP), (32, 13, P.BUTTERCUP)]:
        draw_flower(canvas, fx, fy, colour)
    canvas.outline(P.INK)
    return canvas


def draw_flower(canvas, x, y, colour):
    for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
        canvas.plot(x + dx, y + dy, colour)
    canvas.plot(x, y, P.WHITE if colour == P.BLOSSOM else P.GOLD_DEEP)


def draw_pipe(w, h):
    canvas = PixelCanvas(w, h)
    lip = 12
    inset = 3
    shade_columns(canvas, inset, lip, w - 2 * inset, h - lip)
    canvas.rect(inset, lip, w - 2 * inset, 2, P.PIPE_DEEP)
    shade_columns(canvas, 1, 1, w - 2, lip - 1)
    canvas.rect(1, lip - 1, w - 2, 1, P.PIPE_DARK)
    canvas.rect(1, 1, w - 2, 1, P.PIPE_LIGHT)
    canvas.outline(P.INK)
    canvas.rect(0, lip, w, 1, P.INK)
    canvas.rect(inset - 1, lip, 1, h - lip, P.INK)
    canvas.rect(w - inset, lip, 1, h - lip, P.INK)
    canvas.clip_to(inside_pipe(w, h, lip, inset))
    return canvas


def inside_pipe(w, h, lip, inset):
    mask = numpy.zeros((h, w), bool)
    mask[:lip + 1, :] = True
    mask[lip:, inset - 1:w - inset + 1] = True
    return mask


def shade_columns(canvas, x, y, w, h):
    """A pipe section: lit stripe on the left, shadow on the right."""
    canvas.rect(x, y, w, h, P.PIPE)
    canvas.rect(x + 2, y, 2, h, P.PIPE_LIGHT)
    canvas.rect(x + 5, y, 1, h, P.PIPE_LIGHT)
    canvas.rect(x + w - 5, y, 3, h, P.PIPE_DARK)
    canvas.rect(x + w - 2, y, 2, h, P.PIPE_DEEP)


def draw_crate(canvas, y, w, h):
    """One crate with its top-left at (0, y), w by h, ringed in ink."""
    canvas.rect(0, y, w, h, P.INK)
    canvas.rect(1, y + 1, w - 2, h - 2, P.WOOD_DARK)
    canvas.rect(4, y + 4, w - 8, h - 8, P.WOOD)
    for py in range(y + 4 + 4, y + h - 4, 5):
        canvas.rect(4, py, w - 8, 1, P.WOOD_DARK)
    canvas.rect(1, y + 1, w - 2, 1, P.WOOD_LIGHT)
    canvas.rect(1, y + 1, 1, h - 2, P.WOOD_LIGHT)
    canvas.rect(3, y + 3, w - 6, 1, P.WOOD_DEEP)
    canvas.rect(3, y + 3, 1, h - 6, P.WOOD_DEEP)
    canvas.rect(3, y + h - 4, w - 6, 1, P.WOOD_DEEP)
    canvas.rect(w - 4, y + 3, 1, h - 6, P.WOOD_DEEP)
    inner = h - 8
    for i in range(inner):
        bx = 4 + round(i * (w - 10) / max(inner - 1, 1))
        py = y + h - 5 - i
        canvas.rect(bx, py, 3, 1, P.WOOD_LIGHT)
        canvas.plot(bx - 1, py, P.WOOD_DEEP)
        canvas.plot(bx + 3, py, P.WOOD_DEEP)
    for nx, ny in ((2, y + 2), (w - 3, y + 2), (2, y + h - 3), (w - 3, y + h - 3)):
        canvas.plot(nx, ny, P.NAIL)


def draw_box(w, h):
    canvas = PixelCanvas(w, h)
    draw_crate(canvas, 0, w, h)
    return canvas


def draw_box_stack(w, h):
    canvas = PixelCanvas(w, h)
    step = 22
    draw_crate(canvas, 2 * step, w, h - 2 * step + 3)
    draw_crate(canvas, step, w, step + 1)
    draw_crate(canvas, 0, w, step + 1)
    return canvas
