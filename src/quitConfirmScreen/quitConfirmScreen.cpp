/*
 * Gives the quit question its own texts and the strip form, and installs the instance that entry()
 * then finds by its type.
 */
#include "quitConfirmScreen/quitConfirmScreen.h"

#include "frontController.h"

QuitConfirmScreen::QuitConfirmScreen()
    : ConfirmationScreen(std::string(frontController::QUIT_CONFIRM_SCREEN),
                         textLookup::quitConfirmScreen, Form::strip) {}

namespace quitConfirmScreen {

void load() { screens::installNew<QuitConfirmScreen>(); }

QuitConfirmScreen* entry() { return screens::instance<QuitConfirmScreen>().get(); }

}  // namespace quitConfirmScreen
