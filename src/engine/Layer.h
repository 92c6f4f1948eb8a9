#pragma once
// A layer draws its drawables through a viewport and an optional camera, by priority and then in
// insertion order, clipped to the viewport. It converts between window pixels and its world.
//
//   auto layer = std::make_shared<Layer>(viewport);
//   layer->insert(prop);
//   renderList().push(layer);
#include "engine/Drawable.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class GeometryBatch;
class Prop;
class Viewport;

class Layer {
public:
    explicit Layer(std::shared_ptr<Viewport> viewport, std::shared_ptr<Camera> camera = nullptr);

    const std::shared_ptr<Viewport>& viewport() const { return viewport_; }
    void setCamera(std::shared_ptr<Camera> camera) { camera_ = std::move(camera); }
    const std::shared_ptr<Camera>& camera() const { return camera_; }

    // Inserting a drawable already in the layer does nothing; removing one that is not in it
    // does nothing.
    void insert(std::shared_ptr<Drawable> drawable);
    void remove(const Drawable* drawable);
    void remove(const std::shared_ptr<Drawable>& drawable) { remove(drawable.get()); }
    void clear();
    bool contains(const Drawable* drawable) const;
    std::size_t size() const { return entries_.size(); }

    // Drawables in drawing order (tests and tools).
    std::vector<std::shared_ptr<Drawable>> drawOrder() const;
    // The props among them, in drawing order.
    std::vector<std::shared_ptr<Prop>> props() const;

    Vec2 windowToWorld(double px, double py) const;
    Vec2 worldToWindow(double x, double y) const;
    Affine worldToWindowTransform() const;
    // The world rectangle the layer shows.
    Rect visibleWorld() const;

    void draw(GeometryBatch& batch);

private:
    struct Entry {
        std::shared_ptr<Drawable> drawable;
        std::uint64_t order;
    };
    void sortForDrawing() const;

    std::shared_ptr<Viewport> viewport_;
    std::shared_ptr<Camera> camera_;
    mutable std::vector<Entry> entries_;  // kept in drawing order lazily
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
