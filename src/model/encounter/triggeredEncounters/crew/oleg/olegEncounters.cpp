/*
 * Ties the encounter name showHowToNavigateCutScene to playTutorial, which gets the id
 * howToNavigate when the script runs.
 */
#include "model/encounter/triggeredEncounters/crew/oleg/olegEncounters.h"

#include "model/encounter.h"
#include "model/encounter/tutorialLauncher.h"

namespace model::encounter {

void registerOlegEncounters() {
    registerScript("showHowToNavigateCutScene", [] { return playTutorial("howToNavigate"); });
}

}  // namespace model::encounter
