/*
 * Records a frame's draw and clip calls into one of two buffers that swap roles at each begin(),
 * so the previous frame stays available for comparison. The order is begin(), the recorded calls,
 * sameAsLast(), then replay() if the frame must be sent to a backend.
 */
#include "engine/FrameRecord.h"

#include "engine/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

bool FrameRecord::Call::operator==(const Call& other) const {
    auto sameVertices = [](const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
    };
    auto sameClip = [](const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x0 == b->x0 && a->y0 == b->y0 && a->x1 == b->x1 && a->y1 == b->y1);
    };
    return isClip == other.isClip && sameClip(clip, other.clip) && serial == other.serial &&
           version == other.version && indices == other.indices &&
           sameVertices(vertices, other.vertices);
}

// Reuses an old slot where one is left, since clear() keeps the vectors' capacity. Every field
// must be reset here, or the slot's former call would show through. The reference lasts only until
// the next call, as emplace_back may move the slots.
FrameRecord::Call& FrameRecord::Frame::next() {
    if (used == calls.size()) calls.emplace_back();
    Call& call = calls[used++];
    call.isClip = false;
    call.clip.reset();
    call.texture.reset();
    call.serial = 0;
    call.version = 0;
    call.vertices.clear();
    call.indices.clear();
    return call;
}

void FrameRecord::begin() {
    current_ = 1 - current_;
    Frame& frame = frames_[current_];
    frame.used = 0;
    // Textures of frames gone by are not kept alive.
    for (Call& call : frame.calls) call.texture.reset();
}

void FrameRecord::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
    Call& call = frames_[current_].next();
    if (texture != nullptr) {
        // Needs a texture owned by a shared_ptr; shared_from_this throws otherwise.
        call.texture = texture->shared_from_this();
        call.serial = texture->serial();
        call.version = texture->version();
    }
    call.vertices.assign(vertices.begin(), vertices.end());
    call.indices.assign(indices.begin(), indices.end());
}

void FrameRecord::setClip(const PixelRect* rect) {
    Call& call = frames_[current_].next();
    call.isClip = true;
    if (rect != nullptr) call.clip = *rect;
}

bool FrameRecord::sameAsLast() const {
    const Frame& now = frames_[current_];
    const Frame& last = frames_[1 - current_];
    // Equal counts are checked first, so that std::equal never runs past the last frame's calls.
    // With 3 used of 5 slots, the 2 stale ones are ignored.
    return now.used == last.used &&
           std::equal(now.calls.begin(), now.calls.begin() + std::ptrdiff_t(now.used),
                      last.calls.begin());
}

void FrameRecord::replay(GeometryBackend& backend) const {
    const Frame& frame = frames_[current_];
    for (std::size_t i = 0; i < frame.used; ++i) {
        const Call& call = frame.calls[i];
        if (call.isClip) {
            backend.setClip(call.clip ? &*call.clip : nullptr);
        } else if (!call.texture || call.texture->isLoaded()) {
            backend.drawTriangles(call.texture.get(), call.vertices, call.indices);
        }
    }
}

}  // namespace engine
