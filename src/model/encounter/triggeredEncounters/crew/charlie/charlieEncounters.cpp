#include "model/encounter/triggeredEncounters/crew/charlie/charlieEncounters.h"

#include "model/encounter.h"
#include "model/encounter/crewTalk.h"
#include "model/encounter/tutorialLauncher.h"

namespace model::encounter {

void registerCharlieEncounters() {
    registerScript("speakWithCharlie", [] { return crewTalk("charlie", "charlieDefault"); });
    registerScript("combatTutorialCutScene", [] { return playTutorial("combatTutorial"); });
}

}  // namespace model::encounter
