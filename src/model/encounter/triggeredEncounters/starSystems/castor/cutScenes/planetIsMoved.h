#pragma once
// The Ungiri's mover hauls Castor I toward its sun.

namespace model::cutScenes {

// Registers the cut scene planetIsMoved: two captions, no image.
void registerPlanetIsMoved();

}  // namespace model::cutScenes
