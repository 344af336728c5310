"""Gives the fully transparent pixels around a picture the colour of the picture's edge.

The game scales its sprites with linear filtering, which mixes the colour of the
transparent pixels next to an edge into that edge; left black, they darken it."""

import numpy

# Sheet pixels of transparency that take on a colour, ring by ring outward.
DEPTH = 4

# Ring order: a pixel takes its colour from the first filled neighbour in this list,
# the four beside it before the four on its corners.
NEIGHBOURS = [(0, -1), (0, 1), (-1, 0), (1, 0), (-1, -1), (-1, 1), (1, -1), (1, 1)]


def bleed_colours(rgba, depth=DEPTH):
    """A copy of the straight-alpha RGBA array in which every pixel of alpha 0 within
    depth pixels of a drawn one carries the colour of its nearest drawn neighbour.
    Alpha and the colours of drawn pixels stay as they are."""
    out = rgba.copy()
    filled = rgba[:, :, 3] > 0
    for _ in range(depth):
        taken = numpy.zeros_like(filled)
        colours = out[:, :, :3].copy()
        for dy, dx in NEIGHBOURS:
            source_filled = shifted(filled, dy, dx)
            take = source_filled & ~filled & ~taken
            colours[take] = shifted(out[:, :, :3], dy, dx)[take]
            taken |= take
        if not taken.any():
            break
        out[:, :, :3][taken] = colours[taken]
        filled |= taken
    return out


def shifted(array, dy, dx):
    """array moved so that each cell holds its neighbour at (y + dy, x + dx); cells
    whose neighbour lies off the array hold zero."""
    h, w = array.shape[:2]
    out = numpy.zeros_like(array)
    out[max(-dy, 0):h - max(dy, 0), max(-dx, 0):w - max(dx, 0)] = \
        array[max(dy, 0):h - max(-dy, 0), max(dx, 0):w - max(-dx, 0)]
    return out
