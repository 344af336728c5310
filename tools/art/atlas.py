"""Packs equal frames into a grid sheet and describes them in the texture-atlas format."""

from xml.sax.saxutils import quoteattr

import numpy

from png_io import surface_pixels

PADDING = 2


def pack(frames, columns):
    """frames: (name, PixelCanvas) pairs of one size. Returns the RGBA sheet and the
    rectangle of every frame, in sheet pixels."""
    first = surface_pixels(frames[0][1].upscaled())
    fh, fw = first.shape[:2]
    rows = (len(frames) + columns - 1) // columns
    sheet = numpy.zeros((PADDING + rows * (fh + PADDING), PADDING + columns * (fw + PADDING), 4),
                        numpy.uint8)
    rects = []
    for index, (name, canvas) in enumerate(frames):
        pixels = surface_pixels(canvas.upscaled())
        if pixels.shape[:2] != (fh, fw):
            raise ValueError(f"{name} is {pixels.shape[1]}x{pixels.shape[0]}, not {fw}x{fh}")
        x = PADDING + (index % columns) * (fw + PADDING)
        y = PADDING + (index // columns) * (fh + PADDING)
        sheet[y:y + fh, x:x + fw] = pixels
        rects.append((name, x, y, fw, fh))
    return sheet, rects


def atlas_xml(image_name, rects):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f"<TextureAtlas imagePath={quoteattr(image_name)}>"]
    for name, x, y, w, h in sorted(rects):
        lines.append(f'  <SubTexture name={quoteattr(name)} x="{x}" y="{y}" '
                     f'width="{w}" height="{h}"/>')
    lines.append("</TextureAtlas>")
    return "\n".join(lines) + "\n"
