/*
 * Turns a script's drawing calls into filled quads in window space, with a pen that draw makes for
 * each callback.
 */
#include "engine/ScriptDeck.h"

namespace engine {

void Pen::fillRect(double x0, double y0, double x1, double y1) {
    context_.fill(toWindow_, cornersOf(Rect{x0, y0, x1, y1}.normalised()), color_ * tint_);
}

void Pen::drawRect(double x0, double y0, double x1, double y1) {
    const Rect r = Rect{x0, y0, x1, y1}.normalised();
    const double h = width_ / 2;
    // Four bars centred on the edges; the horizontal ones take the corners.
    fillRect(r.xMin - h, r.yMax - h, r.xMax + h, r.yMax + h);
    // The side bars stop at the inner edges of the horizontal ones, so a translucent colour
    // doesn't blend twice at the corners.
    fillRect(r.xMin - h, r.yMin - h, r.xMax + h, r.yMin + h);
    fillRect(r.xMin - h, r.yMin + h, r.xMin + h, r.yMax - h);
    fillRect(r.xMax - h, r.yMin + h, r.xMax + h, r.yMax - h);
}

ScriptDeck::ScriptDeck(DrawCallback callback, const Rect& rect)
    : callback_(std::move(callback)), rect_(rect) {}

std::optional<Rect> ScriptDeck::rect(int) const { return rect_; }

void ScriptDeck::draw(int index, const Affine& toWindow, const Color& tint,
                      DrawContext& context) const {
    if (!callback_) return;
    // The pen refers to this call's context and transform, so the callback must not keep it.
    Pen pen(context, toWindow, tint);
    callback_(pen, index);
}

}  // namespace engine
