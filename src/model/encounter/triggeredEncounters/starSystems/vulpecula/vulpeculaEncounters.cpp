#include "model/encounter/triggeredEncounters/starSystems/vulpecula/vulpeculaEncounters.h"

#include <string_view>
#include <vector>

#include "battle/ships.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

std::vector<std::string_view> takatakaFighters(std::size_t count) {
    return std::vector<std::string_view>(count, ships::TAKATAKA_FIGHTER);
}

engine::Task<> hailVulpeculaI() {
    music("charlie");
    co_await runDialog("hailVulpeculaI");
    finish(frontController::PLANET_SCREEN);
}

// The first hail of the home world: the pilots stall, the ambassador talks, the fighters come,
// and the ambassador is left behind with us.
engine::Task<> meetTheTakataka() {
    gameState.metTakataka = true;
    music("charlie");
    co_await runDialog("charlieSaysShipsApproach");
    music("takataka");
    co_await runDialog("takatakaHomeWorldFirstMeeting");
    music("background");
    co_await runCutScene(dialogLayer(), "jarvisArrives");
    music("jarvis");
    co_await runDialog("meetJarvis");
    const bool won = co_await runBattle(takatakaFighters(2));
    if (!won) co_return;
    music("charlie");
    co_await runDialog("charlieAfterWeGetJarvis");
    gameState.crew.jarvis = true;
    finish(frontController::PLANET_SCREEN);
}

// Every hail once Jarvis is aboard: the Takataka want him back.
engine::Task<> takatakaWantJarvisBack() {
    music("charlie");
    co_await runDialog("charlieSaysShipsApproach");
    music("takataka");
    co_await runDialog("takatakaHomeWorldWithJarvis");
    const bool won = co_await runBattle(takatakaFighters(7));
    if (!won) co_return;
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> hailVulpeculaIII() {
    if (gameState.crew.jarvis) {
        co_await takatakaWantJarvisBack();
    } else {
        co_await meetTheTakataka();
    }
}

}  // namespace

void registerVulpeculaEncounters() {
    registerScript("hailVulpeculaI", hailVulpeculaI);
    registerScript("hailVulpeculaIII", hailVulpeculaIII);
}

}  // namespace model::encounter
