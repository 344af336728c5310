"""The rectangles the game cuts from GameSprites.png, in sheet pixels, as the game uses them."""

import math
from collections import namedtuple

SHEET_WIDTH = 960
SHEET_HEIGHT = 512


class Region(namedtuple("Region", "name x y width height scale")):
    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def inner_box(self):
        """The whole sheet pixels lying fully inside the rectangle: x, y, width, height."""
        x0, y0 = math.ceil(self.x - 1e-9), math.ceil(self.y - 1e-9)
        x1, y1 = math.floor(self.right + 1e-9), math.floor(self.bottom + 1e-9)
        return x0, y0, x1 - x0, y1 - y0

    def shown_size(self):
        return self.width / self.scale, self.height / self.scale

    def overlaps(self, other):
        return (self.x < other.right and other.x < self.right
                and self.y < other.bottom and other.y < self.bottom)


REGIONS = [
    Region("Background", 0, 0, 286, 512, 1),
    Region("Ground", 292.9, 0, 305, 112, 1),
    Region("Title", 291, 269, 250, 48, 1),
    Region("TapAlert", 773, 27, 89, 128, 1),
    Region("ScoreButton", 488, 345.75, 80, 28.25, 1),
    Region("StartButton", 484, 426, 80, 28.25, 1),
    Region("GameOver", 291, 397, 190, 39, 1),
    Region("ScoreDisplay", 291, 115.5, 227, 116.5, 1),
    Region("MenuButton", 814.95, 216.75, 80, 28.25, 1),
    Region("More100", 799.95, 343, 92.5, 38, 1),
    Region("PlayPause.regionPause", 573.7, 115.75, 26.25, 28.25, 1),
    Region("PlayPause.regionPlay", 573.7, 167.75, 26.25, 28.25, 1),
    Region("SoundControl.regionEnable", 922.7, 128.75, 26.25, 28.25, 1),
    Region("SoundControl.regionDisable", 922.95, 169.75, 26.25, 28.25, 1),
    Region("Tree1", 603.65, 403.6, 87.55, 100.55, 1.2),
    Region("Tree2", 772.75, 404.6, 87.55, 103.55, 1.2),
    Region("Tree3", 661.75, 345.55, 90.55, 47.55, 1.2),
    Region("Tree4", 663.7, 279.55, 138.6, 51.55, 1.2),
    Region("PipeBottom", 659.9, 0, 52.1, 241.6, 1),
    Region("WoodBox", 711, 452.75, 46.95, 47.25, 1),
    Region("WoodBoxBig", 912, 364.75, 46.95, 135.25, 1),
]

BY_NAME = {region.name: region for region in REGIONS}


def overlapping_pairs():
    return [(a.name, b.name) for i, a in enumerate(REGIONS) for b in REGIONS[i + 1:]
            if a.overlaps(b)]
