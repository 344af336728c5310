"""Lays every picture of GameSprites.png into its region of the table."""

import numpy

import obstacles
import scenery
import widgets
from pixel_canvas import ART_SCALE
from png_io import surface_pixels
from regions import BY_NAME, REGIONS, SHEET_HEIGHT, SHEET_WIDTH

# Where a picture sits in its region when the region is a little larger than it.
# Obstacles hug the top, which the runner lands on, except the bush, whose foot
# would otherwise float a fraction of a point over the ground line.
PAINTERS = {
    "Title": (widgets.draw_title, "centre"),
    "TapAlert": (widgets.draw_tap_hint, "centre"),
    "ScoreButton": (lambda w, h: widgets.draw_button("SCORE", "blue"), "centre"),
    "StartButton": (lambda w, h: widgets.draw_button("START", "green"), "centre"),
    "MenuButton": (lambda w, h: widgets.draw_button("MENU", "orange"), "centre"),
    "GameOver": (widgets.draw_game_over, "centre"),
    "ScoreDisplay": (lambda w, h: widgets.draw_score_board(w, h, widgets.SCORE_SLOTS), "centre"),
    "More100": (widgets.draw_bonus, "centre"),
    "PlayPause.regionPause": (lambda w, h: widgets.draw_pause(), "centre"),
    "PlayPause.regionPlay": (lambda w, h: widgets.draw_play(), "centre"),
    "SoundControl.regionEnable": (lambda w, h: widgets.draw_sound_on(), "centre"),
    "SoundControl.regionDisable": (lambda w, h: widgets.draw_sound_off(), "centre"),
    "Tree1": (obstacles.draw_round_tree, "top"),
    "Tree2": (obstacles.draw_apple_tree, "top"),
    "Tree3": (obstacles.draw_bush, "bottom"),
    "Tree4": (obstacles.draw_hedge, "top"),
    "PipeBottom": (obstacles.draw_pipe, "top"),
    "WoodBox": (obstacles.draw_box, "top"),
    "WoodBoxBig": (obstacles.draw_box_stack, "top"),
}

# Sheet columns and rows next to the two tiles that repeat them, so that a sampler
# reading a little past a tile's edge finds the picture's continuation.
BLEED = 2


def build_sheet():
    sheet = numpy.zeros((SHEET_HEIGHT, SHEET_WIDTH, 4), numpy.uint8)
    place_backdrop(sheet)
    place_ground(sheet)
    for name, (painter, anchor) in PAINTERS.items():
        region = BY_NAME[name]
        x, y, w, h = region.inner_box()
        art = painter(w // ART_SCALE, h // ART_SCALE)
        pixels = surface_pixels(art.upscaled())
        ph, pw = pixels.shape[:2]
        if pw > w or ph > h:
            raise ValueError(f"{name}: picture {pw}x{ph} exceeds its region {w}x{h}")
        px = x + (w - pw) // 2
        py = {"top": y, "bottom": y + h - ph, "centre": y + (h - ph) // 2}[anchor]
        sheet[py:py + ph, px:px + pw] = pixels
    return sheet


def place_backdrop(sheet):
    region = BY_NAME["Background"]
    tile = surface_pixels(scenery.draw_backdrop().upscaled())
    assert tile.shape[:2] == (region.height, region.width)
    sheet[:region.height, :region.width] = tile
    sheet[:region.height, region.width:region.width + BLEED] = tile[:, :BLEED]


def ground_tile():
    """The ground picture at its exact repeat width: the doubled art is one column too
    wide, so one doubled column in the middle is kept single."""
    doubled = surface_pixels(scenery.draw_ground().upscaled())
    width = BY_NAME["Ground"].width
    drop = doubled.shape[1] // 2
    tile = numpy.concatenate([doubled[:, :drop], doubled[:, drop + 1:]], axis=1)
    assert tile.shape[1] == width
    return tile


def ground_strip():
    """Sheet columns [left, right) that carry the ground: its region and a bleed each side."""
    region = BY_NAME["Ground"]
    return int(region.x) - BLEED + 1, int(numpy.ceil(region.right)) + BLEED


def place_ground(sheet):
    """Sheet column c holds tile column (c - first) mod width, where first is the column
    the game's first sample lands in; the strip runs a little past both ends and below."""
    region = BY_NAME["Ground"]
    tile = ground_tile()
    first = int(numpy.ceil(region.x))
    left, right = ground_strip()
    for c in range(left, right):
        sheet[:region.height, c] = tile[:, (c - first) % region.width]
    sheet[region.height:region.height + BLEED, left:right] = sheet[region.height - 1, left:right]


def bleed_boxes():
    """The strips that place_backdrop and place_ground fill outside their regions."""
    ground, back = BY_NAME["Ground"], BY_NAME["Background"]
    left, right = ground_strip()
    return [(back.width, 0, BLEED, back.height), (left, 0, right - left, ground.height + BLEED)]


def stray_pixels(sheet):
    """Count of painted pixels lying outside every region and bleed strip."""
    allowed = numpy.zeros(sheet.shape[:2], bool)
    for region in REGIONS:
        x0, y0 = int(numpy.floor(region.x)), int(numpy.floor(region.y))
        x1, y1 = int(numpy.ceil(region.right)), int(numpy.ceil(region.bottom))
        allowed[y0:y1, x0:x1] = True
    for x, y, w, h in bleed_boxes():
        allowed[y:y + h, x:x + w] = True
    return int(numpy.count_nonzero(sheet[:, :, 3][~allowed]))
