// The load list's input: Back to its opener; a saved slot goes to the load confirmation.
#include "frontController.h"
#include "loadConfirmScreen/loadConfirmScreen.h"
#include "loadScreen/loadScreen.h"

void LoadScreen::back() {
    frontController::dispatch(callingScreen == frontController::START_SCREEN
                                  ? frontController::START_SCREEN
                                  : frontController::OPTIONS_SCREEN);
}

void LoadScreen::slotPressed(int slot) {
    if (status(slot) != saveUtil::SlotStatus::saved) return;
    if (LoadConfirmScreen* confirm = loadConfirmScreen::entry()) confirm->saveSlot = slot;
    frontController::dispatch(frontController::LOAD_CONFIRM_SCREEN);
}
