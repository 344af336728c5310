/*
 * Turns three game states into a volume of 0 or 1 and hands it to the global mixer.
 */
#include "sfx/MasterVolume.hpp"

#include "runtime/SoundMixer.hpp"

namespace game {

double masterVolume(bool muted, bool paused, bool active) { return muted || paused || !active ? 0 : 1; }

void applyMasterVolume(bool muted, bool paused, bool active) {
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(masterVolume(muted, paused, active)));
}

} // namespace game
