#pragma once
// The Takataka ambassador comes aboard.

namespace model::cutScenes {

// Registers the cut scene jarvisArrives: one caption, no image.
void registerJarvisArrives();

}  // namespace model::cutScenes
