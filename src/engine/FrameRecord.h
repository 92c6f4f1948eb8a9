#pragma once
// The draw calls of the frame being built and of the one before, so that a frame that would draw
// exactly what the last one drew (same triangles, textures in the same states, colours and clips)
// need not be drawn or presented again.
#include "engine/GeometryBatch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class FrameRecord : public GeometryBackend {
public:
    // Starts recording a new frame; the one recorded so far becomes the last frame.
    void begin();
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;
    void setClip(const PixelRect* rect) override;
    // The frame recorded since begin draws what the last one drew.
    bool sameAsLast() const;
    // Sends the frame recorded since begin to `backend`.
    void replay(GeometryBackend& backend) const;

private:
    struct Call {
        bool isClip = false;
        std::optional<PixelRect> clip;
        std::shared_ptr<const Texture> texture;  // null for filled triangles
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool operator==(const Call& other) const;
    };
    struct Frame {
        std::vector<Call> calls;
        std::size_t used = 0;  // calls kept for their buffers beyond this one are stale
        Call& next();
    };
    Frame frames_[2];
    int current_ = 0;
};

}  // namespace engine
