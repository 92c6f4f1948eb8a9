#include "model/encounter/triggeredEncounters/starSystems/alya/alyaEncounters.h"

#include "battle/ships.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

engine::Task<> scanAlyaI() {
    music("charlie");
    co_await runDialog("scanAlyaI");
    music("llaxon");
    co_await runDialog("llaxonAlyaI");
    if (gameState.AlyaILlaxonProvoked) {
        const bool won = co_await runBattle(Fleet(13, ships::LLAXON_FIGHTER));
        // A quit battle has already shown the start screen, so the script ends without finish and
        // leaves scannedAlyaI unset.
        if (!won) co_return;
        gameState.AlyaILlaxonDefeated = true;
    }
    gameState.scannedAlyaI = true;
    finish(frontController::PLANET_SCREEN);
}

// Until the Llaxon are beaten every launch meets them again; after, the probe gets through.
engine::Task<> probeAlyaI() {
    if (!gameState.AlyaILlaxonDefeated) {
        music("llaxon");
        co_await runDialog("llaxonAlyaI");
        if (gameState.AlyaILlaxonProvoked) {
            const bool won = co_await runBattle(Fleet(1, ships::LLAXON_FIGHTER));
            if (!won) co_return;
            // Winning does not count as a probe: probedAlyaI needs another launch, which takes the
            // else branch.
            gameState.AlyaILlaxonDefeated = true;
        }
    } else {
        music("charlie");
        co_await runDialog("probeAlyaI");
        gameState.probedAlyaI = true;
    }
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> hailAlyaI() {
    music("syrmaConsultant");
    if (!gameState.alyaIMetMary) {
        co_await runDialog("meetMary");
        gameState.alyaIMetMary = true;
        // Mary's track plays on through the landing.
        co_await runCutScene(dialogLayer(), "landOnAlyaI");
        // An unset energy counts as 0 and becomes 1; 20 becomes 21. The alyaIMetMary check lets
        // this happen on the first meeting only.
        gameState.shipTotalEnergy = gameState.shipTotalEnergy.value_or(0) + 1;
    } else {
        co_await runDialog("afterMeetingMary");
    }
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerAlyaEncounters() {
    registerScript("scanAlyaI", scanAlyaI);
    registerScript("probeAlyaI", probeAlyaI);
    registerScript("hailAlyaI", hailAlyaI);
}

}  // namespace model::encounter
