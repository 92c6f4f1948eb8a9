#include "engine/RenderList.h"

#include "engine/GeometryBatch.h"
#include "engine/Layer.h"

#include <algorithm>

namespace engine {

void RenderList::push(std::shared_ptr<Layer> layer) {
    if (!layer || std::find(layers_.begin(), layers_.end(), layer) != layers_.end()) return;
    layers_.push_back(std::move(layer));
}

void RenderList::remove(const std::shared_ptr<Layer>& layer) { std::erase(layers_, layer); }

void RenderList::draw(GeometryBatch& batch) {
    // A copy: a script deck's drawing may not change the list under us.
    const std::vector<std::shared_ptr<Layer>> layers = layers_;
    for (const auto& layer : layers) layer->draw(batch);
    batch.setClip(nullptr);
}

RenderList& renderList() {
    static RenderList list;
    return list;
}

}  // namespace engine
