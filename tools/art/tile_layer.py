"""A layer of a picture that repeats sideways: drawn three tiles wide so outlines
and shapes that cross a tile edge continue on the other side, then cut to one tile."""

from pixel_canvas import PixelCanvas


class TileLayer:
    def __init__(self, width, height):
        self.tile_width = width
        self.wide = PixelCanvas(width * 3, height)

    def each_copy(self, draw):
        """Calls draw(canvas, dx) for every copy offset that can reach the middle tile.
        Give each step of a picture its own call: a step that paints a backing would
        otherwise cover what the previous copy's later steps spilled over the edge."""
        for k in range(0, 3):
            draw(self.wide, k * self.tile_width)

    def outline(self, rgb, diagonal=False):
        self.wide.outline(rgb, diagonal)

    def tile(self):
        out = PixelCanvas(self.tile_width, self.wide.height)
        out.blit(self.wide, -self.tile_width, 0)
        return out
