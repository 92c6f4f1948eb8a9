#pragma once
// A rectangle of window pixels that shows a world area of worldWidth x worldHeight units, with
// the world origin at its centre and y up. Drawing through it is clipped to its rectangle. The x
// and y scales are separate, so a viewport may stretch the world unevenly.
#include "engine/Geometry.h"

namespace engine {

class Viewport {
public:
    Viewport(const PixelRect& pixels, double worldWidth, double worldHeight)
        : pixels_(pixels), worldWidth_(worldWidth), worldHeight_(worldHeight) {}

    const PixelRect& pixels() const { return pixels_; }
    void setWorldSize(double width, double height) {
        worldWidth_ = width;
        worldHeight_ = height;
    }
    double worldWidth() const { return worldWidth_; }
    double worldHeight() const { return worldHeight_; }

    // Viewport world units (origin at the centre, y up, before any camera) to window pixels.
    Affine unitsToWindow() const;

private:
    PixelRect pixels_;
    double worldWidth_;
    double worldHeight_;
};

}  // namespace engine
