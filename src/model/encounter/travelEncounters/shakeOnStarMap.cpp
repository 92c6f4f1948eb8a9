// The shake of the star map screen itself (travelEncounters.h).
#include "engine/Layer.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "starMapScreen/starMapScreen.h"

namespace model::encounter::travelEncounters {

engine::Task<> shakeStarMap() {
    StarMapScreen* map = starMapScreen::entry();
    if (!map) co_return;
    const auto layer = map->layers.find("mapLayer");
    co_await shakeStarMap({.fitter = map->starMapFitter,
                           .width = map->width,
                           .height = map->height,
                           .mapLayer = layer == map->layers.end() ? nullptr : layer->second});
}

}  // namespace model::encounter::travelEncounters
