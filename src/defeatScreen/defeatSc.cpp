// The defeat screen's input: the default routing of Screen passes pointer moves and presses to
// screenButtonList; a release on a button gives the battle run its answer.
#include "battle/battle.h"
#include "defeatScreen/defeatScreen.h"
#include "frontController.h"
#include "textureUtil.h"

void DefeatScreen::onListClick(const std::string& /*list*/, const std::string& name) {
    if (name == "yes" || name == "again") {
        // The combat set stays loaded for the next attempt.
        battle::tryAgain();
    } else if (name == "skip") {
        battle::skipBattle();
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
    } else if (name == "no") {
        battle::quitBattle();
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
        frontController::dispatch(frontController::START_SCREEN);
    }
}
