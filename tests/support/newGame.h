#pragma once
// A new game as the start screen's "new" seeds it, on top of newGameState's defaults.
#include "gameState.h"

namespace testing_support {

inline void seedNewGame() {
    newGameState();
    gameState.currentLocation = "artemis";
    gameState.visibleStarMapLocations = util::ArrayList<std::string>{};
    gameState.visibleStarMapLocations->add("artemis");
    gameState.crew.oleg = true;
    gameState.crew.charlie = true;
    gameState.shipTotalEnergy = 4;
    gameState.pcShipEquippedWeapon = "nuclearTorpedoes";
    gameState.pcShipEquippedEngines = "enginesLevel1";
    gameState.pcShipEquippedComputer = "computerLevel1";
    gameState.pcShipEquippedShields = "shieldsLevel1";
    gameState.quests.theBeginning.started = true;
}

}  // namespace testing_support
