#include "model/encounter/triggeredEncounters/other/startUpEncounters.h"

#include <memory>

#include "battle/battle.h"
#include "engine/Drawable.h"
#include "engine/Log.h"
#include "engine/Timer.h"
#include "frontController.h"
#include "globals.h"
#include "model/encounter.h"
#include "splashScreen/splashScreen.h"
#include "textureUtil.h"

namespace model::encounter {

namespace {

// Sets the card's red, green and blue to `level`, keeping its alpha.
void setBrightness(engine::Drawable& card, double level) {
    card.setColor(level, level, level, card.color().a);
}

// Yields frame by frame while no more than `seconds` have passed on `timer` since this began,
// handing each frame's progress (0 to 1) to `step` before the yield.
template <class Step>
engine::Task<> phase(const engine::Timer& timer, double seconds, Step step) {
    const double start = timer.time();
    while (timer.time() - start <= seconds) {
        step((timer.time() - start) / seconds);
        co_await engine::nextFrame();
    }
}

engine::Task<> splashSequence() {
    SplashScreen* screen = splashScreen::entry();
    if (!screen) {
        splashScreenIntroComplete.set();
        co_return;
    }
    engine::Timer timer;
    timer.start();
    for (const std::string_view card : {SplashScreen::KESTRANE, SplashScreen::TAVVIK,
                                         SplashScreen::DIM_LIGHT}) {
        screen->splashImage = card;
        frontController::dispatch(frontController::SPLASH_SCREEN);
        const std::shared_ptr<engine::Drawable> shown = screen->props.at("splashProp");
        const double dim = screen->startColor;
        co_await phase(timer, fadeTime,
                       [&](double p) { setBrightness(*shown, dim + (1 - dim) * p); });
        co_await phase(timer, splashMinTime, [](double) {});
        co_await phase(timer, fadeTime,
                       [&](double p) { setBrightness(*shown, 1 - (1 - dim) * p); });
        shown->setVisible(false);
        co_await phase(timer, timeBetween, [](double) {});
    }
    timer.stop();
    splashScreenIntroComplete.set();
}

engine::Task<> startGame() {
    co_await splashScreenIntroComplete.wait();
    co_await textureUtil::prepareTextures(textureUtil::NON_COMBAT);
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    frontController::dispatch(frontController::START_SCREEN);
}

// Runs the last battle again. Nothing in the game triggers it; without an earlier battle there is
// nothing to rerun, and it says so instead of starting one.
engine::Task<> restartBattle() {
    if (!battle::currentBattle) {
        engine::logError("restartBattle: no battle has been run yet");
        co_return;
    }
    co_await battle::restartBattle();
}

}  // namespace

void registerStartUpEncounters() {
    registerScript("splashScreen", splashSequence);
    registerScript("startGame", startGame);
    registerScript("restartBattle", restartBattle);
}

}  // namespace model::encounter
