"""The runner: a round purple quill-pup in red sneakers, facing right.
Every frame is FRAME_SIZE art pixels; standing and running frames touch the bottom row."""

import math
from dataclasses import dataclass, field

import numpy

import palette as P
from pixel_canvas import PixelCanvas

FRAME_SIZE = (32, 40)
GROUND_ROW = FRAME_SIZE[1]


@dataclass
class Pose:
    cx: float = 16.0
    cy: float = 25.0
    rx: float = 10.5
    ry: float = 10.0
    # far foot first: it is drawn darker, behind the body; the near foot in front
    feet: list = field(default_factory=lambda: [(12, GROUND_ROW), (19, GROUND_ROW)])
    eyes: str = "open"               # open, happy, squint
    mouth: str = "smile"             # smile, open
    quill_all_round: bool = False    # rolled into a spiky ball


def quill_points(pose):
    """Triangles of the crest: around the back, or all round when rolled up."""
    if pose.quill_all_round:
        angles = [i * 2 * math.pi / 11 for i in range(11)]
        half, reach = 0.30, 1.42
    else:
        angles = [math.radians(a) for a in (68, 96, 124, 152, 180, 208, 236)]
        half, reach = 0.24, 1.45
    spikes = []
    for index, a in enumerate(angles):
        def on(r, ang):
            return (pose.cx + math.cos(ang) * pose.rx * r, pose.cy - math.sin(ang) * pose.ry * r)
        spikes.append((index, [on(0.82, a - half), on(reach, a), on(0.82, a + half)]))
    return spikes


def draw_runner(pose):
    w, h = FRAME_SIZE
    body = PixelCanvas(w, h)
    (far_x, far_y), (near_x, near_y) = pose.feet
    draw_leg(body, pose, far_x, far_y)
    draw_shoe(body, far_x, far_y, P.SHOE_DARK)
    draw_leg(body, pose, near_x, near_y)
    for index, tri in quill_points(pose):
        body.polygon(tri, P.QUILL_DARK if index % 2 else P.QUILL)
    body.ellipse(pose.cx, pose.cy, pose.rx, pose.ry, P.QUILL)
    body.ellipse(pose.cx - 1, pose.cy - 1.5, pose.rx - 3, pose.ry - 3.5, P.QUILL_LIGHT)
    body.ellipse(pose.cx - 0.5, pose.cy - 0.5, pose.rx - 2.5, pose.ry - 2.5, P.QUILL)
    if not pose.quill_all_round:
        body.ellipse(pose.cx + pose.rx - 0.5, pose.cy + pose.ry * 0.12, 3.2, 2.4, P.FACE)
    draw_face(body, pose)
    draw_shoe(body, near_x, near_y, P.SHOE)
    body.outline(P.INK)
    draw_details(body, pose)
    return body


def draw_leg(canvas, pose, fx, fy):
    hip_x = pose.cx + (fx - pose.cx) * 0.5
    hip_y = pose.cy + pose.ry * 0.7
    canvas.ctx.move_to(hip_x, hip_y)
    canvas.ctx.line_to(fx, fy - 2)
    canvas.ctx.set_line_width(2.4)
    canvas.set_colour(P.QUILL_DARK)
    canvas.ctx.stroke()


def draw_shoe(canvas, fx, fy, colour):
    canvas.ellipse(fx + 1, fy - 2.2, 3.6, 2.3, colour)
    canvas.rect(fx - 2, fy - 1, 7, 1, P.WHITE)
    canvas.plot(fx + 2, fy - 3, P.WHITE)


def draw_face(canvas, pose):
    """Peach face and belly on the front half, clipped to the body's round."""
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(pose.cx, pose.cy)
    ctx.scale(pose.rx, pose.ry)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.save()
    ctx.clip()
    fx = pose.cx + pose.rx * 0.5
    canvas.ellipse(fx, pose.cy + pose.ry * 0.18, pose.rx * 0.66, pose.ry * 0.78, P.FACE)
    canvas.ellipse(fx - 1, pose.cy + pose.ry * 0.78, pose.rx * 0.5, pose.ry * 0.26, P.FACE_SHADE)
    ctx.restore()


