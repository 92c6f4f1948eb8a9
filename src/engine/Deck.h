#pragma once
// A deck is what a prop shows: a numbered set of frames (1-based). Quad decks show parts of a
// texture; script decks run a draw callback.
#include "engine/DrawContext.h"
#include "engine/Geometry.h"

#include <optional>

namespace engine {

class Deck {
public:
    virtual ~Deck() = default;
    // The rectangle of frame `index` in the prop's own units, or nothing for an index the deck
    // does not hold.
    virtual std::optional<Rect> rect(int index) const = 0;
    // Draws frame `index`; `toWindow` maps the prop's own units to window pixels and `tint` is the
    // prop's colour.
    virtual void draw(int index, const Affine& toWindow, const Color& tint,
                      DrawContext& context) const = 0;
};

}  // namespace engine
