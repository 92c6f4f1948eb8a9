// One frame of the combat loop at the largest fleet of the story: 13 Llaxon fighters passing
// and firing at the player's ship, with their shots in flight; and the first 60 s of the
// heaviest story battle, the human destroyer with its turrets firing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "model/registries.h"
#include "util.h"

namespace {

constexpr int kFighters = 13;

// A battle whose player ship holds still and cannot be hit, so the fight never ends. The ship
// types are registered afresh: a second registration of a type throws.
battle::Battle& untouchableBattle() {
    model::clearRegistries();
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
    fight.pcShip->defense = 1000;
    fight.pcShip->forwardSpeed = 0;
    fight.pcShip->strafeSpeed = 0;
    return fight;
}

void BM_CombatLoopFrame13Fighters(benchmark::State& state) {
    engine::App app(engine::headlessConfig());
    auto& fight = untouchableBattle();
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

// The first 60 s (3600 frames) of the human destroyer battle: the destroyer 1500 units ahead,
// its front, rear and gun turrets turning and firing, their shots in flight. Time per frame.
void BM_CombatLoopHumanDestroyerFirst60s(benchmark::State& state) {
    double longest = 0, total = 0;
    double shots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::App app(engine::headlessConfig());
        auto& fight = untouchableBattle();
        fight.addEnemy(ships::HUMAN_DESTROYER);
        fight.enemies[1]->setLoc(0, 1500);
        engine::spawn(battle::runCombatLoop(battle::currentBattle), "combatLoop");
        state.ResumeTiming();
        for (int frame = 0; frame < 3600; ++frame) {
            const auto started = std::chrono::steady_clock::now();
            app.step();
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - started).count();
            longest = std::max(longest, ms);
            total += ms;
        }
        state.PauseTiming();
        for (const auto& enemy : fight.enemies) shots += enemy->lastShotTime > -100;
        engine::dropAllTasks();
        battle::currentBattle.reset();
        state.ResumeTiming();
    }
    state.counters["msPerFrame"] = total / (double(state.iterations()) * 3600);
    state.counters["longestFrameMs"] = longest;
    state.counters["enemiesThatFired"] = shots / double(state.iterations());
}
BENCHMARK(BM_CombatLoopHumanDestroyerFirst60s)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
