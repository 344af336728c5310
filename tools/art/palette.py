"""The one palette every picture draws from, so the whole game reads as one set."""


def hex_rgb(code):
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


INK = hex_rgb("#2b2140")
WHITE = hex_rgb("#ffffff")
CREAM = hex_rgb("#fff4d6")
CREAM_SHADE = hex_rgb("#f3d9a4")

SKY_BANDS = [hex_rgb(c) for c in (
    "#62c1f3", "#6fc8f5", "#7dcff7", "#8ad6f8", "#98dcf9",
    "#a7e2fa", "#b6e8fb", "#c5eefc", "#d3f3fd")]
CLOUD = hex_rgb("#ffffff")
CLOUD_SHADE = hex_rgb("#e2f3fc")
CLOUD_EDGE = hex_rgb("#a9d9f3")
HILL_FAR = hex_rgb("#a9e3c4")
HILL_FAR_SHADE = hex_rgb("#94d6b2")
HILL_NEAR = hex_rgb("#7ccf6c")
HILL_NEAR_LIGHT = hex_rgb("#9fe286")
HILL_NEAR_DARK = hex_rgb("#62b95c")
WATER = hex_rgb("#76cfe6")
WATER_LIGHT = hex_rgb("#c8f2fa")
REED = hex_rgb("#4f9e48")
CATTAIL = hex_rgb("#8a5632")

GRASS_LIGHT = hex_rgb("#b2f27a")
GRASS = hex_rgb("#7ed957")
GRASS_DARK = hex_rgb("#55b443")
GRASS_DEEP = hex_rgb("#3a8c3c")
DIRT_LIGHT = hex_rgb("#ecb878")
DIRT = hex_rgb("#dc9d5d")
DIRT_DARK = hex_rgb("#bf7f47")
DIRT_DEEP = hex_rgb("#9f643a")
STONE = hex_rgb("#d2cbc4")
STONE_DARK = hex_rgb("#a1968f")

LEAF_LIGHT = hex_rgb("#a8ef78")
LEAF = hex_rgb("#6fd150")
LEAF_DARK = hex_rgb("#4cae42")
LEAF_DEEP = hex_rgb("#358a3c")
TRUNK = hex_rgb("#b0703f")
TRUNK_DARK = hex_rgb("#80502c")
APPLE = hex_rgb("#ff5b62")
APPLE_LIGHT = hex_rgb("#ffb3b0")
BLOSSOM = hex_rgb("#ff9ccf")
BUTTERCUP = hex_rgb("#ffe35a")

PIPE_LIGHT = hex_rgb("#c2f7a2")
PIPE = hex_rgb("#66d65b")
PIPE_DARK = hex_rgb("#3fa648")
PIPE_DEEP = hex_rgb("#2c7e3b")

WOOD_LIGHT = hex_rgb("#f9d08a")
WOOD = hex_rgb("#e9a95b")
WOOD_DARK = hex_rgb("#bd7a3b")
WOOD_DEEP = hex_rgb("#8c552b")
NAIL = hex_rgb("#6d5a6e")

GOLD_LIGHT = hex_rgb("#fff6b0")
GOLD = hex_rgb("#ffd640")
GOLD_DEEP = hex_rgb("#ffa51f")
GOLD_SHADOW = hex_rgb("#d9611c")
RED_LIGHT = hex_rgb("#ffb0a8")
RED = hex_rgb("#ff5d5d")
RED_DEEP = hex_rgb("#e03a52")
RED_SHADOW = hex_rgb("#9e2446")

BUTTON_COLOURS = {
    "green": (hex_rgb("#b4f596"), hex_rgb("#62d44f"), hex_rgb("#379e3d")),
    "blue": (hex_rgb("#a8dcff"), hex_rgb("#4fb0ff"), hex_rgb("#2c78d0")),
    "orange": (hex_rgb("#ffd896"), hex_rgb("#ffa23c"), hex_rgb("#d16b1f")),
    "grey": (hex_rgb("#d6d2e6"), hex_rgb("#9d96bd"), hex_rgb("#6c6590")),
}

SLOT = hex_rgb("#3c3266")
SLOT_SHADE = hex_rgb("#2f2752")
SLOT_DARK = hex_rgb("#4b4078")

QUILL_LIGHT = hex_rgb("#b48cff")
QUILL = hex_rgb("#8d5fe0")
QUILL_DARK = hex_rgb("#6a42b8")
FACE = hex_rgb("#ffe2c4")
FACE_SHADE = hex_rgb("#f4c49c")
CHEEK = hex_rgb("#ff8fb0")
NOSE = hex_rgb("#ff6f96")
SHOE = hex_rgb("#ff4f5e")
SHOE_DARK = hex_rgb("#c73449")

GAUGE_LEVEL_COLOURS = [
    (hex_rgb("#c9f7a0"), hex_rgb("#6fdc4c")),
    (hex_rgb("#e9f59a"), hex_rgb("#b9df3a")),
    (hex_rgb("#fff0a0"), hex_rgb("#ffc93a")),
    (hex_rgb("#ffc7a0"), hex_rgb("#ff6f3d")),
]
