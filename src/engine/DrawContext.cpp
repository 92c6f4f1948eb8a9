/*
 * Maps quad corners to window pixels before handing them to the batch.
 */
#include "engine/DrawContext.h"

namespace engine {

namespace {

std::array<Vec2, 4> mapped(const Affine& toWindow, const std::array<Vec2, 4>& corners) {
    return {toWindow.apply(corners[0]), toWindow.apply(corners[1]), toWindow.apply(corners[2]),
            toWindow.apply(corners[3])};
}

}  // namespace

void DrawContext::quad(const Texture* texture, const Affine& toWindow,
                       const std::array<Vec2, 4>& corners, const UVQuad& uv, const Color& color) {
    // Only the given toWindow is applied, not worldToWindow_, so the caller's transform must
    // already include the layer's.
    batch_.quad(texture, mapped(toWindow, corners), uv, color);
}

void DrawContext::fill(const Affine& toWindow, const std::array<Vec2, 4>& corners,
                       const Color& color) {
    batch_.fill(mapped(toWindow, corners), color);
}

}  // namespace engine
