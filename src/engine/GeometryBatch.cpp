#include "engine/GeometryBatch.h"

#include "engine/Texture.h"

#include <algorithm>

namespace engine {

namespace {

std::uint8_t toByte(double component) {
    return std::uint8_t(std::clamp(component, 0.0, 1.0) * 255.0 + 0.5);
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
