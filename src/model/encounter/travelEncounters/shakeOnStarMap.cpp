// The shake of the star map screen itself (travelEncounters.h).
#include "engine/Layer.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "starMapScreen/starMapScreen.h"

namespace model::encounter::travelEncounters {

engine::Task<> shakeStarMap() {
    StarMapScreen* map = starMapScreen::entry();
    if (!map) co_return;
    const auto layer = map->layers.find("mapLayer");
    // A named view, not a braced temporary: g++ 12 destroys a temporary argument of a co_awaited
    // coroutine twice, which released the map's layer under the screen.
    ShakeView view{.fitter = map->starMapFitter,
                   .width = map->width,
                   .height = map->height,
                   .mapLayer = layer == map->layers.end() ? nullptr : layer->second};
    co_await shakeStarMap(std::move(view));
}

}  // namespace model::encounter::travelEncounters
