/*
 * Hands the screen's name, its texts and the banner form to ConfirmationScreen, and installs and
 * finds the screen's one instance.
 */
#include "loadConfirmScreen/loadConfirmScreen.h"

#include "frontController.h"

LoadConfirmScreen::LoadConfirmScreen()
    : ConfirmationScreen(std::string(frontController::LOAD_CONFIRM_SCREEN),
                         textLookup::loadConfirmScreen, Form::banner) {}

namespace loadConfirmScreen {

void load() { screens::installNew<LoadConfirmScreen>(); }

LoadConfirmScreen* entry() { return screens::instance<LoadConfirmScreen>().get(); }

}  // namespace loadConfirmScreen
