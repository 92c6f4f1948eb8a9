/*
 * Gathers the registration of all the star systems into one call, registerStarSystems. Dialogs,
 * encounter scripts and cut scenes are registered separately and meet only through string names,
 * such as the id that a script passes to runDialog. The compiler does not check those names, so a
 * system whose dialog call is left out here still builds. Registration should be complete before a
 * script is started.
 */
#pragma once
// The star systems' story content: each system registers its dialogs, its encounters and its cut
// scenes, the systems in the order the story reaches them. A new system adds its three calls here.
#include "model/encounter/triggeredEncounters/starSystems/alya/alyaEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/alya/cutScenes/alyaCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/alya/dialog/alyaDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/antares/antaresEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/antares/cutScenes/antaresCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/antares/dialog/antaresDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/artemis/artemisEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/artemis/cutScenes/artemisCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/castorEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/cutScenes/castorCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/castor/dialog/castorDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/cursaEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/heron/cutScenes/heronCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/heron/dialog/heronDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/heron/heronEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/hydra/cutScenes/hydraCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/hydra/dialog/hydraDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/hydra/hydraEncounters.h"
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

namespace model {

// Defined in the header, so it must be inline: without that, including the header in two source
// files would break the one-definition rule at link time. The prefixes dialog::, encounter:: and
// cutScenes:: resolve inside the enclosing namespace model.
inline void registerStarSystems() {
    dialog::registerArtemisDialogs();
    encounter::registerArtemisEncounters();
    cutScenes::registerArtemisCutScenes();

    // Cursa has two calls, not three, because it has no cut scene header among the includes; the
    // same goes for Pollux and Lepus below.
    dialog::registerCursaDialogs();
    encounter::registerCursaEncounters();

    dialog::registerVulpeculaDialogs();
    encounter::registerVulpeculaEncounters();
    cutScenes::registerVulpeculaCutScenes();

    dialog::registerSyrmaDialogs();
    encounter::registerSyrmaEncounters();
    cutScenes::registerSyrmaCutScenes();

    dialog::registerCastorDialogs();
    encounter::registerCastorEncounters();
    cutScenes::registerCastorCutScenes();

    dialog::registerPolluxDialogs();
    encounter::registerPolluxEncounters();

    // Coming after Pollux matches the quest, in which the Ungiri name their price and Lepus then
    // supplies the planet. The order of these calls does not enforce that; the flags tested in the
    // dialogs do.
    dialog::registerLepusDialogs();
    encounter::registerLepusEncounters();

    dialog::registerAlyaDialogs();
    encounter::registerAlyaEncounters();
    cutScenes::registerAlyaCutScenes();

    dialog::registerHeronDialogs();
    encounter::registerHeronEncounters();
    cutScenes::registerHeronCutScenes();

    dialog::registerAntaresDialogs();
    encounter::registerAntaresEncounters();
    cutScenes::registerAntaresCutScenes();

    // Hydra shows why a system may need all three kinds: its script landHydraI plays the cut scene
    // landOnHydraI, then runs the dialog minedHydraI, and finds both by name.
    dialog::registerHydraDialogs();
    encounter::registerHydraEncounters();
    cutScenes::registerHydraCutScenes();
}

}  // namespace model
