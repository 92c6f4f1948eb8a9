// The pre-battle screen's input: the default routing of Screen passes pointer moves and presses
// to screenButtonList; a release on a button acts.
#include "battle/battle.h"
#include "frontController.h"
#include "loadoutScreen/loadoutScreen.h"
#include "prepareBattleScreen/prepareBattleScreen.h"

void PrepareBattleScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    if (name == "fight") {
        // The screen stays until the battle run's next resume shows the battle.
        battle::finishLoadout();
    } else if (name == "loadout") {
        // The loadout's Back then leads here.
        if (LoadoutScreen* loadout = loadoutScreen::entry()) loadout->callingScreen = "loadoutScreen";
        frontController::dispatch(frontController::LOADOUT_SCREEN);
    }
}
