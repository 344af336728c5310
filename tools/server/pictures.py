"""The pictures of the server's web site and update packages, drawn with code."""
from painter import Canvas

SKY_TOP, SKY_BOTTOM = (70, 130, 200), (190, 225, 250)
GROUND, GRASS = (120, 85, 50), (90, 160, 60)
RUNNER, EYE = (240, 120, 40), (255, 255, 255)
BOX, BOX_EDGE = (180, 130, 70), (120, 80, 40)
PIPE, PIPE_EDGE = (60, 170, 90), (30, 110, 60)


def runner(canvas, x, ground):
    """The game's runner, mid-jump, its feet `ground` high."""
    canvas.disc(x, ground - 34, 12, RUNNER)
    canvas.box(x - 8, ground - 24, x + 8, ground - 6, RUNNER)
    canvas.box(x - 9, ground - 6, x - 3, ground, RUNNER)
    canvas.box(x + 3, ground - 8, x + 9, ground - 2, RUNNER)
    canvas.disc(x + 5, ground - 37, 3, EYE)


def scene(width, height, ground_height, obstacles):
    canvas = Canvas(width, height, SKY_BOTTOM)
    canvas.vertical_gradient(SKY_TOP, SKY_BOTTOM)
    ground = height - ground_height
    canvas.box(0, ground, width, height, GROUND)
    canvas.box(0, ground, width, ground + 6, GRASS)
    for left, kind, size in obstacles:
        if kind == "box":
            canvas.box(left, ground - size, left + size, ground, BOX_EDGE)
            canvas.box(left + 3, ground - size + 3, left + size - 3, ground - 3, BOX)
        else:
            canvas.box(left, ground - size, left + 26, ground, PIPE_EDGE)
            canvas.box(left + 3, ground - size, left + 23, ground, PIPE)
            canvas.box(left - 4, ground - size, left + 30, ground - size + 10, PIPE_EDGE)
    return canvas, ground


def banner():
    """The home page's banner, 440 by 140: the runner leaping over a box towards a pipe."""
    canvas, ground = scene(440, 140, 28, [(150, "box", 34), (330, "pipe", 58)])
    runner(canvas, 100, ground - 40)
    return canvas.png()


def icon(kind):
    """A square picture of 96: the runner, a box or a pipe alone on the ground."""
    canvas, ground = scene(96, 96, 20, [] if kind == "runner" else [(31 if kind == "box" else 35, kind, 34)])
    if kind == "runner":
        runner(canvas, 48, ground)
    return canvas.png()


def update_picture(version):
    """An update package's picture, 160 by 120, with as many boxes as its version."""
    canvas, ground = scene(160, 120, 22, [(20 + i * 30, "box", 22) for i in range(version)])
    runner(canvas, 30 + version * 30, ground - 30)
    return canvas.png()
