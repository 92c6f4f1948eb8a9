#include "quitConfirmScreen/quitConfirmScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<QuitConfirmScreen>& held() {
    static std::shared_ptr<QuitConfirmScreen> screen;
    return screen;
}

}  // namespace

QuitConfirmScreen::QuitConfirmScreen()
    : ConfirmationScreen(std::string(frontController::QUIT_CONFIRM_SCREEN),
                         textLookup::quitConfirmScreen, Form::strip) {}

namespace quitConfirmScreen {

void load() {
    held() = std::make_shared<QuitConfirmScreen>();
    screens::install(held());
}

QuitConfirmScreen* entry() { return held().get(); }

}  // namespace quitConfirmScreen
