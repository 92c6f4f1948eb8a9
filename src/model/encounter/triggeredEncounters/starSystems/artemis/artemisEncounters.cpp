// The colony's hail runs the first of its branches whose state of the story holds: the first
// quest and Cursa, Clarence not yet asked, the repairs, the Llaxon destroyer, Jarvis not yet
// asked, the human destroyer, the end of the act, and otherwise the Proctor's news.
#include "model/encounter/triggeredEncounters/starSystems/artemis/artemisEncounters.h"

#include "battle/ships.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

// Each coroutine here plays one stage of the colony's story, and hailArtemis1_1 picks a single one
// per hail by reading the crew and quest flags. A stage runs its dialogs, cut scenes and battles
// in order, awaiting each, then writes the flags that move the story on and names the next screen
// with finish. The flags a stage sets therefore take effect at the next hail, when the tests are
// made again from the top.
engine::Task<> beforeClarence() {
    music("proctor");
    co_await runDialog("proctorTheBeginning");
    auto& quests = gameState.quests;
    // This stage repeats on each hail until Clarence joins, so the test lets the quest changes and
    // the Cursa reveal happen once. It comes after the dialog because proctorTheBeginning reads
    // the same started flag to choose its opening; set earlier, the first hail would get the short
    // greeting.
    if (!quests.repairs.started) {
        quests.theBeginning.complete = true;
        quests.repairs.started = true;
        reveal("cursa");
    }
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> askClarence() {
    music("proctor");
    co_await runDialog("proctorSpeakWithClarence");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> makeRepairs() {
    music("proctor");
    co_await runDialog("proctorMakeRepairs");
    gameState.shipTotalEnergy = 5;
    for (const char* system : {"vulpecula", "pollux", "alya", "hydra"}) reveal(system);
    // Closes this branch for later hails, while the cut scene and Clarence's talk below still play
    // because they belong to the same run.
    gameState.quests.repairs.complete = true;
    music("background");
    co_await runCutScene(dialogLayer(), "clarenceRepairsShip");
    music("clarence");
    co_await runDialog("clarenceRepairsMade");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> llaxonDestroyerAttack() {
    music("llaxon");
    co_await runDialog("llaxonDestroyer");
    const bool won = co_await runBattle(Fleet(1, ships::LLAXON_DESTROYER));
    // A lost battle leaves before the flag and finish, so llaxonDestroyerKilled stays false and
    // this branch's condition still holds.
    if (!won) co_return;
    gameState.llaxonDestroyerKilled = true;
    music("proctor");
    co_await runDialog("proctorAfterLlaxonAttack");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> askJarvis() {
    music("proctor");
    co_await runDialog("proctorSpeakWithJarvis");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> humanDestroyer() {
    music("pirate");
    co_await runDialog("speakWithHumanDestroyer");
    music("charlie");
    co_await runDialog("noMatchForHumanDestroyer");
    // Must precede runBattle, since this is the power meant for that fight. It replaces the value
    // and is not added to it: after the 5 set by the repairs the total is 12, not 17.
    gameState.shipTotalEnergy = 12;  // Clarence's engine overload
    music("background");
    const bool won = co_await runBattle(Fleet(1, ships::HUMAN_DESTROYER));
    if (!won) co_return;
    gameState.quests.yepp.humanDestroyerKilled = true;
    finish(frontController::PLANET_SCREEN);
}

// Writes no flag, so its condition stays true afterwards, and it is the one stage that finishes on
// the credits instead of the planet screen.
engine::Task<> endOfTheAct() {
    music("charlie");
    co_await runDialog("noOneLeftAtArtemis");
    music("background");
    co_await runCutScene(dialogLayer(), "scanArtemis");
    music("charlie");
    co_await runDialog("noOneLeftAtArtemis2");
    music("background");
    co_await runCutScene(dialogLayer(), "artemisDeserted");
    music("oleg");
    co_await runDialog("noOneLeftAtArtemis3");
    music("background");
    co_await runCutScene(dialogLayer(), "shipTrail");
    music("charlie");
    co_await runDialog("noOneLeftAtArtemis4");
    finish(frontController::CREDITS_SCREEN);
}

engine::Task<> news() {
    music("proctor");
    co_await runDialog("proctorDefault");
    finish(frontController::PLANET_SCREEN);
}

// Order decides where conditions overlap. With Clarence aboard, gotLocations true and complete
// false, makeRepairs runs even if llaxonDestroyerAttacked is already set; the destroyer waits for
// a later hail.
engine::Task<> hailArtemis1_1() {
    const GameState& state = gameState;
    const auto& quests = state.quests;
    if (!state.crew.clarence) {
        co_await beforeClarence();
    } else if (!quests.repairs.gotLocations) {
        co_await askClarence();
    } else if (!quests.repairs.complete) {
        co_await makeRepairs();
    } else if (state.llaxonDestroyerAttacked && !state.llaxonDestroyerKilled) {
        co_await llaxonDestroyerAttack();
    } else if (state.crew.jarvis && !quests.jarvisCoordinates.gaveResortCoordinates) {
        co_await askJarvis();
    } else if (quests.yepp.backAtArtemis && !quests.yepp.humanDestroyerKilled) {
        co_await humanDestroyer();
    } else if (quests.yepp.humanDestroyerKilled) {
        co_await endOfTheAct();
    } else {
        co_await news();
    }
}

}  // namespace

void registerArtemisEncounters() { registerScript("hailArtemis1_1", hailArtemis1_1); }

}  // namespace model::encounter
