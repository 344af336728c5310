"""Pictures for looking at the art: the sheet with its regions, mock game screens
built from the regions at their game positions, the runner's frames, the gauge."""

import math
import os

import cairo

from regions import BY_NAME, REGIONS

STAGE = (307, 512)
INK_TEXT = (0x15 / 255, 0x11 / 255, 0x1B / 255)
GAME_FONT = "Font04B"


def use_game_font(font_dir, work_dir):
    """Lets the mock screens letter with the game's own font, when it is there, through
    a fontconfig setup of their own; cairo falls back to a system font otherwise."""
    config = work_dir / "quillmarsh-fonts.conf"
    config.write_text(
        '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
        '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
        f'  <dir>{font_dir}</dir>\n'
        f'  <cachedir>{work_dir / "quillmarsh-font-cache"}</cachedir>\n</fontconfig>\n')
    os.environ["FONTCONFIG_FILE"] = str(config)


def checker(ctx, w, h, size=8):
    for y in range(0, h, size):
        for x in range(0, w, size):
            shade = 0.82 if (x // size + y // size) % 2 else 0.92
            ctx.set_source_rgb(shade, shade, shade)
            ctx.rectangle(x, y, size, size)
            ctx.fill()


def sheet_preview(sheet_surface, path, zoom=2):
    w, h = sheet_surface.get_width(), sheet_surface.get_height()
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * zoom, h * zoom)
    ctx = cairo.Context(out)
    checker(ctx, w * zoom, h * zoom, 16)
    ctx.save()
    ctx.scale(zoom, zoom)
    pattern = cairo.SurfacePattern(sheet_surface)
    pattern.set_filter(cairo.FILTER_NEAREST)
    ctx.set_source(pattern)
    ctx.paint()
    ctx.restore()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(11)
    for index, region in enumerate(REGIONS):
        ctx.set_source_rgb(*((1, 0.1, 0.3) if index % 2 else (0.1, 0.2, 1)))
        ctx.set_line_width(1)
        ctx.rectangle(region.x * zoom, region.y * zoom, region.width * zoom, region.height * zoom)
        ctx.stroke()
        label = region.name.split(".")[-1]
        extents = ctx.text_extents(label)
        lx, ly = region.x * zoom + 2, region.y * zoom + 2
        ctx.set_source_rgba(0, 0, 0, 0.7)
        ctx.rectangle(lx, ly, extents.x_advance + 4, 14)
        ctx.fill()
        ctx.set_source_rgb(1, 1, 1)
        ctx.move_to(lx + 2, ly + 11)
        ctx.show_text(label)
    out.write_to_png(str(path))


class MockStage:
    """A 307 by 512 stage drawn with the regions cut exactly as the game cuts them."""

    def __init__(self, sheet_surface):
        self.sheet = sheet_surface
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *STAGE)
        self.ctx = cairo.Context(self.surface)

    def image(self, name, x, y, scale=1.0, pivot=(0.0, 0.0), rotation=0.0):
        """Draws the region's image with its pivot (fractions of its size) at (x, y)."""
        region = BY_NAME[name]
        shown_w, shown_h = region.shown_size()
        self.texture(self.sheet, (region.x, region.y, region.width, region.height),
                     region.scale, x, y, scale, (pivot[0] * shown_w, pivot[1] * shown_h), rotation)

    def texture(self, surface, rect, factor, x, y, scale=1.0, pivot=(0.0, 0.0), rotation=0.0):
        rx, ry, rw, rh = rect
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(rotation)
        ctx.scale(scale, scale)
        ctx.translate(-pivot[0], -pivot[1])
        ctx.scale(1 / factor, 1 / factor)
        ctx.rectangle(0, 0, rw, rh)
        ctx.clip()
        pattern = cairo.SurfacePattern(surface)
        pattern.set_filter(cairo.FILTER_BILINEAR)
        pattern.set_extend(cairo.EXTEND_PAD)
        matrix = cairo.Matrix(x0=rx, y0=ry)
        pattern.set_matrix(matrix)
        ctx.set_source(pattern)
        ctx.paint()
        ctx.restore()

    def scenery(self, background_x, ground_x):
        for i in range(4):
            self.image("Background", background_x + i * 286, 0)
        for i in range(4):
            self.image("Ground", ground_x + i * 305, 400)

    def text(self, text, x, y, w, h, size, colour, centred):
        ctx = self.ctx
        ctx.select_font_face(GAME_FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(size)
        extents = ctx.text_extents(text)
        tx = x + (w - extents.x_advance) / 2 if centred else x + 2
        ty = y + h / 2 + extents.height / 2
        ctx.set_source_rgb(*colour)
        ctx.move_to(tx, ty)
        ctx.show_text(text)

    def grey_zoom_of(self, other):
        """The game-over backdrop: the lost round in grey, zoomed toward the runner."""
        ctx = self.ctx
        ctx.save()
        w, h = STAGE
        ctx.translate(w / 2 + 20, h / 2 - 240)
        ctx.scale(2.5, 2.5)
        ctx.translate(-w / 2, -h / 2)
        ctx.set_source_surface(other.surface, 0, 0)
        ctx.paint()
        ctx.restore()
        ctx.save()
        ctx.set_operator(cairo.OPERATOR_HSL_SATURATION)
        ctx.set_source_rgb(0.5, 0.5, 0.5)
        ctx.paint()
        ctx.restore()


def side_by_side(surfaces, path, zoom=1, gap=8):
    w = sum(s.get_width() for s in surfaces) + gap * (len(surfaces) - 1)
    h = max(s.get_height() for s in surfaces)
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w * zoom), int(h * zoom))
    ctx = cairo.Context(out)
    ctx.set_source_rgb(0.2, 0.2, 0.25)
    ctx.paint()
    ctx.scale(zoom, zoom)
    x = 0
    for surface in surfaces:
        pattern = cairo.SurfacePattern(surface)
        pattern.set_filter(cairo.FILTER_NEAREST)
        pattern.set_matrix(cairo.Matrix(x0=-x))
        ctx.set_source(pattern)
        ctx.rectangle(x, 0, surface.get_width(), surface.get_height())
        ctx.fill()
        x += surface.get_width() + gap
    out.write_to_png(str(path))


def frames_preview(sheet_surface, rects, path, zoom=3, columns=8, backdrop=(0.62, 0.86, 1.0)):
    fw, fh = rects[0][3], rects[0][4]
    rows = math.ceil(len(rects) / columns)
    cell_w, cell_h = fw * zoom + 12, fh * zoom + 26
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, cell_w * columns, cell_h * rows)
    ctx = cairo.Context(out)
    ctx.set_source_rgb(*backdrop)
    ctx.paint()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(12)
    for index, (name, x, y, w, h) in enumerate(rects):
        cx, cy = (index % columns) * cell_w + 6, (index // columns) * cell_h + 4
        ctx.save()
        ctx.translate(cx, cy)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.rectangle(0, 0, w * zoom, h * zoom)
        ctx.fill()
        ctx.scale(zoom, zoom)
        pattern = cairo.SurfacePattern(sheet_surface)
        pattern.set_filter(cairo.FILTER_NEAREST)
        pattern.set_matrix(cairo.Matrix(x0=x, y0=y))
        ctx.set_source(pattern)
        ctx.rectangle(0, 0, w, h)
        ctx.fill()
        ctx.restore()
        ctx.set_source_rgb(0.1, 0.1, 0.2)
        ctx.move_to(cx, cy + h * zoom + 16)
        ctx.show_text(name)
    out.write_to_png(str(path))
