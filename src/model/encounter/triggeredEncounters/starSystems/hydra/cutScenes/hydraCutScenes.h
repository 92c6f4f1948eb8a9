#pragma once
// The landing on Hydra I, where the crew mine lawrencium at the cost of the hull (landOnHydraI).
#include <vector>

#include "model/cutScenes.h"

namespace model::cutScenes {

// The caption-only cut scenes of Hydra, in registration order.
std::vector<CutSceneDefinition> hydraCutScenes();

// Registers each of them.
void registerHydraCutScenes();

}  // namespace model::cutScenes
