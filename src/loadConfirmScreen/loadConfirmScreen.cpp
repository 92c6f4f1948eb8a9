#include "loadConfirmScreen/loadConfirmScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<LoadConfirmScreen>& entry() {
    static std::shared_ptr<LoadConfirmScreen> screen;
    return screen;
}

}  // namespace

LoadConfirmScreen::LoadConfirmScreen()
    : ConfirmationScreen(std::string(frontController::LOAD_CONFIRM_SCREEN),
                         textLookup::loadConfirmScreen, Form::banner) {}

LoadConfirmScreen* loadConfirmScreen() { return entry().get(); }

void installLoadConfirmScreen() {
    entry() = std::make_shared<LoadConfirmScreen>();
    screens::install(entry());
}
