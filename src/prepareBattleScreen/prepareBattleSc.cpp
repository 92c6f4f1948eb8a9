// The pre-battle screen's input: the default routing of Screen passes pointer moves and presses
// to screenButtonList; a release on a button acts.
#include "battle/battle.h"
#include "frontController.h"
#include "prepareBattleScreen/prepareBattleScreen.h"
#include "screens.h"


void PrepareBattleScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    if (name == "fight") {
        // The screen stays until the battle run's next resume shows the battle.
        if (battle::currentBattle) battle::currentBattle->doneLoadout = true;
    } else if (name == "loadout") {
        frontController::dispatch(frontController::LOADOUT_SCREEN);
    }
}
