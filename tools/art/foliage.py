"""Leafy masses built from overlapping puffs, lit from the upper left."""

import random

import palette as P


def draw_puffs(canvas, puffs, light=P.LEAF_LIGHT, base=P.LEAF, dark=P.LEAF_DARK,
               deep=P.LEAF_DEEP, seed=1):
    """puffs: (cx, cy, r) circles. Every puff gets a shaded rim, a body and a lit cap,
    then the whole mass gets a sprinkle of leaf marks."""
    for cx, cy, r in puffs:
        canvas.ellipse(cx, cy, r, r, dark)
    for cx, cy, r in puffs:
        canvas.ellipse(cx - 0.8, cy - 1.2, r - 1.2, r - 1.4, base)
    for cx, cy, r in puffs:
        canvas.ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.42, r * 0.32, light)
    rng = random.Random(seed)
    mask = canvas.opaque_mask()
    for cx, cy, r in puffs:
        for _ in range(max(2, int(r * r / 14))):
            x = int(cx + rng.uniform(-r * 0.7, r * 0.7))
            y = int(cy + rng.uniform(-r * 0.2, r * 0.7))
            if 0 < x < canvas.width - 1 and 0 < y < canvas.height and mask[y, x]:
                canvas.plot(x, y, deep)
                canvas.plot(x + 1, y - 1, deep)
