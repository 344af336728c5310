"""The pixel drawings of Font04B.

Each drawing is a list of rows, top row first, '#' for ink and '.' for paper,
with the number of the pixel row its bottom line sits on (0 is the row just
above the baseline, -1 and -2 hold descenders). Capitals and figures are five
pixels high, lowercase four, ascenders six. Every glyph is followed by one
pixel of spacing.
"""

SPACE_ADVANCE = 3
LETTER_SPACING = 1

# The grid, in pixel rows. Eight to the em, so that at 8, 16, 24 or 32 pixels
# per em every font pixel lands on whole screen pixels.
EM_ROWS = 8
CAP_ROWS = 5
X_HEIGHT_ROWS = 4
# Room for a mark above a capital (rows 6 and 7) and for descenders.
ASCENT_ROWS = 8
DESCENT_ROWS = 2

# fmt: off
DRAWINGS = {
    "!": (0, """
        #
        #
        #
        .
        #
    """),
    '"': (3, """
        #.#
        #.#
    """),
    "#": (0, """
        .#.#.
        #####
        .#.#.
        #####
        .#.#.
    """),
    "$": (-1, """
        ..#..
        .####
        #.#..
        .###.
        ..#.#
        ####.
        ..#..
    """),
    "%": (0, """
        ##..#
        ##.#.
        ..#..
        .#.##
        #..##
    """),
    "&": (0, """
        .#...
        #.#..
        .##.#
        #..#.
        .##.#
    """),
    "'": (3, """
        #
        #
    """),
    "(": (-1, """
        .#
        #.
        #.
        #.
        #.
        #.
        .#
    """),
    ")": (-1, """
        #.
        .#
        .#
        .#
        .#
        .#
        #.
    """),
    "*": (2, """
        #.#.#
        .###.
        #.#.#
    """),
    "+": (1, """
        .#.
        ###
        .#.
    """),
    ",": (-1, """
        .#
        #.
    """),
    "-": (2, """
        ###
    """),
    ".": (0, """
        #
    """),
    "/": (0, """
        ..#
        ..#
        .#.
        #..
        #..
    """),
    "0": (0, """
        .###.
        #..##
        #.#.#
        ##..#
        .###.
    """),
    "1": (0, """
        ..#..
        .##..
        ..#..
        ..#..
        .###.
    """),
    "2": (0, """
        .###.
        #...#
        ..##.
        .#...
        #####
    """),
    "3": (0, """
        ####.
        ....#
        ..##.
        ....#
        ####.
    """),
    "4": (0, """
        ...#.
        ..##.
        .#.#.
        #####
        ...#.
    """),
    "5": (0, """
        #####
        #....
        ####.
        ....#
        ####.
    """),
    "6": (0, """
        .###.
        #....
        ####.
        #...#
        .###.
    """),
    "7": (0, """
        #####
        ....#
        ...#.
        ..#..
        ..#..
    """),
    "8": (0, """
        .###.
        #...#
        .###.
        #...#
        .###.
    """),
    "9": (0, """
        .###.
        #...#
        .####
        ....#
        .###.
    """),
    ":": (1, """
        #
        .
        #
    """),
    ";": (0, """
        .#
        ..
        .#
        #.
    """),
    "<": (0, """
        ..#
        .#.
        #..
        .#.
        ..#
    """),
    "=": (1, """
        ###
        ...
        ###
    """),
    ">": (0, """
        #..
        .#.
        ..#
        .#.
        #..
    """),
    "?": (0, """
        ###.
        ...#
        .##.
        ....
        .#..
    """),
    "@": (-1, """
        .###.
        #..##
        #.#.#
        #..##
        #....
        .###.
    """),
    "A": (0, """
        .###.
        #...#
        #####
        #...#
        #...#
    """),
    "B": (0, """
        ####.
        #...#
        ####.
        #...#
        ####.
    """),
    "C": (0, """
        .####
        #....
        #....
        #....
        .####
    """),
    "D": (0, """
        ####.
        #...#
        #...#
        #...#
        ####.
    """),
    "E": (0, """
        #####
        #....
        ####.
        #....
        #####
    """),
    "F": (0, """
        #####
        #....
        ####.
        #....
        #....
    """),
    "G": (0, """
        .####
        #....
        #..##
        #...#
        .####
    """),
    "H": (0, """
        #...#
        #...#
        #####
        #...#
        #...#
    """),
    "I": (0, """
        ###
        .#.
        .#.
        .#.
        ###
    """),
    "J": (0, """
        ...#
        ...#
        ...#
        #..#
        .##.
    """),
    "K": (0, """
        #...#
        #..#.
        ###..
        #..#.
        #...#
    """),
    "L": (0, """
        #...
        #...
        #...
        #...
        ####
    """),
    "M": (0, """
        #...#
        ##.##
        #.#.#
        #...#
        #...#
    """),
    "N": (0, """
        #...#
        ##..#
        #.#.#
        #..##
        #...#
    """),
    "O": (0, """
        .###.
        #...#
        #...#
        #...#
        .###.
    """),
    "P": (0, """
        ####.
        #...#
        ####.
        #....
        #....
    """),
    "Q": (0, """
        .###.
        #...#
        #.#.#
        #..#.
        .##.#
    """),
    "R": (0, """
        ####.
        #...#
        ####.
        #..#.
        #...#
    """),
    "S": (0, """
        .####
        #....
        .###.
        ....#
        ####.
    """),
    "T": (0, """
        #####
        ..#..
        ..#..
        ..#..
        ..#..
    """),
    "U": (0, """
        #...#
        #...#
        #...#
        #...#
        .###.
    """),
    "V": (0, """
        #...#
        #...#
        #...#
        .#.#.
        ..#..
    """),
    "W": (0, """
        #...#
        #...#
        #.#.#
        ##.##
        #...#
    """),
    "X": (0, """
        #...#
        .#.#.
        ..#..
        .#.#.
        #...#
    """),
    "Y": (0, """
        #...#
        .#.#.
        ..#..
        ..#..
        ..#..
    """),
    "Z": (0, """
        #####
        ...#.
        ..#..
        .#...
        #####
    """),
    "[": (-1, """
        ##
        #.
        #.
        #.
        #.
        #.
        ##
    """),
    "\\": (0, """
        #..
        #..
        .#.
        ..#
        ..#
    """),
    "]": (-1, """
        ##
        .#
        .#
        .#
        .#
        .#
        ##
    """),
    "^": (3, """
        .#.
        #.#
    """),
    "_": (-1, """
        #####
    """),
    "`": (4, """
        #.
        .#
    """),
    "a": (0, """
        .###
        #..#
        #..#
        .###
    """),
    "b": (0, """
        #...
        #...
        ###.
        #..#
        #..#
        ###.
    """),
    "c": (0, """
        .###
        #...
        #...
        .###
    """),
    "d": (0, """
        ...#
        ...#
        .###
        #..#
        #..#
        .###
    """),
    "e": (0, """
        .##.
        ####
        #...
        .###
    """),
    "f": (0, """
        .##
        #..
        ###
        #..
        #..
        #..
    """),
    "g": (-2, """
        .###
        #..#
        #..#
        .###
        ...#
        ###.
    """),
    "h": (0, """
        #...
        #...
        ###.
        #..#
        #..#
        #..#
    """),
    "i": (0, """
        #
        .
        #
        #
        #
        #
    """),
    "j": (-2, """
        .#
        ..
        .#
        .#
        .#
        .#
        .#
        #.
    """),
    "k": (0, """
        #...
        #...
        #..#
        #.#.
        ###.
        #..#
    """),
    "l": (0, """
        #.
        #.
        #.
        #.
        #.
        .#
    """),
    "m": (0, """
        ####.
        #.#.#
        #.#.#
        #.#.#
    """),
    "n": (0, """
        ###.
        #..#
        #..#
        #..#
    """),
    "o": (0, """
        .##.
        #..#
        #..#
        .##.
    """),
    "p": (-2, """
        ###.
        #..#
        #..#
        ###.
        #...
        #...
    """),
    "q": (-2, """
        .###
        #..#
        #..#
        .###
        ...#
        ...#
    """),
    "r": (0, """
        #.##
        ##..
        #...
        #...
    """),
    "s": (0, """
        .###
        ##..
        ..##
        ###.
    """),
    "t": (0, """
        .#.
        ###
        .#.
        .#.
        ..#
    """),
    "u": (0, """
        #..#
        #..#
        #..#
        .###
    """),
    "v": (0, """
        #...#
        #...#
        .#.#.
        ..#..
    """),
    "w": (0, """
        #...#
        #.#.#
        #.#.#
        .#.#.
    """),
    "x": (0, """
        #..#
        .##.
        .##.
        #..#
    """),
    "y": (-2, """
        #..#
        #..#
        #..#
        .###
        ...#
        ###.
    """),
    "z": (0, """
        ####
        ..#.
        .#..
        ####
    """),
    "{": (-1, """
        ..#
        .#.
        .#.
        #..
        .#.
        .#.
        ..#
    """),
    "|": (-1, """
        #
        #
        #
        #
        #
        #
        #
    """),
    "}": (-1, """
        #..
        .#.
        .#.
        ..#
        .#.
        .#.
        #..
    """),
    "~": (2, """
        .#.#
        #.#.
    """),
    "\N{LATIN SMALL LETTER DOTLESS I}": (0, """
        #
        #
        #
        #
    """),
    ".notdef": (0, """
        ####
        #..#
        #..#
        #..#
        ####
    """),
}

