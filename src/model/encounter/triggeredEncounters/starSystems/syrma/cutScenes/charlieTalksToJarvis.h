#pragma once
// Charlie takes Jarvis aside for a talk that nobody else hears.

namespace model::cutScenes {

// Registers the cut scene charlieTalksToJarvis: one caption, no image.
void registerCharlieTalksToJarvis();

}  // namespace model::cutScenes
