/*
 * Builds and converts the scene's plain 2D values. uvQuadOf and cornersOf list corners in the same
 * order, so equal indices belong together, with v0 at yMax. pointInRotatedRect takes a point back
 * through the steps that Affine::placed applies.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::normalised() const {
    return {std::min(xMin, xMax), std::min(yMin, yMax), std::max(xMin, xMax), std::max(yMin, yMax)};
}

Color Color::clamped() const {
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {unit(r), unit(g), unit(b), unit(a)};
}

UVQuad uvQuadOf(double u0, double v0, double u1, double v1) {
    return {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
}

std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {Vec2{r.xMin, r.yMax}, Vec2{r.xMax, r.yMax}, Vec2{r.xMax, r.yMin}, Vec2{r.xMin, r.yMin}};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Affine Affine::placed(double x, double y, double degrees, double scaleX, double scaleY) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // The first pair is where the x axis lands, the second the y axis: at 90 degrees with scaleX
    // 2, (1, 0) goes to (x, y + 2).
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

bool pointInRotatedRect(double px, double py, const Rect& local, double x, double y, double degrees,
                        double scaleX, double scaleY) {
    // Returns before the divisions below could divide by zero.
    if (scaleX == 0 || scaleY == 0) return false;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double dx = px - x;
    const double dy = py - y;
    // Undo the rotation (turn clockwise), then the scale.
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // At 90 degrees with scaleX 2, an offset of (0, 2) gives lx = 2 / 2 = 1.
    const double lx = (c * dx + s * dy) / scaleX;
    const double ly = (-s * dx + c * dy) / scaleY;
    return local.normalised().contains(lx, ly);
}

}  // namespace engine
