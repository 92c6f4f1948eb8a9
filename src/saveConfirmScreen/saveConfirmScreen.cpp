/*
 * Gives the overwrite question its own texts and the banner form; load() installs the instance on
 * which the save list sets saveSlot.
 */
#include "saveConfirmScreen/saveConfirmScreen.h"

#include "frontController.h"

SaveConfirmScreen::SaveConfirmScreen()
    : ConfirmationScreen(std::string(frontController::SAVE_CONFIRM_SCREEN),
                         textLookup::saveConfirmScreen, Form::banner) {}

namespace saveConfirmScreen {

void load() { screens::installNew<SaveConfirmScreen>(); }

SaveConfirmScreen* entry() { return screens::instance<SaveConfirmScreen>().get(); }

}  // namespace saveConfirmScreen
