#pragma once
// The game's own encounters around the story: the introduction and its dialogs and cut scene,
// the dialogs and the ordered list of the travel encounters, the start-up encounters and the
// test battles.
#include "model/encounter/dialog/introductionDialogs.h"
#include "model/encounter/dialog/travelDialogs.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "model/encounter/triggeredEncounters/other/introduction.h"
#include "model/encounter/triggeredEncounters/other/startUpEncounters.h"
#include "model/encounter/triggeredEncounters/other/testEncounters.h"

namespace model {

inline void registerOpening() {
    dialog::registerIntroductionDialogs();
    dialog::registerTravelDialogs();
    encounter::registerStartUpEncounters();
    encounter::registerIntroduction();
    encounter::registerTestEncounters();
    encounter::travelEncounters::load();
}

}  // namespace model
