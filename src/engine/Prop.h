#pragma once
// A prop shows frame `index` (1-based) of its deck at a location, rotated counter-clockwise in
// degrees about its origin and scaled. Timed moves and animations drive its location, scale and
// index from outside; all of them can be read back at any time.
#include "engine/Deck.h"
#include "engine/Drawable.h"

#include <memory>

namespace engine {

class Prop : public Drawable {
public:
    Prop() = default;
    Prop(std::shared_ptr<Deck> deck, int index) : deck_(std::move(deck)), index_(index) {}

    void setDeck(std::shared_ptr<Deck> deck, int index) {
        deck_ = std::move(deck);
        index_ = index;
    }
    void setDeck(std::shared_ptr<Deck> deck) { deck_ = std::move(deck); }
    const std::shared_ptr<Deck>& deck() const { return deck_; }
    void setIndex(int index) { index_ = index; }
    int index() const { return index_; }

    void setRot(double degrees);
    double rot() const { return rot_; }
    void setScale(double s) { scale_ = {s, s}; }
    void setScale(double sx, double sy) { scale_ = {sx, sy}; }
    Vec2 scale() const { return scale_; }

    // The current frame's rectangle at the prop's location and scale, rotation ignored; nothing
    // without a deck or frame.
    std::optional<Rect> worldRect() const;
    // Hit test against worldRect: rotation and visibility are ignored.
    bool contains(double x, double y) const override;
    // The point lies in the current frame's rectangle once the prop's location, rotation and scale
    // are undone (shots against ships).
    bool containsRotated(double x, double y) const;

    // The prop's own units to world units.
    Affine localToWorld() const {
        return {cos_ * scale_.x, sin_ * scale_.x, -sin_ * scale_.y, cos_ * scale_.y, loc().x, loc().y};
    }

    void draw(DrawContext& context) override;

private:
    std::shared_ptr<Deck> deck_;
    int index_ = 1;
    double rot_ = 0;
    double cos_ = 1;  // of rot_, kept for drawing
    double sin_ = 0;
    Vec2 scale_{1, 1};
};

}  // namespace engine
