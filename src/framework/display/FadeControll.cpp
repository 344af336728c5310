/*
 * Keeps the latest fade in one slot among the runtime's services. FadeIn and FadeOut differ only
 * in the effect type they hand to start, which fills the slot; a finished fade stays there until
 * the next one replaces it.
 */
#include "framework/display/FadeControll.hpp"

#include "framework/display/EffectFadeIn.hpp"
#include "framework/display/EffectFadeOut.hpp"
#include "runtime/Runtime.hpp"

namespace kavelin {

namespace {

struct Fades {
    std::shared_ptr<FadeEffect> lastFade;
};

Fades& fades() { return rt::Runtime::current().services().get<Fades>(); }

template <class Effect>
void start(std::shared_ptr<rt::Displayable> object, double finalAlpha, std::function<void()> onComplete) {
    Fades& f = fades();
    // Stopped explicitly, as a caller may still hold the old fade from lastFade and releasing the
    // slot alone would leave it running.
    if (f.lastFade) f.lastFade->removeEvent();
    f.lastFade = std::make_shared<Effect>(std::move(object), finalAlpha, std::move(onComplete));
}

} // namespace

void FadeControll::FadeIn(std::shared_ptr<rt::Displayable> object, double finalAlpha, std::function<void()> onComplete) {
    start<EffectFadeIn>(std::move(object), finalAlpha, std::move(onComplete));
}

void FadeControll::FadeOut(std::shared_ptr<rt::Displayable> object, double finalAlpha,
                           std::function<void()> onComplete) {
    start<EffectFadeOut>(std::move(object), finalAlpha, std::move(onComplete));
}

std::shared_ptr<FadeEffect> FadeControll::lastFade() { return fades().lastFade; }

} // namespace kavelin
