/*
 * Scripts for the Lepus planets, registered by name and run as coroutines. Each sets the music,
 * awaits its dialogs one after another and ends by finishing to the planet screen. The hails
 * branch on movedPlanet, so the same action gives a different result once the Malvar world has
 * been moved.
 */
#include "model/encounter/triggeredEncounters/starSystems/lepus/lepusEncounters.h"

#include "frontController.h"
#include "gameState.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"

namespace model::encounter {

namespace {

bool planetWasMoved() { return gameState.quests.malvarPlanet.movedPlanet; }

// The scan that wakes Lepus's attention; from then on both living planets answer hails.
engine::Task<> scanLepusI() {
    // Set before the first co_await, so the meeting is already recorded while the two dialogs run.
    gameState.metLepus = true;
    music("charlie");
    co_await runDialog("scanLepusI");
    music("lepus");
    co_await runDialog("lepusMeeting");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> hailLepusI() {
    music("lepus");
    co_await runDialog(planetWasMoved() ? "stoleLilpeus" : "lepusMeeting");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> scanLepusII() {
    music("charlie");
    co_await runDialog("scanLepusII");
    music("lepus");
    co_await runDialog("talkToMommy");
    finish(frontController::PLANET_SCREEN);
}

// After the move Lilepus no longer answers.
engine::Task<> hailLepusII() {
    music("lepus");
    // Only the dialog is conditional: after the move the music still changes and finish still
    // returns to the planet screen.
    if (!planetWasMoved()) co_await runDialog("lilepusBeforeBeingStolen");
    finish(frontController::PLANET_SCREEN);
}

engine::Task<> scanLepusOther() {
    music("charlie");
    co_await runDialog("scanLepusOther");
    finish(frontController::PLANET_SCREEN);
}

}  // namespace

void registerLepusEncounters() {
    registerScript("scanLepusI", scanLepusI);
    registerScript("hailLepusI", hailLepusI);
    registerScript("scanLepusII", scanLepusII);
    registerScript("hailLepusII", hailLepusII);
    registerScript("scanLepusOther", scanLepusOther);
}

}  // namespace model::encounter
