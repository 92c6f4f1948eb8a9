#pragma once
// The conversations of Castor, the frozen world of the Malvar: before help is found, the day the
// Ungiri move the planet, the first warm day after it, and every visit since. Each is defined in
// the module named after it.

namespace model::dialog {

void registerHailCastorIBefore();
void registerUngiriWillMovePlanet();
void registerPlanetHasBeenMoved();
void registerCastorAfter();

inline void registerCastorDialogs() {
    registerHailCastorIBefore();
    registerUngiriWillMovePlanet();
    registerPlanetHasBeenMoved();
    registerCastorAfter();
}

}  // namespace model::dialog
