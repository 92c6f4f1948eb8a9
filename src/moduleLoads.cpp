#include "moduleLoads.h"

#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "defeatScreen/defeatScreen.h"
#include "dialogScreen/dialogScreen.h"
#include "fakeBattleScreen/fakeBattleScreen.h"
#include "fonts.h"
#include "frontController.h"
#include "model/starMapLocationProps.h"
#include "planetScreen/planetScreen.h"
#include "prepareBattleScreen/prepareBattleScreen.h"
#include "solarSystemScreen/solarSystemScreen.h"
#include "starMapScreen/starMapScreen.h"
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

    frontController::load();

    // The screens, each with its input module, in this order: start, createCharacter, starMap,
    // solarSystem, planet, options, crewList, crewDetails, loadout, dialog, log, cutScene,
    // battle, fakeBattle, save, saveConfirm, load, loadConfirm, quitConfirm, credits,
    // prepareBattle, defeat; then victory and splash.
    starMapScreen::load();
    solarSystemScreen::load();
    planetScreen::load();
    dialogScreen::load();
    cutSceneScreen::load();
    battleScreen::load();
    fakeBattleScreen::load();
    prepareBattleScreen::load();
    defeatScreen::load();
    victoryScreen::load();

    // Then battle (nothing to do at load), ships, particles/distanceEmitters and textureUtil.
    ships::load();
}
