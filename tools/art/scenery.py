"""The backdrop tile and the ground tile; both repeat seamlessly sideways."""

import math
import random

import palette as P
from pixel_canvas import PixelCanvas
from tile_layer import TileLayer

BACKDROP_SIZE = (143, 256)
GROUND_SIZE = (153, 56)


def wave(x, period, terms):
    """A smooth skyline made of whole periods, so it wraps at period."""
    return sum(a * math.sin(2 * math.pi * n * x / period + phase) for n, a, phase in terms)


def dither_bands(canvas, colours, top, bottom):
    """Vertical colour bands, each seam softened by a checker across two rows."""
    span = (bottom - top) / len(colours)
    edges = [top + round(i * span) for i in range(len(colours) + 1)]
    for index, colour in enumerate(colours):
        canvas.rect(0, edges[index], canvas.width, edges[index + 1] - edges[index], colour)
    for index in range(1, len(colours)):
        seam, upper, lower = edges[index], colours[index - 1], colours[index]
        for x in range(canvas.width):
            if (x + seam) % 2 == 0:
                canvas.plot(x, seam - 1, lower)
            else:
                canvas.plot(x, seam, upper)


def draw_backdrop():
    width, height = BACKDROP_SIZE
    sky = PixelCanvas(width, height)
    dither_bands(sky, P.SKY_BANDS, 0, 200)

    clouds = TileLayer(width, height)
    cloud_places = [(18, 36, 1.0), (80, 70, 0.8), (122, 22, 0.6), (52, 112, 0.7), (108, 128, 0.55)]

    def puff(canvas, dx):
        for cx, cy, size in cloud_places:
            draw_cloud(canvas, cx + dx, cy, size)
    clouds.each_copy(puff)
    clouds.outline(P.CLOUD_EDGE)
    sky.blit(clouds.tile(), 0, 0)

    ranges = [(146, [(1, 6, 0.4), (3, 4, 1.7), (5, 2, 0.2)], P.HILL_FAR, P.CREAM),
              (160, [(2, 4, 2.6), (4, 3, 0.9), (6, 1, 0.3)], P.HILL_FAR_SHADE, P.HILL_FAR)]
    for base, terms, fill, rim in ranges:
        for x in range(width):
            top = round(base + wave(x, width, terms))
            sky.rect(x, top, 1, height - top, fill)
            sky.rect(x, top, 1, 1, rim)

    near = TileLayer(width, height)
    near_terms = [(2, 5, 2.1), (3, 3, 0.6), (7, 1.2, 1.0)]
    rng = random.Random(7)
    bushes = [(rng.randrange(width), rng.choice((3, 4, 5))) for _ in range(7)]

    def near_hills(canvas, dx):
        for x in range(width):
            top = round(172 + wave(x, width, near_terms))
            canvas.rect(x + dx, top, 1, height - top, P.HILL_NEAR)
            canvas.rect(x + dx, top, 1, 1, P.HILL_NEAR_LIGHT)

    def hill_trees(canvas, dx):
        for bx, r in bushes:
            top = round(172 + wave(bx, width, near_terms))
            canvas.rect(bx + dx, top - r - 3, 1, r + 3, P.TRUNK_DARK)
            canvas.ellipse(bx + dx + 0.5, top - r - 2, r, r, P.HILL_NEAR_DARK)
            canvas.ellipse(bx + dx - 0.5, top - r - 3, r - 1.5, r - 1.5, P.HILL_NEAR)
    near.each_copy(near_hills)
    near.each_copy(hill_trees)
    near.outline(P.HILL_NEAR_DARK)
    sky.blit(near.tile(), 0, 0)

    draw_marsh(sky)
    return sky


def draw_cloud(canvas, cx, cy, size):
    puffs = [(-14, 2, 8), (-5, -4, 10), (7, -2, 9), (15, 3, 7)]
    for ox, oy, r in puffs:
        canvas.ellipse(cx + ox * size, cy + oy * size, r * size, r * size, P.CLOUD)
    canvas.rect(cx - 20 * size, cy + 2 * size, 40 * size, 7 * size, P.CLOUD)
    canvas.rect(cx - 18 * size, cy + 6 * size, 36 * size, 3 * size, P.CLOUD_SHADE)


def draw_marsh(canvas):
    """A strip of pond water with reeds along the foot of the hills."""
    width, height = canvas.width, canvas.height
    top = 190
    canvas.rect(0, top, width, height - top, P.WATER)
    canvas.rect(0, top, width, 1, P.WATER_LIGHT)
    rng = random.Random(11)
    for _ in range(14):
        x, y, w = rng.randrange(width), rng.randrange(top + 3, 200), rng.choice((3, 4, 6))
        for i in range(w):
            canvas.plot((x + i) % width, y, P.WATER_LIGHT)
    for _ in range(22):
        x, h = rng.randrange(width), rng.randrange(4, 11)
        canvas.rect(x, top + 2 - h, 1, h, P.REED)
        if rng.random() < 0.45:
            canvas.rect(x, top + 2 - h, 1, 3, P.CATTAIL)


def draw_ground():
    width, height = GROUND_SIZE
    layer = TileLayer(width, height)
    rng = random.Random(3)
    stones = [(rng.randrange(width), rng.randrange(16, 52), rng.choice((2, 3, 3, 4)))
              for _ in range(11)]
    grains = [(rng.randrange(width), rng.randrange(12, 56)) for _ in range(70)]

    def edge(x):
        # scallops of grass hanging over the earth; 17 divides the tile width
        phase = (x % 17) / 17.0
        return 6 + round(2.2 * math.sin(math.pi * phase))

    def earth(canvas, dx):
        canvas.rect(dx, 0, width, height, P.DIRT)
        for x in range(width):
            band = round(26 + wave(x, width, [(2, 2, 0.3), (5, 1, 1.1)]))
            canvas.rect(dx + x, band, 1, height, P.DIRT_DARK)
            deep = round(44 + wave(x, width, [(3, 2, 2.0), (7, 1, 0.4)]))
            canvas.rect(dx + x, deep, 1, height, P.DIRT_DEEP)

    def pebbles(canvas, dx):
        for sx, sy, r in stones:
            canvas.ellipse(dx + sx, sy, r + 0.5, r * 0.7 + 0.3, P.STONE_DARK)
            canvas.ellipse(dx + sx - 0.5, sy - 0.5, r - 0.3, r * 0.7 - 0.4, P.STONE)
        for sx, sy in grains:
            canvas.rect(dx + sx, sy, 1, 1, P.DIRT_DEEP if sy < 40 else P.DIRT_DARK)
            if sy < 26:
                canvas.rect(dx + sx + 1, sy, 1, 1, P.DIRT_LIGHT)

    def grass(canvas, dx):
        for x in range(width):
            e = edge(x)
            canvas.rect(dx + x, 0, 1, e, P.GRASS)
            canvas.rect(dx + x, e, 1, 1, P.GRASS_DEEP)
            canvas.rect(dx + x, e + 1, 1, 1, P.DIRT_DARK)
            canvas.rect(dx + x, e - 1, 1, 1, P.GRASS_DARK)
            if x % 4 == 1:
                canvas.rect(dx + x, 2, 1, 2, P.GRASS_DARK)
            if x % 6 == 3:
                canvas.rect(dx + x, 1, 1, 2, P.GRASS_LIGHT)
        canvas.rect(dx, 0, width, 1, P.GRASS_LIGHT)
    for step in (earth, pebbles, grass):
        layer.each_copy(step)
    return layer.tile()
