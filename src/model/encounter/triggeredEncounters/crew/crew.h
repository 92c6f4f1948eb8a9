/*
 * Gathers the crew's registrations into one call for start-up code. The parts refer to each other
 * by string: dialog actions name encounters, and encounter scripts name dialogs and cut scenes.
 */
#pragma once
// The crew's story content: their talk dialogs, their encounters (the talks and the tutorial
// launchers) and the tutorial cut scenes.
#include "model/encounter/triggeredEncounters/crew/charlie/charlieEncounters.h"
#include "model/encounter/triggeredEncounters/crew/charlie/cutScenes/combatTutorial.h"
#include "model/encounter/triggeredEncounters/crew/clarence/clarenceEncounters.h"
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"
#include "model/encounter/triggeredEncounters/crew/frank/frankEncounters.h"
#include "model/encounter/triggeredEncounters/crew/jarvis/jarvisEncounters.h"
#include "model/encounter/triggeredEncounters/crew/oleg/cutScenes/howToNavigate.h"
#include "model/encounter/triggeredEncounters/crew/oleg/olegEncounters.h"
#include "model/encounter/triggeredEncounters/crew/yepp/yeppEncounters.h"

namespace model {

// Dialogs go in before the encounters and cut scenes, though the names they share sit inside
// lambdas and coroutines that run later. A new crew member's encounters need a call here, while
// new dialogs belong in registerCrewDialogs.
inline void registerCrew() {
    dialog::registerCrewDialogs();
    encounter::registerOlegEncounters();
    encounter::registerCharlieEncounters();
    encounter::registerClarenceEncounters();
    encounter::registerJarvisEncounters();
    encounter::registerFrankEncounters();
    encounter::registerYeppEncounters();
    cutScenes::registerHowToNavigate();
    cutScenes::registerCombatTutorial();
}

}  // namespace model
