#pragma once
// A deck drawn by a callback: each time its prop is drawn the callback gets a pen that fills
// rectangles and draws rectangle outlines in the prop's own units (relative to its location,
// turned and scaled with it). The deck's rectangle is what hit tests see.
#include "engine/Deck.h"

#include <functional>

namespace engine {

class Pen {
public:
    Pen(DrawContext& context, const Affine& toWindow, const Color& tint)
        : context_(context), toWindow_(toWindow), tint_(tint) {}

    // Components 0 to 1, multiplied by the prop's colour.
    void setColor(double r, double g, double b, double a = 1) { color_ = Color{r, g, b, a}.clamped(); }
    // Outline width in the prop's units, centred on the rectangle's edges.
    void setWidth(double width) { width_ = width; }

    void fillRect(double x0, double y0, double x1, double y1);
    void drawRect(double x0, double y0, double x1, double y1);

private:
    DrawContext& context_;
    const Affine& toWindow_;
    Color tint_;
    Color color_;
    double width_ = 1;
};

class ScriptDeck : public Deck {
public:
    // Called with the pen and the prop's frame index.
    using DrawCallback = std::function<void(Pen& pen, int index)>;

    explicit ScriptDeck(DrawCallback callback, const Rect& rect = {});

    void setRect(const Rect& rect) { rect_ = rect; }
    void setRect(double xMin, double yMin, double xMax, double yMax) {
        rect_ = {xMin, yMin, xMax, yMax};
    }

    // Every index answers with the deck's one rectangle.
    std::optional<Rect> rect(int index) const override;
    void draw(int index, const Affine& toWindow, const Color& tint,
              DrawContext& context) const override;

private:
    DrawCallback callback_;
    Rect rect_;
};

}  // namespace engine
