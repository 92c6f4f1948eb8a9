// The save list's input: Back to the menu; an empty slot is saved at once, a used or unusable
// one goes to the save confirmation.
#include "frontController.h"
#include "saveConfirmScreen/saveConfirmScreen.h"
#include "saveScreen/saveScreen.h"

void SaveScreen::back() { frontController::dispatch(frontController::OPTIONS_SCREEN); }

void SaveScreen::slotPressed(int slot) {
    if (status(slot) == saveUtil::SlotStatus::empty) {
        saveInto(slot);
        return;
    }
    if (SaveConfirmScreen* confirm = saveConfirmScreen::entry()) confirm->saveSlot = slot;
    frontController::dispatch(frontController::SAVE_CONFIRM_SCREEN);
}

void SaveScreen::saveInto(int slot) {
    if (saveUtil::saveGame(slot)) {
        frontController::dispatch(frontController::STAR_MAP_SCREEN);
        return;
    }
    if (SaveScreen* list = saveScreen::entry()) list->failedSlot = slot;
    frontController::dispatch(frontController::SAVE_SCREEN);
}
