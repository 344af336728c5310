"""The four screens a player sees, composed from the sheets at the game's positions."""

from preview import INK_TEXT, STAGE, MockStage

WHITE = (1, 1, 1)


class Frames:
    """Named frames of an atlas sheet, drawn from their centre as the game pivots them."""

    def __init__(self, surface, rects):
        self.surface = surface
        self.rects = {name: (x, y, w, h) for name, x, y, w, h in rects}

    def draw(self, stage, name, x, y, scale, rotation=0.0):
        rx, ry, w, h = self.rects[name]
        stage.texture(self.surface, (rx, ry, w, h), 1, x, y, scale, (w / 2, h / 2), rotation)


def runner_y_on_ground(runner):
    """The runner's centre when the bottom of its frame rests on the ground line."""
    return 400 - runner.rects["stoped_00"][3] * 0.75 / 2


def main_screen(sheet):
    stage = MockStage(sheet)
    stage.scenery(0, 0)
    stage.image("Title", STAGE[0] / 2, 90, pivot=(0.5, 0))
    stage.image("TapAlert", 160, 230, pivot=(0.5, 0.5))
    stage.image("ScoreButton", 42, 345)
    stage.image("StartButton", 185, 345)
    stage.image("SoundControl.regionEnable", 290, 25, pivot=(1, 0))
    return stage


def hud(stage, gauge, level, score):
    stage.text(f"Score: {score}", 10, 10, 200, 30, 15, INK_TEXT, centred=False)
    gauge.draw(stage, f"fatigue_{level}_00", 265, 50, 0.7)
    stage.text("Stamina", 233, 10, 100, 30, 15, INK_TEXT, centred=False)


def play_screen(sheet, runner, gauge):
    """Running on the ground toward a bush and a crate, a tree scrolling away."""
    stage = MockStage(sheet)
    stage.scenery(-120, -200)
    stage.image("WoodBox", 262, 357)
    stage.image("Tree3", 150, 360.5)
    stage.image("Tree1", -20, 317)
    for i in range(4):
        stage.image("Ground", -200 + i * 305, 400)
    runner.draw(stage, "walking_03", 45, runner_y_on_ground(runner), 0.75)
    hud(stage, gauge, 0, 147)
    stage.image("PlayPause.regionPause", 293, 70, pivot=(1, 0))
    return stage


def jump_screen(sheet, runner, gauge):
    """In the air over a hedge, with the sky bonus showing and the game paused."""
    stage = MockStage(sheet)
    stage.scenery(-260, -480)
    stage.image("PipeBottom", 232, 280.4)
    stage.image("WoodBoxBig", 170, 277)
    stage.image("Tree4", 20, 359.5)
    stage.image("Tree2", -50, 317)
    for i in range(4):
        stage.image("Ground", -480 + i * 305, 400)
    runner.draw(stage, "jumping_06", 60, 300, 0.75)
    hud(stage, gauge, 2, 1288)
    stage.image("PlayPause.regionPlay", 293, 70, pivot=(1, 0))
    stage.image("More100", STAGE[0] / 2, 70, pivot=(0.5, 0))
    return stage


def lost_scene(sheet, runner, gauge):
    stage = MockStage(sheet)
    stage.scenery(-60, -120)
    stage.image("Tree2", 112, 317)
    for i in range(4):
        stage.image("Ground", -120 + i * 305, 400)
    runner.draw(stage, "jumping_06", 140, 395, 0.75, rotation=10.6)
    hud(stage, gauge, 1, 1288)
    return stage


def game_over_screen(sheet, runner, gauge):
    stage = MockStage(sheet)
    stage.scenery(-60, -120)
    stage.grey_zoom_of(lost_scene(sheet, runner, gauge))
    stage.image("GameOver", 60, 50)
    board_x, board_y = STAGE[0] / 2, 170
    stage.image("ScoreDisplay", board_x, board_y, pivot=(0.5, 0.5))
    left, top = board_x - 227 / 2, board_y - 116.5 / 2
    stage.text("1288", left, top + 29, 227, 30, 20, WHITE, centred=True)
    stage.text("20475", left, top + 70, 227, 30, 20, WHITE, centred=True)
    stage.image("MenuButton", 42, 250)
    stage.image("StartButton", 185, 250)
    return stage


def all_screens(sheet, runner, gauge):
    return [main_screen(sheet), play_screen(sheet, runner, gauge),
            jump_screen(sheet, runner, gauge), game_over_screen(sheet, runner, gauge)]
