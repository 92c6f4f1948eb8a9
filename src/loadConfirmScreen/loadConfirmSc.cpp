// The load confirmation's answers.
#include "audioUtil.h"
#include "frontController.h"
#include "loadConfirmScreen/loadConfirmScreen.h"
#include "saveUtil.h"

void LoadConfirmScreen::yes() {
    // Loads before any dispatch, since dispatch builds the next screen before it returns. A failed
    // load leaves early, without starting the music.
    if (!saveUtil::loadGame(saveSlot)) {
        frontController::dispatch(frontController::LOAD_SCREEN);
        return;
    }
    audioUtil::playMusic("background");
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
}

void LoadConfirmScreen::no() { frontController::dispatch(frontController::LOAD_SCREEN); }
