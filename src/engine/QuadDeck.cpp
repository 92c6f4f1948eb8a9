/*
 * Stores a UV quad and a rectangle per frame of one texture and draws a frame as a single quad.
 * Indices start at 1, so frame 1 is entries_[0], and each access checks the range first.
 */
#include "engine/QuadDeck.h"

#include "engine/Texture.h"

#include <algorithm>

namespace engine {

QuadDeck::QuadDeck(std::shared_ptr<Texture> texture, int count)
    : texture_(std::move(texture)),
      entries_(std::size_t(std::max(count, 0)), Entry{uvQuadOf(0, 0, 1, 1), Rect{}}) {}

void QuadDeck::setUVQuad(int index, const UVQuad& uv) {
    if (index >= 1 && index <= size()) entries_[std::size_t(index - 1)].uv = uv;
}

void QuadDeck::setRect(int index, const Rect& rect) {
    if (index >= 1 && index <= size()) entries_[std::size_t(index - 1)].rect = rect;
}

const UVQuad* QuadDeck::uvQuad(int index) const {
    if (index < 1 || index > size()) return nullptr;
    // The pointer stays valid as long as the deck, whose entries are never resized, and shows
    // later setUVQuad() changes.
    return &entries_[std::size_t(index - 1)].uv;
}

std::optional<Rect> QuadDeck::rect(int index) const {
    if (index < 1 || index > size()) return std::nullopt;
    return entries_[std::size_t(index - 1)].rect;
}

void QuadDeck::draw(int index, const Affine& toWindow, const Color& tint,
                    DrawContext& context) const {
    if (index < 1 || index > size() || !texture_) return;
    const Entry& entry = entries_[std::size_t(index - 1)];
    context.quad(texture_.get(), toWindow, cornersOf(entry.rect), entry.uv, tint);
}

}  // namespace engine
