/*
 * Registers the screen and, each time it is displayed, builds a full-screen layer holding one
 * centred text box.
 */
#include "fakeBattleScreen/fakeBattleScreen.h"

#include "engine/Layer.h"
#include "fonts.h"
#include "globals.h"
#include "screenUtil.h"

// The same string that frontController::load puts in BATTLE_SCREEN under useFakeBattles; the two
// must stay equal.
FakeBattleScreen::FakeBattleScreen() : Screen("fakeBattleScreen") {}

void FakeBattleScreen::display() {
    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));
    screenUtil::addTextBox(*layer, 0, 0, SCREEN_UNITS_X, 40, fonts::style(40),
                           engine::HAlign::Centre, engine::VAlign::Centre, "Battle!");
    installInput();
}

namespace fakeBattleScreen {

FakeBattleScreen* entry() { return screens::instance<FakeBattleScreen>().get(); }

void load() { screens::installNew<FakeBattleScreen>(); }

}  // namespace fakeBattleScreen
