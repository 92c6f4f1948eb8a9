// One frame of the combat loop at the largest fleet of the story: 13 Llaxon fighters passing
// and firing at the player's ship, with their shots in flight.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle.h"
#include "battle/combatLoop.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "engine/App.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "engine/ScriptDeck.h"
#include "engine/Tasks.h"
#include "gameState.h"
#include "util.h"

namespace {

constexpr int kFighters = 13;

void BM_CombatLoopFrame13Fighters(benchmark::State& state) {
    engine::App app(engine::headlessConfig());
    ships::load();
    newGameState();
    engine::random().seed(1);
    battle::currentBattle = battle::getBattle();
    auto& fight = *battle::currentBattle;
    fight.pcShip = ships::getShip(ships::PC_SHIP);
    fight.pcShip->prop = std::make_shared<engine::Prop>(
        std::make_shared<engine::ScriptDeck>([](engine::Pen&, int) {},
                                             engine::Rect::centred(0, 0, 164, 400)),
        1);
    fight.pcShip->defense = 1000;  // untouchable, so the fight never ends
    fight.pcShip->forwardSpeed = 0;  // holds still while the fighters make their passes
    fight.pcShip->strafeSpeed = 0;
    for (int i = 0; i < kFighters; ++i) {
        fight.addEnemy(ships::LLAXON_FIGHTER);
        auto& fighter = *fight.enemies[fight.enemies.length()];
        fighter.defense = 1000;  // backfires miss
        const util::Point at = util::polarToCartesian(2000, i * 360.0 / kFighters);
        fighter.setLoc(at.x, at.y);
    }
    engine::spawn(battle::runCombatLoop(battle::currentBattle), "combatLoop");
    app.step(120);  // the passes under way and shots in flight
    for (auto _ : state) app.step();
    double firing = 0;
    for (const auto& fighter : fight.enemies) firing += fighter->lastShotTime > -100;
    state.counters["fightersThatFired"] = firing;
    engine::dropAllTasks();
    battle::currentBattle.reset();
}
BENCHMARK(BM_CombatLoopFrame13Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace
