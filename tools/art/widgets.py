"""The menu, head-up display and game-over pictures, and the two toggles."""

import numpy

import icons
import palette as P
import styles
from pixel_canvas import PixelCanvas, grow

BUTTON_SIZE = (39, 14)
# Art rows of the board behind the game's two number lines (widget y 29 to 59 and
# 70 to 100 on a board whose first art row starts half a point down).
SCORE_SLOTS = [(15, 28), (35, 48)]
# Art columns of those slots, centred on the board's middle like the game's numbers.
SLOT_COLUMNS = (36, 77)
TOGGLE_SIZE = (12, 14)


def sparkle(canvas, x, y, colour=P.WHITE):
    canvas.plot(x, y, colour)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        canvas.plot(x + dx, y + dy, colour)
    for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2)):
        canvas.plot(x + dx, y + dy, P.GOLD_LIGHT)


def draw_title(w, h):
    canvas = PixelCanvas(w, h)
    tw, th = styles.TITLE.size("QUILLMARSH")
    styles.TITLE.stamp(canvas, "QUILLMARSH", (w - tw) // 2, (h - th) // 2 + 1)
    return canvas


def draw_tap_hint(w, h):
    canvas = PixelCanvas(w, h)
    tw, _ = styles.HINT.size("TAP")
    styles.HINT.stamp(canvas, "TAP", (w - tw) // 2, 0)
    cx, tip = w // 2 - 2, 26
    ripples = PixelCanvas(w, h)
    for r, colour in ((11, P.GOLD), (7, P.WHITE)):
        ripples.ctx.arc(cx + 1, tip + 1, r, 3.6, 5.82)
        ripples.ctx.set_line_width(2)
        ripples.set_colour(colour)
        ripples.ctx.stroke()
    ripples.outline(P.INK)
    canvas.blit(ripples, 0, 0)
    for piece in pointing_hand(w, h, cx, tip):
        canvas.blit(piece, 0, 0)
    return canvas


def pointing_hand(w, h, cx, tip):
    """A white glove pointing up, built back to front from separately ringed parts,
    so every part keeps its own ink line where it overlaps the one behind."""
    def part(draw):
        layer = PixelCanvas(w, h)
        draw(layer)
        layer.outline(P.INK)
        return layer

    def folded(x, top):
        def draw(layer):
            layer.rounded_rect(x, top, 6, 12, 2.5, P.WHITE)
            layer.rect(x + 4, top + 2, 1, 8, P.CLOUD_SHADE)
        return draw

    def palm(layer):
        layer.rounded_rect(cx - 5, tip + 17, 22, 15, 5, P.WHITE)
        layer.rect(cx + 13, tip + 19, 2, 10, P.CLOUD_SHADE)
        layer.rect(cx - 3, tip + 29, 18, 1, P.CLOUD_SHADE)

    def index(layer):
        layer.rounded_rect(cx - 2, tip, 7, 24, 3.4, P.WHITE)
        layer.rect(cx + 3, tip + 3, 1, 18, P.CLOUD_SHADE)
        layer.rect(cx - 1, tip + 2, 1, 3, P.CLOUD_SHADE)

    def thumb(layer):
        layer.ctx.save()
        layer.ctx.translate(cx - 4, tip + 21)
        layer.ctx.rotate(-0.5)
        layer.rounded_rect(-4, -7, 8, 14, 3.8, P.WHITE)
        layer.ctx.restore()
        layer.rect(cx - 3, tip + 24, 2, 2, P.CLOUD_SHADE)

    def cuff(layer):
        light, base, dark = P.BUTTON_COLOURS["blue"]
        layer.rounded_rect(cx - 7, tip + 30, 26, 8, 2, base)
        layer.rect(cx - 6, tip + 31, 24, 1, light)
        layer.rect(cx - 6, tip + 36, 24, 1, dark)

    return [part(folded(cx + 13, tip + 13)), part(folded(cx + 8, tip + 11)),
            part(folded(cx + 3, tip + 10)), part(palm), part(index), part(thumb), part(cuff)]


def button_body(size, colour, radius):
    """The raised, ink-ringed key shared by the buttons and the toggles."""
    w, h = size
    light, base, dark = P.BUTTON_COLOURS[colour]
    canvas = PixelCanvas(w, h)
    canvas.rounded_rect(0, 0, w, h, radius, P.INK)
    canvas.rounded_rect(1, 1, w - 2, h - 2, radius - 1, dark)
    canvas.rounded_rect(1, 1, w - 2, h - 4, radius - 1, base)
    canvas.rect(3, 2, w - 6, 1, light)
    canvas.rect(2, 3, 1, 2, light)
    return canvas


def draw_button(label, colour):
    w, h = BUTTON_SIZE
    canvas = button_body(BUTTON_SIZE, colour, 3.5)
    tw, th = styles.LABEL.size(label)
    styles.LABEL.stamp(canvas, label, (w - tw + 1) // 2, 2)
    return canvas


def draw_game_over(w, h):
    canvas = PixelCanvas(w, h)
    tw, th = styles.HEADING.size("GAME OVER")
    styles.HEADING.stamp(canvas, "GAME OVER", (w - tw) // 2, (h - th) // 2)
    return canvas


def draw_score_board(w, h, lines):
    """lines: the art rows (top, bottom) of the two number slots the game writes into."""
    canvas = PixelCanvas(w, h)
    canvas.rounded_rect(0, 0, w, h, 6, P.INK)
    canvas.rounded_rect(1, 1, w - 2, h - 2, 5, P.WOOD_DARK)
    canvas.rounded_rect(1, 1, w - 2, h - 4, 5, P.WOOD)
    canvas.rect(5, 2, w - 10, 1, P.WOOD_LIGHT)
    canvas.rounded_rect(4, 4, w - 8, h - 9, 3, P.INK)
    canvas.rounded_rect(5, 5, w - 10, h - 11, 2, P.SLOT)
    canvas.rect(6, 5, w - 12, 1, P.SLOT_SHADE)
    for (top, bottom), label, icon in zip(lines, ("SCORE", "BEST"), (icons.STAR, icons.CROWN)):
        slot_left, slot_right = SLOT_COLUMNS
        canvas.rounded_rect(slot_left, top, slot_right - slot_left + 1, bottom - top + 1, 2,
                            P.SLOT_SHADE)
        canvas.rect(slot_left + 1, top, slot_right - slot_left - 1, 1, P.INK)
        lw, lh = styles.PANEL_LABEL.size(label)
        styles.PANEL_LABEL.stamp(canvas, label, 5 + (31 - lw) // 2,
                                 (top + bottom + 1 - lh) // 2)
        glyph = icons.mask(icon)
        gx = 80 + (w - 6 - 80 - glyph.shape[1]) // 2
        gy = (top + bottom + 1 - glyph.shape[0]) // 2
        canvas.paint_mask(ringed(glyph), P.INK, gx - 1, gy - 1)
        canvas.paint_mask(glyph, P.GOLD, gx, gy)
        canvas.paint_mask(glyph[:3], P.GOLD_LIGHT, gx, gy)
    for x in (8, w - 9):
        for y in (8, h - 11):
            canvas.plot(x, y, P.SLOT_DARK)
    return canvas


def ringed(glyph):
    """The glyph's cells and their eight neighbours, one cell larger all round."""
    padded = numpy.zeros((glyph.shape[0] + 2, glyph.shape[1] + 2), bool)
    padded[1:-1, 1:-1] = glyph
    return grow(padded, diagonal=True)


def draw_bonus(w, h):
    canvas = PixelCanvas(w, h)
    tw, th = styles.BONUS.size("+100")
    styles.BONUS.stamp(canvas, "+100", (w - tw) // 2, (h - th) // 2)
    return canvas


def draw_toggle(glyph_rows, colour, accent=P.RED):
    w, h = TOGGLE_SIZE
    canvas = button_body(TOGGLE_SIZE, colour, 3)
    glyph = icons.mask(glyph_rows)
    gx = (w - glyph.shape[1] + 1) // 2
    gy = 2 + (h - 4 - glyph.shape[0]) // 2
    canvas.paint_mask(glyph, P.WHITE, gx, gy)
    canvas.paint_mask(icons.mask(glyph_rows, "x"), accent, gx, gy)
    return canvas


def draw_pause():
    return draw_toggle(icons.PAUSE, "blue")


def draw_play():
    return draw_toggle(icons.PLAY, "green")


def draw_sound_on():
    return draw_toggle(icons.SPEAKER_ON, "blue")


def draw_sound_off():
    return draw_toggle(icons.SPEAKER_OFF, "grey")
