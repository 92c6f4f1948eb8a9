#pragma once
// Charlie's briefing on combat: the loadout and its energy budget, then the battle controls.

namespace model::cutScenes {

// Registers the cut scene combatTutorial.
void registerCombatTutorial();

}  // namespace model::cutScenes