# Marks drawn above or below a letter, by the width parity of the letter they
# centre best over: a mark of even width sits centred on an even-width letter.
# A mark wider than its letter reaches into the spacing pixel after it.
MARKS = {
    "acute": {"any": """
        .#
        #.
    """},
    "grave": {"any": """
        #.
        .#
    """},
    "circumflex": {"odd": """
        .#.
        #.#
    """, "even": """
        .##.
        #..#
    """},
    "tilde": {"any": """
        .##.#
        #..#.
    """},
    "cedilla": {"any": """
        .#
        #.
    """},
}
# fmt: on

ACCENTED = {
    "á": ("a", "acute"), "à": ("a", "grave"), "â": ("a", "circumflex"), "ã": ("a", "tilde"),
    "é": ("e", "acute"), "ê": ("e", "circumflex"),
    "í": ("\N{LATIN SMALL LETTER DOTLESS I}", "acute"),
    "ó": ("o", "acute"), "ô": ("o", "circumflex"), "õ": ("o", "tilde"),
    "ú": ("u", "acute"),
    "ç": ("c", "cedilla"),
    "Á": ("A", "acute"), "À": ("A", "grave"), "Â": ("A", "circumflex"), "Ã": ("A", "tilde"),
    "É": ("E", "acute"), "Ê": ("E", "circumflex"),
    "Í": ("I", "acute"),
    "Ó": ("O", "acute"), "Ô": ("O", "circumflex"), "Õ": ("O", "tilde"),
    "Ú": ("U", "acute"),
    "Ç": ("C", "cedilla"),
}


