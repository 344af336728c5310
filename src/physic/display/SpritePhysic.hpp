#pragma once

#include "gpu/Sprite.hpp"
#include "physic/pivot/Pivot.hpp"
#include "physic/pivot/PivotRegister.hpp"

#include <string_view>

namespace physic {

// A sprite that takes part in the physics: the world moves, turns and measures it through
// its own registration point (`pivot()`), never through the display framework's pivot.
class SpritePhysic : public gpu::Sprite {
public:
    // The registration text is honoured; for the empty sprite every named point is (0, 0).
    explicit SpritePhysic(std::string_view pivot = Pivot::TOP_LEFT);

    PivotRegister& pivot() { return _pivot; }
    const PivotRegister& pivot() const { return _pivot; }
    // Registers a new text; the sprite does not move.
    void updatePivot(std::string_view pivot) { _pivot.newRegister(pivot); }

private:
    PivotRegister _pivot;
};

} // namespace physic
