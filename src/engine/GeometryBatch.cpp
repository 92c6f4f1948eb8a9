#include "engine/GeometryBatch.h"

#include "engine/QuadPieces.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t toByte(double component) {
    return std::uint8_t(std::clamp(component, 0.0, 1.0) * 255.0 + 0.5);
}

// How many texels of `texture` fall on a window pixel along the quad's more squeezed edge: one
// square root, no division by a zero-length edge.
double texelsPerPixel(const Texture& texture, const std::array<Vec2, 4>& corners, const UVQuad& uv) {
    double most = 0;  // squared
    for (const int to : {1, 3}) {
        const double x = corners[to].x - corners[0].x, y = corners[to].y - corners[0].y;
        const double u = (uv[to].x - uv[0].x) * texture.width(), v = (uv[to].y - uv[0].y) * texture.height();
        const double pixels = x * x + y * y;
        if (pixels > 1e-18) most = std::max(most, (u * u + v * v) / pixels);
    }
    return std::sqrt(most);
}

}  // namespace

void GeometryBatch::quad(const Texture* texture, const std::array<Vec2, 4>& corners,
                         const UVQuad& uv, const Color& color) {
    if (texture == nullptr || texture->isReleased()) return;
    // Only a texture with smaller copies (sprites) asks how small it is drawn; glyphs never do.
    if (texture->levelCount() > 0) texture = texture->levelFor(texelsPerPixel(*texture, corners, uv));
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
    const Vertex colour{0, 0, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a), 0, 0};
    const double texelsPerUV = texture != nullptr ? std::max(texture->width(), texture->height()) : 1;
    if (!quadFitsSoftwareRasterizer(corners, uv, texelsPerUV)) {
        appendPieces(corners, uv, colour, texelsPerUV);
        return;
    }
    const std::size_t base = vertices_.size();
    vertices_.resize(base + 4);
    Vertex* v = vertices_.data() + base;
    for (int i = 0; i < 4; ++i) {
        const Vec2 t = uv != nullptr ? (*uv)[i] : Vec2{};
        v[i] = colour;
        v[i].x = float(corners[i].x);
        v[i].y = float(corners[i].y);
        v[i].u = float(t.x);
        v[i].v = float(t.y);
    }
    const int first = int(base);
    appendTriangles(first, first + 1, first + 2, first + 3);
    ++quadsQueued_;
}

// A grid of vertices over the part of the quad that QuadPieces keeps; neighbouring pieces share
// their vertices, so they meet without gaps or overlaps.
void GeometryBatch::appendPieces(const std::array<Vec2, 4>& corners, const UVQuad* uv,
                                 const Vertex& colour, double texelsPerUV) {
    const QuadPieces pieces = planQuadPieces(corners, uv, texelsPerUV, bounds_);
    if (pieces.empty()) return;
    const Vec2 origin = corners[0];
    const Vec2 across{corners[1].x - origin.x, corners[1].y - origin.y};
    const Vec2 down{corners[3].x - origin.x, corners[3].y - origin.y};
    const int first = int(vertices_.size());
    for (int row = 0; row <= pieces.rows; ++row) {
        const double t = pieces.t0 + (pieces.t1 - pieces.t0) * row / pieces.rows;
        for (int column = 0; column <= pieces.columns; ++column) {
            const double s = pieces.s0 + (pieces.s1 - pieces.s0) * column / pieces.columns;
            Vertex v = colour;
            v.x = float(origin.x + s * across.x + t * down.x);
            v.y = float(origin.y + s * across.y + t * down.y);
            if (uv != nullptr) {
                const UVQuad& q = *uv;
                const double w0 = (1 - s) * (1 - t), w1 = s * (1 - t), w2 = s * t, w3 = (1 - s) * t;
                v.u = float(w0 * q[0].x + w1 * q[1].x + w2 * q[2].x + w3 * q[3].x);
                v.v = float(w0 * q[0].y + w1 * q[1].y + w2 * q[2].y + w3 * q[3].y);
            }
            vertices_.push_back(v);
        }
    }
    const int stride = pieces.columns + 1;
    for (int row = 0; row < pieces.rows; ++row) {
        for (int column = 0; column < pieces.columns; ++column) {
            const int c0 = first + row * stride + column;
            appendTriangles(c0, c0 + 1, c0 + stride + 1, c0 + stride);
        }
    }
    ++quadsQueued_;
}

// SDL's software renderer draws two triangles that split an upright rectangle along its upper-left
// to lower-right diagonal as a rectangle copy, which can flip a texture but not turn it: a frame
// stored turned in its atlas, or a prop turned a quarter, would come out mirrored. Splitting
// along the other diagonal keeps every quad on its triangle path.
void GeometryBatch::appendTriangles(int c0, int c1, int c2, int c3) {
    const Vertex& p1 = vertices_[std::size_t(c1)];
    const Vertex& p3 = vertices_[std::size_t(c3)];
    const bool alongOneThree = (p3.x - p1.x) * (p3.y - p1.y) <= 0;
    const std::size_t at = indices_.size();
    indices_.resize(at + 6);
    int* i = indices_.data() + at;
    i[0] = c0;
    i[1] = c1;
    i[2] = alongOneThree ? c3 : c2;
    i[3] = alongOneThree ? c1 : c0;
    i[4] = c2;
    i[5] = c3;
}

void GeometryBatch::setClip(const PixelRect* rect) {
    flush();
    bounds_ = rect != nullptr ? *rect : target_;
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
    quadsQueued_ = 0;
}

}  // namespace engine