def draw_details(canvas, pose):
    """Eyes, snout, cheeks and mouth, drawn after the outline so they stay crisp."""
    cx, cy, rx, ry = pose.cx, pose.cy, pose.rx, pose.ry
    nose_x, nose_y = round(cx + rx + 1.5), round(cy + ry * 0.12 - 1.5)
    canvas.rect(nose_x, nose_y, 2, 2, P.INK)
    canvas.plot(nose_x, nose_y, P.NOSE)
    near_x, eye_y = round(cx + rx * 0.22), round(cy - ry * 0.5)
    far_x = round(cx + rx * 0.68)
    if pose.eyes == "happy":
        for x0 in (near_x - 1, far_x):
            canvas.plot(x0, eye_y + 2, P.INK)
            canvas.plot(x0 + 1, eye_y + 1, P.INK)
            canvas.plot(x0 + 2, eye_y + 2, P.INK)
    elif pose.eyes == "squint":
        canvas.rect(near_x - 1, eye_y + 2, 3, 1, P.INK)
        canvas.plot(near_x + 1, eye_y + 1, P.INK)
        canvas.rect(far_x, eye_y + 2, 2, 1, P.INK)
    else:
        canvas.rect(near_x, eye_y, 2, 4, P.INK)
        canvas.plot(near_x, eye_y, P.WHITE)
        canvas.rect(far_x, eye_y + 1, 2, 3, P.INK)
        canvas.plot(far_x, eye_y + 1, P.WHITE)
    canvas.rect(near_x - 2, eye_y + 5, 2, 1, P.CHEEK)
    mouth_x, mouth_y = round(cx + rx * 0.62), round(cy + ry * 0.42)
    if pose.mouth == "open":
        canvas.rect(mouth_x, mouth_y, 3, 2, P.INK)
        canvas.rect(mouth_x + 1, mouth_y + 1, 1, 1, P.NOSE)
    else:
        canvas.plot(mouth_x, mouth_y, P.INK)
        canvas.rect(mouth_x + 1, mouth_y + 1, 2, 1, P.INK)
        canvas.plot(mouth_x + 3, mouth_y, P.INK)


def standing_frames():
    return [("stoped_00", draw_runner(Pose()))]


def running_frames(count=8):
    frames = []
    for i in range(count):
        theta = 2 * math.pi * i / count
        bob = round(1.5 * abs(math.sin(theta)))
        feet = []
        for phase, back in ((theta + math.pi, 2), (theta, 0)):
            x = 16 - back - 6.5 * math.cos(phase)
            lift = max(0.0, 3.5 * math.sin(phase))
            feet.append((round(x), GROUND_ROW - round(lift)))
        pose = Pose(cy=25 - bob, feet=feet)
        frames.append((f"walking_{i:02d}", draw_runner(pose)))
    return frames


def jumping_frames():
    crouch = Pose(cy=28, rx=12, ry=8.5, feet=[(10, GROUND_ROW), (21, GROUND_ROW)],
                  eyes="squint")
    spring = Pose(cy=20, rx=9.2, ry=11.5, feet=[(14, GROUND_ROW - 3), (18, GROUND_ROW)],
                  mouth="open")
    tuck = Pose(cy=19, rx=10, ry=10, feet=[(19, 31), (23, 30)], eyes="happy",
                quill_all_round=True)
    unfold = Pose(cy=21, rx=10.2, ry=10.2, feet=[(12, GROUND_ROW - 4), (21, GROUND_ROW - 6)],
                  mouth="open")
    stretch = Pose(cy=23, rx=10, ry=10.5, feet=[(13, GROUND_ROW), (20, GROUND_ROW - 2)],
                   mouth="open")
    rolled = draw_runner(tuck)
    return [
        ("jumping_00", draw_runner(crouch)),
        ("jumping_01", draw_runner(spring)),
        ("jumping_02", rolled),
        ("jumping_03", rotated_quarter(rolled, 1, tuck)),
        ("jumping_04", rotated_quarter(rolled, 2, tuck)),
        ("jumping_05", draw_runner(unfold)),
        ("jumping_06", draw_runner(stretch)),
    ]


def rotated_quarter(canvas, turns, pose):
    """The rolled-up ball turned forward by quarter turns about its centre."""
    w, h = FRAME_SIZE
    size = 28
    x0, y0 = round(pose.cx - size / 2), round(pose.cy - size / 2) + 2
    px = canvas.pixels()
    square = numpy.array(px[y0:y0 + size, x0:x0 + size])
    out = PixelCanvas(w, h)
    opx = out.pixels()
    opx[y0:y0 + size, x0:x0 + size] = numpy.rot90(square, -turns)
    out.done()
    return out


def grounded_frame(name):
    """Frames shown while the runner stands on something; their feet meet the bottom row."""
    return name.startswith(("stoped", "walking_"))


def all_frames():
    return running_frames() + standing_frames() + jumping_frames()
