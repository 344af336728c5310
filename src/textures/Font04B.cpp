/*
 * Registers the embedded font under its name; the static's initialiser runs on the first call
 * only.
 */
#include "textures/Font04B.hpp"

#include "gpu/TextField.hpp"
#include "runtime/EmbeddedAsset.hpp"

RT_DECLARE_EMBEDDED_ASSET(Font04B);

namespace game {

void Font04B::registerFont() {
    static const bool registered = [] {
        gpu::TextField::registerFont(NAME, RT_EMBEDDED_ASSET(Font04B));
        return true;
    }();
    (void)registered;
}

} // namespace game
