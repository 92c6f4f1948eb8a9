#pragma once
// Castor's cut scene, in the module named after it: the Ungiri's mover hauls Castor I toward its
// sun (two captions, no image).

namespace model::cutScenes {

void registerPlanetIsMoved();

inline void registerCastorCutScenes() {
    registerPlanetIsMoved();
}

}  // namespace model::cutScenes
