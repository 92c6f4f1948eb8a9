#include "engine/QuadPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Half of SDL's int range: room for its rounding of vertices to half pixels.
constexpr double kProductLimit = double(1 << 30);
// Vertices within this many pixels of the origin keep SDL's edge functions in range.
constexpr double kFarLimit = 8192;
// Pieces' sides stay below this, so pieces that meet the target have their vertices near it.
constexpr double kMaxPieceSide = 4096;
// A grid finer than this belongs to a quad so sheared that it is a line: it is not drawn.
constexpr int kMaxPieces = 4096;

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 minus(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }

// The largest texel coordinate the quad reaches (at least 1).
double texelReach(const UVQuad* uv, double texelsPerUV) {
    if (uv == nullptr) return 1;
    double largest = 0;
    for (const Vec2& p : *uv) largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
    return std::max(1.0, largest * texelsPerUV);
}

// What SDL multiplies into one int for either triangle of the quad.
double blitterProduct(const std::array<Vec2, 4>& corners, double reach) {
    const double doubledArea = std::abs(cross(minus(corners[1], corners[0]), minus(corners[3], corners[0])));
    return 4 * doubledArea * reach;
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

bool quadFitsSoftwareRasterizer(const std::array<Vec2, 4>& corners, const UVQuad* uv,
                                double texelsPerUV) {
    for (const Vec2& p : corners) {
        // Written so that NaN fails.
        if (!(std::abs(p.x) <= kFarLimit && std::abs(p.y) <= kFarLimit)) return false;
    }
    return blitterProduct(corners, texelReach(uv, texelsPerUV)) < kProductLimit;
}

QuadPieces planQuadPieces(const std::array<Vec2, 4>& corners, const UVQuad* uv,
                          double texelsPerUV, const PixelRect& bounds) {
    for (const Vec2& p : corners) {
        if (!finite(p)) return QuadPieces::none();
    }
    if (uv != nullptr) {
        for (const Vec2& p : *uv) {
            if (!finite(p)) return QuadPieces::none();
        }
    }
    const Vec2 origin = corners[0];
    const Vec2 across = minus(corners[1], origin);
    const Vec2 down = minus(corners[3], origin);
    const double det = cross(across, down);
    if (det == 0 || !std::isfinite(det)) return QuadPieces::none();

    // The parameter range that covers the bounds (one pixel wider, against rounding).
    QuadPieces pieces{1, 0, 1, 0, 1, 1};
    const double x0 = bounds.x0 - 1.0, y0 = bounds.y0 - 1.0, x1 = bounds.x1 + 1.0, y1 = bounds.y1 + 1.0;
    for (const Vec2 q : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
        const Vec2 offset = minus(q, origin);
        const double s = cross(offset, down) / det;
        const double t = cross(across, offset) / det;
        pieces.s0 = std::min(pieces.s0, s);
        pieces.s1 = std::max(pieces.s1, s);
        pieces.t0 = std::min(pieces.t0, t);
        pieces.t1 = std::max(pieces.t1, t);
    }
    pieces.s0 = std::max(pieces.s0, 0.0);
    pieces.s1 = std::min(pieces.s1, 1.0);
    pieces.t0 = std::max(pieces.t0, 0.0);
    pieces.t1 = std::min(pieces.t1, 1.0);
    if (!(pieces.s0 < pieces.s1 && pieces.t0 < pieces.t1)) return QuadPieces::none();

    const double sideS = std::hypot(across.x, across.y) * (pieces.s1 - pieces.s0);
    const double sideT = std::hypot(down.x, down.y) * (pieces.t1 - pieces.t0);
    const double product = 4 * std::abs(det) * (pieces.s1 - pieces.s0) * (pieces.t1 - pieces.t0) *
                           texelReach(uv, texelsPerUV);
    double columns = std::max(1.0, std::ceil(sideS / kMaxPieceSide));
    double rows = std::max(1.0, std::ceil(sideT / kMaxPieceSide));
    while (columns * rows <= kMaxPieces && product / (columns * rows) >= kProductLimit) {
        if (sideS / columns >= sideT / rows) {
            columns *= 2;
        } else {
            rows *= 2;
        }
    }
    if (columns * rows > kMaxPieces) return QuadPieces::none();
    pieces.columns = int(columns);
    pieces.rows = int(rows);
    return pieces;
}

}  // namespace engine
