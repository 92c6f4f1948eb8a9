/*
 * Runs the load function of each screen module once, one after another, in a fixed order that
 * matches the names in screens::entryNames. Nothing is returned or caught here, so an exception
 * from one load ends the run and the loads after it do not happen.
 */
#include "screenModules.h"

#include "battleScreen/battleScreen.h"
#include "createCharacterScreen/createCharacterScreen.h"
#include "creditsScreen/creditsScreen.h"
#include "crewDetailsScreen/crewDetailsScreen.h"
#include "crewListScreen/crewListScreen.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "defeatScreen/defeatScreen.h"
#include "dialogScreen/dialogScreen.h"
#include "fakeBattleScreen/fakeBattleScreen.h"
#include "loadConfirmScreen/loadConfirmScreen.h"
#include "loadScreen/loadScreen.h"
#include "loadoutScreen/loadoutScreen.h"
#include "logScreen/logScreen.h"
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

// A new screen needs its include and its call here, and its name in screens::entryNames at the
// same place in the order, since screens::install accepts no entry whose name is not already
// registered there.
void loadScreenModules() {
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
}
