#include "quitConfirmScreen/quitConfirmScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<QuitConfirmScreen>& entry() {
    static std::shared_ptr<QuitConfirmScreen> screen;
    return screen;
}

}  // namespace

QuitConfirmScreen::QuitConfirmScreen()
    : ConfirmationScreen(std::string(frontController::QUIT_CONFIRM_SCREEN),
                         textLookup::quitConfirmScreen, Form::strip) {}

QuitConfirmScreen* quitConfirmScreen() { return entry().get(); }

void installQuitConfirmScreen() {
    entry() = std::make_shared<QuitConfirmScreen>();
    screens::install(entry());
}
