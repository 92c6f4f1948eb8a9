#include "model/encounter/triggeredEncounters/starSystems/syrma/syrmaEncounters.h"

#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

// Asked in this hail why he brought us here: quest flag gaveActualCoordinates set by the
// dialog, and Castor not yet revealed.
bool jarvisWasJustAsked() {
    const auto& quest = gameState.quests.jarvisCoordinates;
    return quest.gaveActualCoordinates && !quest.comlete;
}

engine::Task<> hailSyrmaIII() {
    music("syrmaConsultant");
    co_await runDialog("hailSyrmaIII");
    if (jarvisWasJustAsked()) {
        music("background");
        co_await runCutScene(dialogLayer(), "charlieTalksToJarvis");
        music("charlie");
        co_await runDialog("charlieHasJarvisCoordinates");
        reveal("castor");
        gameState.quests.jarvisCoordinates.comlete = true;
    }
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerSyrmaEncounters() { registerScript("hailSyrmaIII", hailSyrmaIII); }

}  // namespace model::encounter
