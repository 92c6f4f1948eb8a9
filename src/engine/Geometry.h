#pragma once
// Plain 2D values shared by the scene: points, rectangles, colours, UV quads, affine transforms
// and the point tests used for hit testing.
#include <array>
#include <cmath>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;
};

// An axis-aligned rectangle; min <= max on both axes once normalised.
struct Rect {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Vec2 centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    // Edges included.
    bool contains(double x, double y) const {
        return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
    Rect normalised() const;
    // A width x height rectangle centred on (cx, cy).
    static Rect centred(double cx, double cy, double width, double height) {
        return {cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
    }
};

// A window-pixel rectangle: x to the right, y down, from (x0, y0) to (x1, y1) exclusive.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// RGBA, each component from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
    // Every component held within 0 and 1.
    Color clamped() const;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Texture coordinates of a frame's upper-left, upper-right, lower-right and lower-left corners
// (world y up), u from the image's left edge and v from its top edge, 0 to 1.
using UVQuad = std::array<Vec2, 4>;
// The UV quad of an upright region.
UVQuad uvQuadOf(double u0, double v0, double u1, double v1);

// The corners of a rectangle in UV-quad order: (xMin, yMax), (xMax, yMax), (xMax, yMin), (xMin, yMin).
std::array<Vec2, 4> cornersOf(const Rect& r);

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const;
    // Scale, then rotate counter-clockwise by `degrees`, then move to (x, y).
    static Affine placed(double x, double y, double degrees, double scaleX, double scaleY);
};

// The point (px, py) lies in the rectangle `local` (in the rectangle's own frame) of an object at
// (x, y), rotated counter-clockwise by `degrees` and scaled by (scaleX, scaleY). An object scaled to
// nothing contains no point.
bool pointInRotatedRect(double px, double py, const Rect& local, double x, double y, double degrees,
                        double scaleX, double scaleY);

}  // namespace engine
