#pragma once
// Collects the quads of a frame and hands consecutive quads of one texture to the backend as one
// triangle list (one SDL_RenderGeometry call). A new texture, a clip change or the end of the
// frame flushes the batch. Quads too big or too far out for SDL's software renderer are drawn in
// pieces (see QuadPieces.h). Texture coordinates stay over the whole image: the backend maps them
// onto the texels the texture keeps when it draws (a texture may keep more rows by then).
#include "engine/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// Laid out like SDL_Vertex.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// Where flushed batches go: the SDL renderer in the App, nothing in benchmarks.
class GeometryBackend {
public:
    virtual ~GeometryBackend() = default;
    // `texture` is null for filled (untextured) triangles.
    virtual void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) = 0;
    // Clip to `rect`, or no clipping for null.
    virtual void setClip(const PixelRect* rect) = 0;
};

class GeometryBatch {
public:
    // `target` is the whole frame, in window pixels: what is drawn with no clip rectangle.
    GeometryBatch(GeometryBackend* backend, const PixelRect& target)
        : backend_(backend), target_(target), bounds_(target) {}

    // Corners in window pixels, in UV-quad order. A released texture draws nothing.
    void quad(const Texture* texture, const std::array<Vec2, 4>& corners, const UVQuad& uv,
              const Color& color);
    // An untextured quad.
    void fill(const std::array<Vec2, 4>& corners, const Color& color);
    void setClip(const PixelRect* rect);
    void flush();

    // Backend calls since the last resetStats (tests, benchmarks).
    int drawCalls() const { return drawCalls_; }
    std::size_t quadsQueued() const { return quadsQueued_; }
    void resetStats() { drawCalls_ = 0; }

private:
    void append(const Texture* texture, const std::array<Vec2, 4>& corners, const UVQuad* uv,
                const Color& color);
    void appendPieces(const std::array<Vec2, 4>& corners, const UVQuad* uv, const Vertex& colour,
                      double texelsPerUV);
    void appendTriangles(int c0, int c1, int c2, int c3);

    GeometryBackend* backend_;
    PixelRect target_;
    PixelRect bounds_;  // the clip rectangle, or the target
    const Texture* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t quadsQueued_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
