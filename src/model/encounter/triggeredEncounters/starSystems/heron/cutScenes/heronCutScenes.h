#pragma once
// The Grove's caption-only cut scenes: Frank comes aboard (frankArrives), the landing for the
// repairs (landForRepairs) and the crew's search for Clarence's goat (francisDead).
#include <vector>

#include "model/cutScenes.h"

namespace model::cutScenes {

// The caption-only cut scenes of Heron, in registration order.
std::vector<CutSceneDefinition> heronCutScenes();

// Registers each of them.
void registerHeronCutScenes();

}  // namespace model::cutScenes