def _parse(bottom, drawing):
    rows = drawing.split()
    width = len(rows[0])
    if any(len(row) != width for row in rows):
        raise ValueError(f"ragged drawing: {rows}")
    top = bottom + len(rows) - 1
    pixels = {(x, top - i) for i, row in enumerate(rows) for x, cell in enumerate(row) if cell == "#"}
    return width, pixels


def _mark_drawing(name, letter_width):
    variants = MARKS[name]
    if "any" in variants:
        return variants["any"]
    return variants["odd" if letter_width % 2 else "even"]


def _accented(letter, mark, drawn):
    """The letter's pixels with `mark` one empty row above it (or just under
    it for a cedilla), centred, leaning right when it cannot be centred."""
    letter_width, letter_pixels = drawn[letter]
    mark_rows = _mark_drawing(mark, letter_width).split()
    if mark == "cedilla":
        bottom = -len(mark_rows)
    else:
        bottom = max(y for _, y in letter_pixels) + 2
    mark_width, mark_pixels = _parse(bottom, " ".join(mark_rows))
    shift = -(-(letter_width - mark_width) // 2)
    return letter_pixels | {(x + shift, y) for x, y in mark_pixels}


def glyph_pixels():
    """Maps each glyph key (a character, or ".notdef") to its advance and its
    set of inked (x, y) pixels, y counted up from the baseline."""
    drawn = {key: _parse(bottom, drawing) for key, (bottom, drawing) in DRAWINGS.items()}
    glyphs = {" ": (SPACE_ADVANCE, set())}
    for key, (width, pixels) in drawn.items():
        glyphs[key] = (width + LETTER_SPACING, pixels)
    for key, (letter, mark) in ACCENTED.items():
        glyphs[key] = (glyphs[letter][0], _accented(letter, mark, drawn))
    return glyphs
