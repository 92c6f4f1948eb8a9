/*
 * Scales each axis on its own and negates y, because window pixels count downwards.
 */
#include "engine/Viewport.h"

namespace engine {

Affine Viewport::unitsToWindow() const {
    // A zero world size gives scale 0 instead of dividing by zero.
    const double sx = worldWidth_ != 0 ? pixels_.width() / worldWidth_ : 0;
    const double sy = worldHeight_ != 0 ? pixels_.height() / worldHeight_ : 0;
    return {sx, 0, 0, -sy, (pixels_.x0 + pixels_.x1) / 2.0, (pixels_.y0 + pixels_.y1) / 2.0};
}

}  // namespace engine
