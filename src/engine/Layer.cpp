/*
 * Keeps a list of distinct drawables and paints them through a viewport and an optional camera.
 * Sorting waits until draw() or drawOrder() needs it, so a changed priority takes effect the next
 * time either runs. Viewport and camera are read afresh on each call, both by the affine that
 * places drawables in the window and by the separate arithmetic that turns pixels back into world
 * units.
 */
#include "engine/Layer.h"

#include "engine/Camera.h"
#include "engine/GeometryBatch.h"
#include "engine/Prop.h"
#include "engine/Viewport.h"

#include <algorithm>

namespace engine {

Layer::Layer(std::shared_ptr<Viewport> viewport, std::shared_ptr<Camera> camera)
    : viewport_(std::move(viewport)), camera_(std::move(camera)) {}

void Layer::insert(std::shared_ptr<Drawable> drawable) {
    // Null never enters entries_, which lets sorting and drawing dereference every entry untested.
    if (!drawable || contains(drawable.get())) return;
    // Order numbers are not reused, so a drawable removed and inserted again goes behind its
    // equals in priority.
    entries_.push_back({std::move(drawable), nextOrder_++});
}

void Layer::remove(const Drawable* drawable) {
    std::erase_if(entries_, [drawable](const Entry& e) { return e.drawable.get() == drawable; });
}

void Layer::clear() { entries_.clear(); }

bool Layer::contains(const Drawable* drawable) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [drawable](const Entry& e) { return e.drawable.get() == drawable; });
}

void Layer::sortForDrawing() const {
    auto before = [](const Entry& l, const Entry& r) {
        const int lp = l.drawable->priority();
        const int rp = r.drawable->priority();
        return lp != rp ? lp < rp : l.order < r.order;
    };
    // std::sort is not stable; the unique order number settles ties. Priorities 2, 1, 1 inserted
    // in that sequence draw as second, third, first.
    if (!std::is_sorted(entries_.begin(), entries_.end(), before)) {
        std::sort(entries_.begin(), entries_.end(), before);
    }
}

// The result shares ownership, so a caller may change the layer while walking it.
std::vector<std::shared_ptr<Drawable>> Layer::drawOrder() const {
    sortForDrawing();
    std::vector<std::shared_ptr<Drawable>> result;
    result.reserve(entries_.size());
    for (const Entry& e : entries_) result.push_back(e.drawable);
    return result;
}

std::vector<std::shared_ptr<Prop>> Layer::props() const {
    std::vector<std::shared_ptr<Prop>> result;
    for (const auto& drawable : drawOrder()) {
        if (auto prop = std::dynamic_pointer_cast<Prop>(drawable)) result.push_back(std::move(prop));
    }
    return result;
}

Affine Layer::worldToWindowTransform() const {
    Affine toWindow = viewport_->unitsToWindow();
    if (camera_) {
        // The camera's inverse applies first, then the viewport. With scale 2 and the camera at x
        // = 10, world x = 14 becomes 14 * 0.5 - 10 * 0.5 = 2 units. A zero scale collapses
        // everything to one point instead of dividing by zero.
        const double s = camera_->scale() != 0 ? 1.0 / camera_->scale() : 0;
        const Vec2 at = camera_->loc();
        toWindow = toWindow * Affine{s, 0, 0, s, -at.x * s, -at.y * s};
    }
    return toWindow;
}

Vec2 Layer::worldToWindow(double x, double y) const {
    return worldToWindowTransform().apply({x, y});
}

Vec2 Layer::windowToWorld(double px, double py) const {
    const PixelRect& pixels = viewport_->pixels();
    const double pw = pixels.width();
    const double ph = pixels.height();
    // Measured from the viewport's centre, with y flipped because pixel rows grow downwards. For
    // pixels 0 to 800 and a world width of 400, px = 600 gives 200 * 400 / 800 = 100 units. A
    // viewport without width or height yields 0 on that axis.
    Vec2 units{pw != 0 ? (px - (pixels.x0 + pixels.x1) / 2.0) * viewport_->worldWidth() / pw : 0,
               ph != 0 ? ((pixels.y0 + pixels.y1) / 2.0 - py) * viewport_->worldHeight() / ph : 0};
    if (camera_) {
        units = {camera_->loc().x + units.x * camera_->scale(),
                 camera_->loc().y + units.y * camera_->scale()};
    }
    return units;
}

Rect Layer::visibleWorld() const {
    // Absolute values keep the size positive when the camera or viewport mirrors the world.
    const double scale = camera_ ? std::abs(camera_->scale()) : 1.0;
    const Vec2 at = camera_ ? camera_->loc() : Vec2{};
    return Rect::centred(at.x, at.y, std::abs(viewport_->worldWidth()) * scale,
                         std::abs(viewport_->worldHeight()) * scale);
}

void Layer::draw(GeometryBatch& batch) {
    sortForDrawing();
    batch.setClip(&viewport_->pixels());
    DrawContext context(batch, worldToWindowTransform(), visibleWorld());
    // Iterates entries_ directly, so a drawable's draw() must not insert into or remove from this
    // layer.
    for (const Entry& e : entries_) {
        if (e.drawable->isVisible()) e.drawable->draw(context);
    }
}

}  // namespace engine
