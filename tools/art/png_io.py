"""Moves pictures between cairo surfaces and straight-alpha RGBA arrays, and writes PNGs."""

import struct
import zlib

import cairo
import numpy

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA_8_BIT = (8, 6, 0, 0, 0)  # bit depth, colour type, compression, filter, interlace
FILTER_UP = 2


def surface_pixels(surface):
    """Straight-alpha RGBA array of a cairo surface."""
    surface.flush()
    h, w, stride = surface.get_height(), surface.get_width(), surface.get_stride()
    bgra = numpy.ndarray((h, stride // 4, 4), numpy.uint8, surface.get_data())[:, :w]
    rgba = bgra[:, :, [2, 1, 0, 3]].astype(numpy.float64)
    alpha = rgba[:, :, 3:4]
    rgba[:, :, :3] = numpy.where(alpha > 0, rgba[:, :, :3] * 255.0 / numpy.maximum(alpha, 1), 0)
    return numpy.clip(numpy.round(rgba), 0, 255).astype(numpy.uint8)


def pixels_surface(rgba):
    """A cairo surface holding a straight-alpha RGBA array."""
    h, w = rgba.shape[:2]
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surface.get_stride()
    target = numpy.ndarray((h, stride // 4, 4), numpy.uint8, surface.get_data())[:, :w]
    alpha = rgba[:, :, 3:4].astype(numpy.float64)
    premultiplied = numpy.round(rgba[:, :, :3] * alpha / 255.0).astype(numpy.uint8)
    target[:, :, 0] = premultiplied[:, :, 2]
    target[:, :, 1] = premultiplied[:, :, 1]
    target[:, :, 2] = premultiplied[:, :, 0]
    target[:, :, 3] = rgba[:, :, 3]
    surface.mark_dirty()
    return surface


def save_png(rgba, path):
    """Writes a straight-alpha RGBA array as it is. Cairo's own writer goes through
    premultiplied pixels, which would turn the colour of every transparent pixel black."""
    h, w = rgba.shape[:2]
    rows = rgba.reshape(h, w * 4).astype(numpy.int16)
    above = numpy.zeros_like(rows)
    above[1:] = rows[:-1]
    filtered = numpy.empty((h, 1 + w * 4), numpy.uint8)
    filtered[:, 0] = FILTER_UP
    filtered[:, 1:] = (rows - above) % 256
    header = struct.pack(">II5B", w, h, *RGBA_8_BIT)
    path.write_bytes(PNG_SIGNATURE + png_chunk(b"IHDR", header)
                     + png_chunk(b"IDAT", zlib.compress(filtered.tobytes(), 9))
                     + png_chunk(b"IEND", b""))


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
