/*
 * Ties the encounter name combatTutorialCutScene to playTutorial, which gets the cut scene id
 * combatTutorial when the script runs.
 */
#include "model/encounter/triggeredEncounters/crew/charlie/charlieEncounters.h"

#include "model/encounter.h"
#include "model/encounter/tutorialLauncher.h"

namespace model::encounter {

void registerCharlieEncounters() {
    registerScript("combatTutorialCutScene", [] { return playTutorial("combatTutorial"); });
}

}  // namespace model::encounter
