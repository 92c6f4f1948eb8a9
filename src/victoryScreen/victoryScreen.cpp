#include "victoryScreen/victoryScreen.h"

#include "audioUtil.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Timer.h"
#include "fonts.h"
#include "frontController.h"
#include "globals.h"
#include "screenUtil.h"
#include "textLookup/textLookup.h"
#include "textureUtil.h"

namespace {

// Music off, the fanfare, the text for its time; then the battle run may go on, and the story
// screens get their textures back in the same step. The screen shows only text, so the combat
// set goes at once and the story's set is decoded and uploaded in its place, never beside it.
engine::Task<> celebrate(std::shared_ptr<VictoryScreen> screen) {
    engine::Timer timer;
    timer.start();
    audioUtil::stopMusic();
    audioUtil::playSound("victory");
    textureUtil::releaseSwappableTextures();
    textureUtil::prefetchTextures(textureUtil::NON_COMBAT);
    while (timer.time() < VictoryScreen::displayTime) co_await engine::nextFrame();
    timer.stop();
    screen->complete.set();
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
}

}  // namespace

VictoryScreen::VictoryScreen() : Screen(std::string(frontController::VICTORY_SCREEN)) {}

void VictoryScreen::display() {
    complete.reset();
    engine::input().clearCallbacks();

    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));
    screenUtil::addTextBox(*layer, 0, 0, SCREEN_UNITS_X, 100, fonts::style(100),
                           engine::HAlign::Centre, engine::VAlign::Centre,
                           textLookup::victoryScreen.victory);

    engine::spawn(celebrate(screens::instance<VictoryScreen>()), "victoryScreen");
}

namespace victoryScreen {

VictoryScreen* entry() { return screens::instance<VictoryScreen>().get(); }

void load() { screens::installNew<VictoryScreen>(); }

}  // namespace victoryScreen
