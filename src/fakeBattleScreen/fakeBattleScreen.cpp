#include "fakeBattleScreen/fakeBattleScreen.h"

#include <memory>

#include "engine/Layer.h"
#include "fonts.h"
#include "globals.h"
#include "screenUtil.h"

namespace {

std::shared_ptr<FakeBattleScreen>& held() {
    static std::shared_ptr<FakeBattleScreen> screen;
    return screen;
}

}  // namespace

FakeBattleScreen::FakeBattleScreen() : Screen("fakeBattleScreen") {}

void FakeBattleScreen::display() {
    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));
    screenUtil::addTextBox(*layer, 0, 0, SCREEN_UNITS_X, 40, fonts::grStylusFont,
                           engine::HAlign::Centre, engine::VAlign::Centre, 40, 1, 1, 1, 1,
                           "Battle!");
    installInput();
}

namespace fakeBattleScreen {

FakeBattleScreen* entry() { return held().get(); }

void load() {
    held() = std::make_shared<FakeBattleScreen>();
    screens::install(held());
}

}  // namespace fakeBattleScreen
