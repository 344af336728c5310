/*
 * Registers the embedded regular and bold faces under one name, so the BOLD flag is what tells the
 * two apart.
 */
#include "runtime/DefaultFont.hpp"

#include "runtime/EmbeddedAsset.hpp"
#include "runtime/TextRasterizer.hpp"

RT_DECLARE_EMBEDDED_ASSET(rt_DejaVuSans);
RT_DECLARE_EMBEDDED_ASSET(rt_DejaVuSansBold);

namespace rt {

void DefaultFont::registerWith(TextRasterizer& rasterizer) {
    rasterizer.registerFont(NAME, RT_EMBEDDED_ASSET(rt_DejaVuSans));
    rasterizer.registerFont(NAME, RT_EMBEDDED_ASSET(rt_DejaVuSansBold), TextRasterizer::BOLD);
}

} // namespace rt
