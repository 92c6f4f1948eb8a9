#include "moduleLoads.h"

#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "createCharacterScreen/createCharacterScreen.h"
#include "creditsScreen/creditsScreen.h"
#include "crewDetailsScreen/crewDetailsScreen.h"
#include "crewListScreen/crewListScreen.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "defeatScreen/defeatScreen.h"
#include "dialogScreen/dialogScreen.h"
#include "fakeBattleScreen/fakeBattleScreen.h"
#include "fonts.h"
#include "frontController.h"
#include "loadConfirmScreen/loadConfirmScreen.h"
#include "loadScreen/loadScreen.h"
#include "loadoutScreen/loadoutScreen.h"
#include "logScreen/logScreen.h"
#include "model/encounter/dialog/introductionDialogs.h"
#include "model/encounter/dialog/travelDialogs.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "model/encounter/triggeredEncounters/crew/charlie/charlieEncounters.h"
#include "model/encounter/triggeredEncounters/crew/charlie/cutScenes/combatTutorial.h"
#include "model/encounter/triggeredEncounters/crew/clarence/clarenceEncounters.h"
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"
#include "model/encounter/triggeredEncounters/crew/frank/frankEncounters.h"
#include "model/encounter/triggeredEncounters/crew/jarvis/jarvisEncounters.h"
#include "model/encounter/triggeredEncounters/crew/oleg/cutScenes/howToNavigate.h"
#include "model/encounter/triggeredEncounters/crew/oleg/olegEncounters.h"
#include "model/encounter/triggeredEncounters/crew/yepp/yeppEncounters.h"
#include "model/encounter/triggeredEncounters/other/introduction.h"
#include "model/encounter/triggeredEncounters/other/startUpEncounters.h"
#include "model/encounter/triggeredEncounters/other/testEncounters.h"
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
#include "model/starMapLocationProps.h"
#include "optionsScreen/optionsScreen.h"
#include "planetScreen/planetScreen.h"
#include "prepareBattleScreen/prepareBattleScreen.h"
#include "quitConfirmScreen/quitConfirmScreen.h"
#include "saveConfirmScreen/saveConfirmScreen.h"
#include "saveScreen/saveScreen.h"
#include "solarSystemScreen/solarSystemScreen.h"
#include "splashScreen/splashScreen.h"
#include "starMapScreen/starMapScreen.h"
#include "startScreen/startScreen.h"
#include "victoryScreen/victoryScreen.h"

// The order is fixed. The collections come before every module that builds a list at load; the
// build flags are set before frontController reads useFakeBattles. A module that registers a
// screen, an encounter, a dialog or a cut scene adds its load call in its place below.
void loadModules() {
    fonts::load();
    // screenUtil, textLookup, util, audioUtil, saveUtil and gameState have nothing to do at load.

    // The world model: starMapLocations, crew, pcEquipment, quests; then dialog, encounter and
    // cutScenes, which register every dialog, encounter and cut scene of the story.
    model::starMapLocations::load();
    model::dialog::registerIntroductionDialogs();
    model::dialog::registerTravelDialogs();
    model::dialog::registerCrewDialogs();
    model::dialog::registerArtemisDialogs();
    model::dialog::registerCursaDialogs();
    model::dialog::registerVulpeculaDialogs();
    model::dialog::registerSyrmaDialogs();
    model::dialog::registerCastorDialogs();
    model::dialog::registerPolluxDialogs();
    model::dialog::registerLepusDialogs();
    model::dialog::registerAlyaDialogs();
    model::dialog::registerHeronDialogs();
    model::dialog::registerAntaresDialogs();
    model::dialog::registerHydraDialogs();
    model::encounter::registerStartUpEncounters();
    model::encounter::registerIntroduction();
    model::encounter::registerTestEncounters();
    model::encounter::travelEncounters::load();
    model::encounter::registerOlegEncounters();
    model::encounter::registerCharlieEncounters();
    model::encounter::registerClarenceEncounters();
    model::encounter::registerJarvisEncounters();
    model::encounter::registerFrankEncounters();
    model::encounter::registerYeppEncounters();
    model::encounter::registerArtemisEncounters();
    model::encounter::registerCursaEncounters();
    model::encounter::registerVulpeculaEncounters();
    model::encounter::registerSyrmaEncounters();
    model::encounter::registerCastorEncounters();
    model::encounter::registerPolluxEncounters();
    model::encounter::registerLepusEncounters();
    model::encounter::registerAlyaEncounters();
    model::encounter::registerHeronEncounters();
    model::encounter::registerAntaresEncounters();
    model::encounter::registerHydraEncounters();
    model::cutScenes::registerHowToNavigate();
    model::cutScenes::registerCombatTutorial();
    model::cutScenes::registerArtemisCutScenes();
    model::cutScenes::registerVulpeculaCutScenes();
    model::cutScenes::registerSyrmaCutScenes();
    model::cutScenes::registerCastorCutScenes();
    model::cutScenes::registerAlyaCutScenes();
    model::cutScenes::registerHeronCutScenes();
    model::cutScenes::registerAntaresCutScenes();
    model::cutScenes::registerHydraCutScenes();

    frontController::load();

    // The screens, each with its input module, in this order: start, createCharacter, starMap,
    // solarSystem, planet, options, crewList, crewDetails, loadout, dialog, log, cutScene,
    // battle, fakeBattle, save, saveConfirm, load, loadConfirm, quitConfirm, credits,
    // prepareBattle, defeat; then victory and splash.
    startScreen::load();
    createCharacterScreen::load();
    starMapScreen::load();
    solarSystemScreen::load();
    planetScreen::load();
    optionsScreen::load();
    crewListScreen::load();
    crewDetailsScreen::load();
    loadoutScreen::load();
    dialogScreen::load();
    logScreen::load();
    cutSceneScreen::load();
    battleScreen::load();
    fakeBattleScreen::load();
    saveScreen::load();
    saveConfirmScreen::load();
    loadScreen::load();
    loadConfirmScreen::load();
    quitConfirmScreen::load();
    creditsScreen::load();
    prepareBattleScreen::load();
    defeatScreen::load();
    victoryScreen::load();
    splashScreen::load();

    // Then battle (nothing to do at load), ships, particles/distanceEmitters and textureUtil.
    ships::load();
}
