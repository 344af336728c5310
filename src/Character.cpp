#include "Character.hpp"

#include "gpu/Engine.hpp"
#include "gpu/Juggler.hpp"
#include "runtime/EmbeddedAsset.hpp"

RT_DECLARE_EMBEDDED_ASSET(CharacterSprites);

namespace game {

namespace {
// The animation clock of the display framework, if it runs.
gpu::Juggler* animationClock() { return gpu::Engine::current() ? &gpu::Engine::current()->juggler() : nullptr; }
} // namespace

Character::Character(std::function<void()> onLoadCallback)
    : AtlasSprite("character.xml", "CharacterSprites", RT_EMBEDDED_ASSET(CharacterSprites),
                  {{"stoped", false}, {"walking_", true}, {"jumping", false}}, std::move(onLoadCallback)) {}

void Character::clipsReady() {
    // Standing shows its first frame and is not put on the clock.
    show(STOPED);
    animationState_ = STOPED;
    centrePivot();
}

void Character::switchTo(std::int32_t state) {
    if (clipTable.empty() || state == animationState_) return;
    gpu::Juggler* clock = animationClock();
    if (clock) clock->remove(clipTable[static_cast<std::size_t>(animationState_)].get());
    show(state);
    if (clock) clock->add(shownClip);
    animationState_ = state;
}

void Character::stopAnimation() {
    if (shownClip) shownClip->stop();
}

void Character::playAnimation() {
    if (shownClip) shownClip->play();
}

} // namespace game
