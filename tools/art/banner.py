"""The house banner, 320 by 100: the game advertising itself in its own look."""

import palette as P
import runner
import scenery
import styles
import widgets
from pixel_canvas import PixelCanvas
from tile_layer import TileLayer

BANNER_SIZE = (160, 50)
# Plain lettering, not a button: the banner advertises the game it is shown in, so a tap on it
# has nowhere else to take the player.
SLOGAN = "TAP TO JUMP HIGHER!"


def draw_banner():
    w, h = BANNER_SIZE
    canvas = PixelCanvas(w, h)
    scenery.dither_bands(canvas, P.SKY_BANDS[:6], 0, 40)
    clouds = PixelCanvas(w, h)
    scenery.draw_cloud(clouds, 46, 9, 0.55)
    scenery.draw_cloud(clouds, 138, 30, 0.5)
    clouds.outline(P.CLOUD_EDGE)
    canvas.blit(clouds, 0, 0)
    hills = TileLayer(w, h)

    def draw_hills(layer, dx):
        for x in range(w):
            top = round(36 + scenery.wave(x, w, [(2, 2, 0.5), (5, 1, 1.3)]))
            layer.rect(x + dx, top, 1, h - top, P.HILL_NEAR)
            layer.rect(x + dx, top, 1, 1, P.HILL_NEAR_LIGHT)
    hills.each_copy(draw_hills)
    canvas.blit(hills.tile(), 0, 0)
    ground = scenery.draw_ground()
    canvas.blit(ground, 0, 41)
    canvas.blit(ground, ground.width, 41)

    title = styles.TITLE
    tw, th = title.size("QUILLMARSH")
    title.stamp(canvas, "QUILLMARSH", 39, 3)
    sw, _ = styles.SLOGAN.size(SLOGAN)
    styles.SLOGAN.stamp(canvas, SLOGAN, 39 + (tw - sw) // 2, 28)
    hero = dict(runner.jumping_frames())["jumping_06"]
    canvas.blit(hero, 4, 1)
    widgets.sparkle(canvas, 31, 6)
    canvas.rect(0, 0, w, 1, P.INK)
    canvas.rect(0, h - 1, w, 1, P.INK)
    canvas.rect(0, 0, 1, h, P.INK)
    canvas.rect(w - 1, 0, 1, h, P.INK)
    return canvas
