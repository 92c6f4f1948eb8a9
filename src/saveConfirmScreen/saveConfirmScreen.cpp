#include "saveConfirmScreen/saveConfirmScreen.h"

#include <memory>

#include "frontController.h"

namespace {

std::shared_ptr<SaveConfirmScreen>& held() {
    static std::shared_ptr<SaveConfirmScreen> screen;
    return screen;
}

}  // namespace

SaveConfirmScreen::SaveConfirmScreen()
    : ConfirmationScreen(std::string(frontController::SAVE_CONFIRM_SCREEN),
                         textLookup::saveConfirmScreen, Form::banner) {}

namespace saveConfirmScreen {

void load() {
    held() = std::make_shared<SaveConfirmScreen>();
    screens::install(held());
}

SaveConfirmScreen* entry() { return held().get(); }

}  // namespace saveConfirmScreen
