#pragma once
// The layers drawn each frame, back to front in the order pushed.
#include <memory>
#include <vector>

namespace engine {

class GeometryBatch;
class Layer;

class RenderList {
public:
    // Pushing a layer already on the list does nothing; removing one not on it does nothing.
    void push(std::shared_ptr<Layer> layer);
    void remove(const std::shared_ptr<Layer>& layer);
    void clear() { layers_.clear(); }
    const std::vector<std::shared_ptr<Layer>>& layers() const { return layers_; }

    void draw(GeometryBatch& batch);

private:
    std::vector<std::shared_ptr<Layer>> layers_;
};

// The game's one render list.
RenderList& renderList();

}  // namespace engine
