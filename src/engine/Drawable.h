#pragma once
// Anything a Layer draws: props, text boxes, particle systems. Each has a location, a colour, a
// priority (lower draws first; equal priorities draw in insertion order) and a visibility flag.
// A hidden drawable is skipped by its layer but still answers hit tests.
#include "engine/DrawContext.h"
#include "engine/Geometry.h"

namespace engine {

class Drawable {
public:
    virtual ~Drawable() = default;

    // Submits the drawable's quads; called by its layer only while it is visible.
    virtual void draw(DrawContext& context) = 0;
    // Whether the world point (x, y) of its layer hits it; false unless a kind says otherwise.
    virtual bool contains(double /*x*/, double /*y*/) const { return false; }

    void setLoc(double x, double y) { loc_ = {x, y}; }
    Vec2 loc() const { return loc_; }

    // Multiplied into everything the drawable draws; each component held within 0 and 1.
    void setColor(double r, double g, double b, double a = 1) { color_ = Color{r, g, b, a}.clamped(); }
    void setColor(const Color& c) { color_ = c.clamped(); }
    const Color& color() const { return color_; }

    void setPriority(int priority) { priority_ = priority; }
    int priority() const { return priority_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

private:
    Vec2 loc_;
    Color color_;
    int priority_ = 0;
    bool visible_ = true;
};

}  // namespace engine
