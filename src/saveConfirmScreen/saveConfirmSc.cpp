// The save confirmation's answers.
#include "frontController.h"
#include "saveConfirmScreen/saveConfirmScreen.h"
#include "saveScreen/saveScreen.h"

// The static saveInto also dispatches the next screen, so nothing may follow it here.
void SaveConfirmScreen::yes() { SaveScreen::saveInto(saveSlot); }

void SaveConfirmScreen::no() { frontController::dispatch(frontController::SAVE_SCREEN); }
