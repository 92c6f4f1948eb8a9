#pragma once
// A deck of textured frames: entry i (1-based) has a UV quad into the texture and a rectangle in
// world units. The rectangle belongs to the deck, so changing it resizes every prop showing the
// entry at once.
#include "engine/Deck.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

class QuadDeck : public Deck {
public:
    // `count` entries, each with the whole texture upright on a 0-size rectangle until set.
    QuadDeck(std::shared_ptr<Texture> texture, int count);

    int size() const { return int(entries_.size()); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Out-of-range indices are ignored.
    void setUVQuad(int index, const UVQuad& uv);
    void setRect(int index, const Rect& rect);
    void setRect(int index, double xMin, double yMin, double xMax, double yMax) {
        setRect(index, Rect{xMin, yMin, xMax, yMax});
    }
    const UVQuad* uvQuad(int index) const;

    std::optional<Rect> rect(int index) const override;
    void draw(int index, const Affine& toWindow, const Color& tint,
              DrawContext& context) const override;

private:
    struct Entry {
        UVQuad uv;
        Rect rect;
    };
    std::shared_ptr<Texture> texture_;
    std::vector<Entry> entries_;
};

}  // namespace engine
