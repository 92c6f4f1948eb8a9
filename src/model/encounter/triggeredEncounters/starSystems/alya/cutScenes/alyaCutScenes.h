#pragma once
// The landing at Alya's research station, where Mary fits her biofuel generator (landOnAlyaI).
#include <vector>

#include "model/cutScenes.h"

namespace model::cutScenes {

// The caption-only cut scenes of Alya, in registration order.
std::vector<CutSceneDefinition> alyaCutScenes();

// Registers each of them.
void registerAlyaCutScenes();

}  // namespace model::cutScenes
