#pragma once

#include "elements/SheetWidget.hpp"
#include "gpu/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// The game-over screen's score board: this round's score on the upper line, the best score
// on the lower one, each centred in its line.
class ScoreDisplay : public SheetWidget {
public:
    ScoreDisplay();
    void updateCurrentScore(const std::string& score) { currentScore->setText(score); }
    void updateBestScore(const std::string& score) { bestScore->setText(score); }

    std::shared_ptr<gpu::TextField> currentScore;
    std::shared_ptr<gpu::TextField> bestScore;
};

} // namespace game
