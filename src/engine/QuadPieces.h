#pragma once
// Keeps quads within what SDL's software triangle blitter can draw. SDL 2.26 multiplies a
// triangle's source texel coordinate by its doubled area (in half-pixel fixed point, so four
// times the cross product of two edges in pixels) in 32-bit ints. Past 2^31 the product wraps and
// the blitter reads far outside the texture: garbage pixels, or a fault. A 700 x 400 frame near
// the bottom of a 2048 x 2048 atlas drawn 1:1 already crosses it, as does a small texture zoomed
// to a few thousand pixels. So a quad that is too big is cut to the part that can be seen and
// drawn as a grid of smaller pieces; vertices far outside the target, which would feed the same
// int arithmetic, take that path too, and a quad that is not finite is not drawn at all.
#include "engine/Geometry.h"

namespace engine {

// The part of a quad to draw, as a range of its own parameters (s from corner 0 to corner 1, t
// from corner 0 to corner 3), cut into columns x rows pieces of equal size.
struct QuadPieces {
    double s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    int columns = 1;
    int rows = 1;

    bool empty() const { return columns == 0 || rows == 0; }
    static QuadPieces none() { return {0, 0, 0, 0, 0, 0}; }
};

// True when the quad draws safely as it is: the common case, and cheap to check.
// `texelsPerUV` is the texture's larger side (1 for an untextured quad).
bool quadFitsSoftwareRasterizer(const std::array<Vec2, 4>& corners, const UVQuad* uv,
                                double texelsPerUV);

// How to draw a quad that does not fit: the part that meets `bounds` (the clip rectangle) in
// pieces small enough to fit; none when nothing of it can be seen or it is not finite.
// `corners` are those of a parallelogram in UV-quad order.
QuadPieces planQuadPieces(const std::array<Vec2, 4>& corners, const UVQuad* uv,
                          double texelsPerUV, const PixelRect& bounds);

}  // namespace engine
