#pragma once
// What a drawable sees while its layer draws: the layer's world-to-window transform, the part of
// the world the layer shows, and the batch that takes its quads (positions in window pixels).
#include "engine/Geometry.h"
#include "engine/GeometryBatch.h"

namespace engine {

class DrawContext {
public:
    DrawContext(GeometryBatch& batch, const Affine& worldToWindow, const Rect& visibleWorld)
        : batch_(batch), worldToWindow_(worldToWindow), visibleWorld_(visibleWorld) {}

    const Affine& worldToWindow() const { return worldToWindow_; }
    // The world rectangle that the layer's viewport shows through its camera.
    const Rect& visibleWorld() const { return visibleWorld_; }
    // Window pixels per world unit, vertically (text picks its raster size with it).
    double pixelsPerUnitY() const { return std::hypot(worldToWindow_.c, worldToWindow_.d); }

    // A textured quad; `toWindow` maps the quad's own corners to window pixels.
    void quad(const Texture* texture, const Affine& toWindow, const std::array<Vec2, 4>& corners,
              const UVQuad& uv, const Color& color);
    // A filled quad, corners mapped by `toWindow`.
    void fill(const Affine& toWindow, const std::array<Vec2, 4>& corners, const Color& color);

private:
    GeometryBatch& batch_;
    Affine worldToWindow_;
    Rect visibleWorld_;
};

}  // namespace engine
