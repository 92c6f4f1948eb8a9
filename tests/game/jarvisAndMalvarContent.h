/*
 * Bundles the registration calls for five star systems so that a test can set up their story
 * content with one call, either the dialogs alone or the dialogs together with encounters and cut
 * scenes. The functions are inline, which lets several test sources include the header without
 * clashing definitions.
 */
#pragma once
// The story content of Vulpecula, Syrma, Castor, Pollux and Lepus for tests: the registration
// calls that start-up makes for it (what it registers is read from the registries).
#include <string>
#include <vector>

#include "model/encounter/triggeredEncounters/starSystems/castor/castorEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/cutScenes/castorCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/dialog/castorDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/dialog/lepusDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/lepus/lepusEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/pollux/dialog/polluxDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/pollux/polluxEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/syrma/cutScenes/syrmaCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/syrma/dialog/syrmaDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/syrma/syrmaEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/cutScenes/vulpeculaCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/dialog/vulpeculaDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/vulpecula/vulpeculaEncounters.h"

namespace storycontent {

// For tests that need no encounters or cut scenes. Call it before walking one of these dialogs:
// walkDialog returns at once with `registered` false for an id that is not in
// model::dialog::dialogs.
inline void registerJarvisAndMalvarDialogs() {
    model::dialog::registerLepusDialogs();
    model::dialog::registerPolluxDialogs();
    model::dialog::registerVulpeculaDialogs();
    model::dialog::registerSyrmaDialogs();
    model::dialog::registerCastorDialogs();
}

// The dialogs, encounters and cut scenes.
inline void registerJarvisAndMalvarContent() {
    // Reuses the function above, so a dialog registration added there reaches both kinds of test.
    // Calling both functions in one test would run the dialog registrations twice.
    registerJarvisAndMalvarDialogs();
    model::encounter::registerLepusEncounters();
    model::encounter::registerPolluxEncounters();
    model::encounter::registerVulpeculaEncounters();
    model::encounter::registerSyrmaEncounters();
    model::encounter::registerCastorEncounters();
    // Cut scenes are registered for three of the five systems; Lepus and Pollux have no such call
    // here.
    model::cutScenes::registerVulpeculaCutScenes();
    model::cutScenes::registerSyrmaCutScenes();
    model::cutScenes::registerCastorCutScenes();
}

}  // namespace storycontent
