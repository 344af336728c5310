#pragma once

namespace game {

// The one place that decides how loud the whole game is: silent while the player has muted
// it, while the player has paused the round and while the application is in the background.
double masterVolume(bool muted, bool paused, bool active);
// Sets the global mixer to that volume.
void applyMasterVolume(bool muted, bool paused, bool active);

} // namespace game
