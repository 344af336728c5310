/*
 * Builds the score board: a sheet picture with two text lines over it, both reading "0" until they
 * are updated.
 */
#include "elements/ScoreDisplay.hpp"

#include "textures/SheetRegions.hpp"

#include "textures/Font04B.hpp"

namespace game {

namespace {
std::shared_ptr<gpu::TextField> scoreLine(double y) {
    Font04B::registerFont();
    auto line = std::make_shared<gpu::TextField>(227, 30, "0", Font04B::NAME, 20, 0xFFFFFF);
    line->setHAlign(gpu::TextField::HAlign::CENTER);
    line->setVAlign(gpu::TextField::VAlign::CENTER);
    // Each line is 30 high, so tops at 29 and 70 leave 11 free between them.
    line->setY(y);
    return line;
}
} // namespace

ScoreDisplay::ScoreDisplay()
    : SheetWidget(SheetRegions::SCORE_DISPLAY, Horizontal::CENTER, Vertical::CENTER),
      currentScore(scoreLine(29)),
      bestScore(scoreLine(70)) {
    addChild(currentScore);
    addChild(bestScore);
    // The base aligned the pivot to the picture alone; this repeats it over bounds that include
    // the lines.
    alignPivot(Horizontal::CENTER, Vertical::CENTER);
}

} // namespace game
