// The credits' input: the pointer is not followed; any press or release once the wait is over
// leaves for the start screen.
#include "audioUtil.h"
#include "creditsScreen/creditsScreen.h"
#include "engine/Timer.h"
#include "frontController.h"

void CreditsScreen::pointerCallback(double /*x*/, double /*y*/) {}

void CreditsScreen::clickCallback(bool /*down*/) {
    if (!creditsTimer || creditsTimer->time() <= creditsWaitTime) return;
    audioUtil::stopMusic();
    frontController::dispatch(frontController::START_SCREEN);
}
