#pragma once
// Collects the quads of a frame and hands consecutive quads of one texture to the backend as one
// triangle list (one SDL_RenderGeometry call). A new texture, a clip change or the end of the
// frame flushes the batch.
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
    explicit GeometryBatch(GeometryBackend* backend = nullptr) : backend_(backend) {}

    // Corners in window pixels, in UV-quad order. A released texture draws nothing.
    void quad(const Texture* texture, const std::array<Vec2, 4>& corners, const UVQuad& uv,
              const Color& color);
    // An untextured quad.
    void fill(const std::array<Vec2, 4>& corners, const Color& color);
    void setClip(const PixelRect* rect);
    void flush();

    // Backend calls since the last resetStats (tests, benchmarks).
    int drawCalls() const { return drawCalls_; }
    std::size_t quadsQueued() const { return vertices_.size() / 4; }
    void resetStats() { drawCalls_ = 0; }

private:
    void append(const Texture* texture, const std::array<Vec2, 4>& corners, const UVQuad* uv,
                const Color& color);

    GeometryBackend* backend_;
    const Texture* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
