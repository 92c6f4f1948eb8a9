#include "loadConfirmScreen/loadConfirmScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<LoadConfirmScreen>& held() {
    static std::shared_ptr<LoadConfirmScreen> screen;
    return screen;
}

}  // namespace

LoadConfirmScreen::LoadConfirmScreen()
    : ConfirmationScreen(std::string(frontController::LOAD_CONFIRM_SCREEN),
                         textLookup::loadConfirmScreen, Form::banner) {}

namespace loadConfirmScreen {

void load() {
    held() = std::make_shared<LoadConfirmScreen>();
    screens::install(held());
}

LoadConfirmScreen* entry() { return held().get(); }

}  // namespace loadConfirmScreen
