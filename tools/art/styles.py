"""The lettering styles shared by the sheets and the banner."""

import palette as P
from lettering import Lettering
from palette import hex_rgb

GOLD_FILLS = [hex_rgb("#ffe96e"), hex_rgb("#ffd640"), hex_rgb("#ffbd2e"), hex_rgb("#ffa01f")]
RED_FILLS = [hex_rgb("#ff8a7a"), hex_rgb("#ff5d5d"), hex_rgb("#f2445a"), hex_rgb("#dc3554")]

TITLE = Lettering(GOLD_FILLS, top_light=P.GOLD_LIGHT, shadow=P.GOLD_SHADOW, depth=2,
                  cell=2, tracking=2)
HEADING = Lettering(RED_FILLS, top_light=P.RED_LIGHT, shadow=P.RED_SHADOW, depth=2,
                    cell=2, tracking=1, space=4)
BONUS = Lettering(GOLD_FILLS, top_light=P.GOLD_LIGHT, shadow=P.GOLD_SHADOW, depth=1,
                  cell=2, tracking=2)
HINT = Lettering([P.WHITE, P.WHITE, P.CLOUD_SHADE], shadow=P.CLOUD_EDGE, depth=2,
                 cell=2, tracking=2)
LABEL = Lettering([P.WHITE, P.WHITE, P.CREAM_SHADE], cell=1, tracking=1)
PANEL_LABEL = Lettering([P.GOLD_LIGHT, P.GOLD, P.GOLD_DEEP], cell=1, tracking=1)
SLOGAN = Lettering([P.WHITE, P.WHITE, P.CLOUD_SHADE], cell=1, tracking=1)
