#include "engine/GeometryBatch.h"

#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t toByte(double component) {
    return std::uint8_t(std::clamp(component, 0.0, 1.0) * 255.0 + 0.5);
}

// SDL's software renderer (2.26) crashes drawing large textured triangles, so quads longer than
// this on a side, in window pixels, are queued as a grid of smaller quads.
constexpr double kMaxQuadSide = 256;

Vec2 lerp(const Vec2& a, const Vec2& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The point at (s, t) of a quad, s along corner 0 to 1 and t along corner 0 to 3.
Vec2 pointOf(const std::array<Vec2, 4>& q, double s, double t) {
    return lerp(lerp(q[0], q[1], s), lerp(q[3], q[2], s), t);
}

}  // namespace

void GeometryBatch::quad(const Texture* texture, const std::array<Vec2, 4>& corners,
                         const UVQuad& uv, const Color& color) {
    if (texture == nullptr || texture->isReleased()) return;
    append(texture, corners, &uv, color);
}

void GeometryBatch::fill(const std::array<Vec2, 4>& corners, const Color& color) {
    append(nullptr, corners, nullptr, color);
}

void GeometryBatch::append(const Texture* texture, const std::array<Vec2, 4>& corners,
                           const UVQuad* uv, const Color& color) {
    if (color.a <= 0) return;
    const auto side = [&](int a, int b) {
        return std::hypot(corners[b].x - corners[a].x, corners[b].y - corners[a].y);
    };
    const int across = int(std::ceil(std::max(side(0, 1), side(3, 2)) / kMaxQuadSide));
    const int down = int(std::ceil(std::max(side(0, 3), side(1, 2)) / kMaxQuadSide));
    if (across > 1 || down > 1) {
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                const double s0 = double(column) / across, s1 = double(column + 1) / across;
                const double t0 = double(row) / down, t1 = double(row + 1) / down;
                const auto piece = [&](const std::array<Vec2, 4>& q) {
                    return std::array<Vec2, 4>{pointOf(q, s0, t0), pointOf(q, s1, t0),
                                               pointOf(q, s1, t1), pointOf(q, s0, t1)};
                };
                const UVQuad pieceUV = uv != nullptr ? piece(*uv) : UVQuad{};
                append(texture, piece(corners), uv != nullptr ? &pieceUV : nullptr, color);
            }
        }
        return;
    }
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
    const std::size_t base = vertices_.size();
    const std::uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b),
                       a = toByte(color.a);
    vertices_.resize(base + 4);
    Vertex* v = vertices_.data() + base;
    for (int i = 0; i < 4; ++i) {
        const Vec2 t = uv != nullptr ? (*uv)[i] : Vec2{};
        v[i] = {float(corners[i].x), float(corners[i].y), r, g, b, a, float(t.x), float(t.y)};
    }
    // Split along the upper-right to lower-left diagonal: SDL's software renderer takes the other
    // split of an upright quad for a rectangle copy and mirrors UV quads that are turned.
    const int first = int(base);
    const std::size_t at = indices_.size();
    indices_.resize(at + 6);
    int* index = indices_.data() + at;
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 3;
    index[3] = first + 1;
    index[4] = first + 2;
    index[5] = first + 3;
}

void GeometryBatch::setClip(const PixelRect* rect) {
    flush();
    if (backend_ != nullptr) backend_->setClip(rect);
}

void GeometryBatch::flush() {
    if (vertices_.empty()) return;
    // A texture released after its quads were queued draws nothing.
    if (backend_ != nullptr && (texture_ == nullptr || !texture_->isReleased())) {
        backend_->drawTriangles(texture_, vertices_, indices_);
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
