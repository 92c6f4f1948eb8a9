#pragma once
// Antares's caption-only cut scenes: the captain's account to the Magistrate
// (speakWithMagistrate) and the crew's shore leave at the colony (antaresShoreLeave).
#include <vector>

#include "model/cutScenes.h"

namespace model::cutScenes {

// The caption-only cut scenes of Antares, in registration order.
std::vector<CutSceneDefinition> antaresCutScenes();

// Registers each of them.
void registerAntaresCutScenes();

}  // namespace model::cutScenes
