/*
 * Places one deck frame in the world for drawing and for two kinds of hit test, one ignoring
 * rotation and one undoing it. A missing deck draws nothing and is never hit.
 */
#include "engine/Prop.h"

#include <cmath>
#include <numbers>

namespace engine {

// Sine and cosine are computed only when the angle changes, as localToWorld() reads them at every
// draw.
void Prop::setRot(double degrees) {
    if (degrees == rot_) return;
    rot_ = degrees;
    const double radians = degrees * std::numbers::pi / 180.0;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
}

std::optional<Rect> Prop::worldRect() const {
    if (!deck_) return std::nullopt;
    const std::optional<Rect> frame = deck_->rect(index_);
    if (!frame) return std::nullopt;
    const Vec2 at = loc();
    // A negative scale swaps the edges, hence normalised(): frame x from -2 to 4 at location 10
    // and scale -1 gives 12 and 6, returned as 6 to 12.
    return Rect{at.x + frame->xMin * scale_.x, at.y + frame->yMin * scale_.y,
                at.x + frame->xMax * scale_.x, at.y + frame->yMax * scale_.y}
        .normalised();
}

bool Prop::contains(double x, double y) const {
    const std::optional<Rect> r = worldRect();
    return r && r->contains(x, y);
}

bool Prop::containsRotated(double x, double y) const {
    if (!deck_) return false;
    const std::optional<Rect> frame = deck_->rect(index_);
    return frame && pointInRotatedRect(x, y, *frame, loc().x, loc().y, rot_, scale_.x, scale_.y);
}

void Prop::draw(DrawContext& context) {
    if (!deck_) return;
    deck_->draw(index_, context.worldToWindow() * localToWorld(), color(), context);
}

}  // namespace engine
