/*
 * Decides whether a trip on the star map is interrupted and runs the interruption. The story
 * encounters are rows of one static table, and a single coroutine plays whichever row fires; the
 * random encounter has its own task and picks an enemy and a fleet. Conditions are tested at once
 * when an entry is called, while the shake, dialogs, battle and flag writes follow in a spawned
 * task. Progress lives in gameState, so the flags one row writes decide which row can fire on a
 * later trip.
 */
#include "model/encounter/travelEncounters/travelEncounters.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/ships.h"
#include "engine/CameraFitter.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "engine/ScriptDeck.h"
#include "engine/Timer.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter/steps.h"
#include "model/travelEncounterList.h"

namespace model::encounter::travelEncounters {

namespace {

// A track, then the dialog it plays under.
struct Talk {
    std::string_view music;
    std::string_view dialog;
};

// A story entry: when it fires, what is said, what is fought, what is written and where the ship
// goes afterwards.
struct StoryEntry {
    std::string_view id;
    // Tested on the spot by tryStoryEntry, before any task exists, so it must only read the state.
    bool (*firesWhen)();
    std::vector<Talk> talks;
    std::vector<std::string_view> enemies;  // none: no battle
    void (*thenSets)();                      // null: nothing is written
    // Empty leaves the current destination as it is.
    std::optional<std::string_view> newDestination;
};

// Rows are addressed by position through tryStoryEntry, so moving one means changing the indices
// below as well. The array is static because running tasks keep references into it. Rows that
// write no flag fire again on later trips until their condition is changed elsewhere.
const std::array<StoryEntry, 8>& storyEntries() {
    static const std::array<StoryEntry, 8> entries = {{
        {"firstPirateEncounter",
         [] { return !gameState.encounteredPirates && gameState.crew.clarence; },
         {{"charlie", "charlieSaysShipsApproach"}, {"pirate", "firstPirateEncounter"}},
         {ships::PIRATE_FIGHTER},
         [] { gameState.encounteredPirates = true; },
         std::nullopt},
        {"llaxonAttackArtemis",
         [] { return gameState.crew.jarvis && !gameState.llaxonDestroyerAttacked; },
         {{"charlie", "llaxonDestroyerDistress"}},
         {},
         [] { gameState.llaxonDestroyerAttacked = true; },
         "artemis"},
        {"pirateDestroyerEncounter",
         [] { return gameState.metMalvar && !gameState.pirateDestroyerKilled; },
         {{"charlie", "charlieSaysBigShipApproaching"}, {"pirate", "pirateDestroyerEncounter"}},
         {ships::PIRATE_DESTROYER},
         [] { gameState.pirateDestroyerKilled = true; },
         std::nullopt},
        {"leavingArtemisWithoutKillingLlaxon",
         [] { return gameState.llaxonDestroyerAttacked && !gameState.llaxonDestroyerKilled; },
         {{"oleg", "leavingArtemisBeforeKillingLlaxon"}},
         {},
         nullptr,
         "artemis"},
        {"antsAttackTheGrove",
         [] { return gameState.crew.yepp && !gameState.quests.yepp.foundOutAntsAttackingTheGrove; },
         {{"charlie", "antsAreAttackingTheGrove"}},
         {},
         [] { gameState.quests.yepp.foundOutAntsAttackingTheGrove = true; },
         "heron"},
        {"leavingTheGroveBeforeKillingAnts",
         [] {
             // Takes over from the row above: once that one has set foundOutAntsAttackingTheGrove,
             // its own condition is false and this one holds until savedTheGrove is set.
             return gameState.quests.yepp.foundOutAntsAttackingTheGrove &&
                    !gameState.quests.yepp.savedTheGrove;
         },
         {{"frank", "leavingTheGroveBeforeKillingAnts"}},
         {},
         nullptr,
         "heron"},
        {"leaveTheGroveWithoutRepairs",
         [] {
             // The next stage of the same chain: savedTheGrove silences the row above and arms
             // this one until the ship is repaired.
             return gameState.quests.yepp.savedTheGrove &&
                    !gameState.quests.yepp.shipHasBeenRepaired;
         },
         {{"clarence", "leaveTheGroveWithoutRepairs"}},
         {},
         nullptr,
         "heron"},
        {"leavingArtemisAtEnd",
         [] { return bool(gameState.quests.yepp.backAtArtemis); },
         {{"oleg", "leavingArtemisAtEnd"}},
         {},
         nullptr,
         "artemis"},
    }};
    return entries;
}

engine::Task<> runStoryEntry(const StoryEntry& entry) {  // the entry is static
    co_await shakeStarMap();
    for (const Talk& talk : entry.talks) {
        music(talk.music);
        co_await runDialog(std::string(talk.dialog));
    }
    // Quitting after a defeat ends the script here, before the flag is written, so the encounter
    // is not marked as done. A row without enemies skips the battle and goes on.
    if (!entry.enemies.empty() && !co_await runBattle(entry.enemies)) co_return;
    if (entry.thenSets) entry.thenSets();
    music("background");
    // Set before the dispatch, so that the trip resumes on the star map with the new destination
    // already in place.
    if (entry.newDestination) gameState.destination = std::string(*entry.newDestination);
    frontController::dispatch(frontController::STAR_MAP_SCREEN);
}

template <std::size_t index>
bool tryStoryEntry() {
    // The index is a template argument so that each encounter becomes a plain function without
    // parameters, as the encounter list needs.
    const StoryEntry& entry = storyEntries()[index];
    if (!entry.firesWhen()) return false;
    engine::spawn(runStoryEntry(entry), std::string(entry.id));
    return true;
}

// The hail of each random enemy.
Talk hailOf(RandomEnemy enemy) {
    switch (enemy) {
        case RandomEnemy::llaxon: return {"llaxon", "llaxonRandomEncounter"};
        case RandomEnemy::pirates: return {"pirate", "pirateRandomEncounter"};
        // Leaves the switch for the return below it, which gives every path a value.
        case RandomEnemy::takataka: break;
    }
    return {"takataka", "takatakaRandomEncounter"};
}

engine::Task<> randomEncounterTask() {
    co_await shakeStarMap();
    music("charlie");
    co_await runDialog("charlieSaysShipsApproach");
    // The Takataka are drawn only once they have been met. The number drawn is cast straight to
    // the enum, whose values start at 1 for this reason: a 2 becomes RandomEnemy::pirates.
    const int kinds = gameState.metTakataka ? 3 : 2;
    const auto enemy = RandomEnemy(engine::random().intInRange(1, kinds));
    const Talk hail = hailOf(enemy);
    music(hail.music);
    co_await runDialog(std::string(hail.dialog));
    if (!co_await runBattle(randomFleet(enemy, gameState.shipTotalEnergy))) co_return;
    finish(frontController::STAR_MAP_SCREEN);
}

// `count` ships of `type` appended to `fleet`.
void addShips(std::vector<std::string_view>& fleet, std::string_view type, int count) {
    // A count of 0 appends nothing, so zeros in the fleet table need no test. A negative count
    // would turn into a huge size.
    fleet.insert(fleet.end(), std::size_t(count), type);
}

}  // namespace

// Each index is the row's position in storyEntries(), counted from 0.
bool firstPirateEncounter() { return tryStoryEntry<0>(); }
bool llaxonAttackArtemis() { return tryStoryEntry<1>(); }
bool pirateDestroyerEncounter() { return tryStoryEntry<2>(); }
bool leavingArtemisWithoutKillingLlaxon() { return tryStoryEntry<3>(); }
bool antsAttackTheGrove() { return tryStoryEntry<4>(); }
bool leavingTheGroveBeforeKillingAnts() { return tryStoryEntry<5>(); }
bool leaveTheGroveWithoutRepairs() { return tryStoryEntry<6>(); }
bool leavingArtemisAtEnd() { return tryStoryEntry<7>(); }

bool randomEncounter() {
    // Random encounters are confined to the stretch between the first pirates and backToArtemis.
    if (!gameState.encounteredPirates || gameState.quests.yepp.backToArtemis) return false;
    // Drawing a 1 lets the ship pass, so even an allowed encounter does not happen at every check.
    if (engine::random().intInRange(1, 2) == 1) return false;
    engine::spawn(randomEncounterTask(), "randomEncounter");
    return true;
}

std::vector<std::string_view> randomFleet(RandomEnemy enemy, std::optional<int> shipTotalEnergy) {
    // Per row: Llaxon fighters; pirate fighters and missile fighters; Takataka fighters and
    // large fighters. Rows for energy 4 to 7, then the one for every other energy.
    struct Fleets {
        int llaxon, pirates, pirateMissiles, takataka, takatakaLarge;
    };
    static constexpr std::array<Fleets, 5> rows = {{
        {4, 1, 0, 2, 0},
        {5, 1, 1, 3, 0},
        {6, 2, 1, 1, 1},
        {7, 2, 2, 3, 1},
        {8, 3, 3, 4, 2},
    }};
    // An unset energy counts as 0, lies outside 4 to 7 and so gets the largest fleet.
    const int energy = shipTotalEnergy.value_or(0);
    // Energy 6 gives index 2, the row {6, 2, 1, 1, 1}: against pirates that is two fighters
    // followed by one missile fighter. Energy 3 or 8 gives index 4, the last row.
    const Fleets& row = rows[energy >= 4 && energy <= 7 ? std::size_t(energy - 4) : rows.size() - 1];
    std::vector<std::string_view> fleet;
    switch (enemy) {
        case RandomEnemy::llaxon:
            addShips(fleet, ships::LLAXON_FIGHTER, row.llaxon);
            break;
        case RandomEnemy::pirates:
            addShips(fleet, ships::PIRATE_FIGHTER, row.pirates);
            addShips(fleet, ships::PIRATE_MISSLE_FIGHTER, row.pirateMissiles);
            break;
        case RandomEnemy::takataka:
            addShips(fleet, ships::TAKATAKA_FIGHTER, row.takataka);
            addShips(fleet, ships::TAKATAKA_LARGE_FIGHTER, row.takatakaLarge);
            break;
    }
    return fleet;
}

// Walks the table in order and keeps duplicates, so "artemis" and "heron" each appear three times
// among the destinations. The random hails and fleets are not included.
StoryReferences storyReferences() {
    StoryReferences named;
    for (const StoryEntry& entry : storyEntries()) {
        for (const Talk& talk : entry.talks) {
            named.music.push_back(talk.music);
            named.dialogs.push_back(talk.dialog);
        }
        named.shipTypes.insert(named.shipTypes.end(), entry.enemies.begin(), entry.enemies.end());
        if (entry.newDestination) named.destinations.push_back(*entry.newDestination);
    }
    return named;
}

void load() {
    // Starts from a fresh list, so loading twice does not double the entries.
    encounters = util::getArrayList<TravelEncounter>();
    for (const TravelEncounter entry :
         {firstPirateEncounter, llaxonAttackArtemis, pirateDestroyerEncounter,
          leavingArtemisWithoutKillingLlaxon, antsAttackTheGrove, leavingTheGroveBeforeKillingAnts,
          leaveTheGroveWithoutRepairs, leavingArtemisAtEnd, randomEncounter})
        encounters.add(entry);
}

engine::Task<> shakeStarMap(ShakeView view) {
    // The centre is read once and each jolt is an offset from it, so the jolts do not add up to a
    // drift.
    const double atX = gameState.travelingX.value_or(0);
    const double atY = gameState.travelingY.value_or(0);
    engine::Timer shakeTimer;
    shakeTimer.start();
    for (int jolt = 0; jolt < 40; ++jolt) {
        // The hold lasts until more than 0.02 s have passed, checked once per frame. At 60 frames
        // per second that takes two frames, which makes the 40 jolts last about 1.3 s.
        const double noted = shakeTimer.time();
        const double dx = double(engine::random().intInRange(-20, 20));
        const double dy = double(engine::random().intInRange(-20, 20));
        if (view.fitter) view.fitter->setFitLoc(atX + dx, atY + dy);
        while (shakeTimer.time() - noted <= 0.02) co_await engine::nextFrame();
    }
    shakeTimer.stop();

    // Without a layer the shake has still run, and only the darkening is skipped.
    if (!view.mapLayer) co_return;
    const double halfWidth = view.width / 2;
    const double halfHeight = view.height / 2;
    // The rectangle is centred on the prop's origin: a map 200 wide is covered from -100 to 100.
    auto deck = std::make_shared<engine::ScriptDeck>(
        [halfWidth, halfHeight](engine::Pen& pen, int) {
            pen.setColor(0, 0, 0, 1);
            pen.fillRect(-halfWidth, -halfHeight, halfWidth, halfHeight);
        },
        engine::Rect{-halfWidth, -halfHeight, halfWidth, halfHeight});
    auto darkness = std::make_shared<engine::Prop>(deck, 1);
    darkness->setLoc(0, 0);
    darkness->setPriority(10000);
    darkness->setColor(1, 1, 1, 0);  // the prop's alpha is the darkness
    // Inserted while its alpha is still 0, so the map does not flash black.
    view.mapLayer->insert(darkness);

    engine::Timer darkTimer;
    darkTimer.start();
    double opacity = 0;
    while (opacity < 1) {
        co_await engine::nextFrame();
        // Each frame adds 0.05 times the whole time elapsed, not the frame's own share, so the
        // darkness speeds up and depends on the frame rate. At a steady 60 frames per second it is
        // full after 49 frames, about 0.8 s; at 30 it takes 35 frames, about 1.2 s. The cap makes
        // the last value exactly 1, which ends the loop.
        opacity = std::min(1.0, opacity + 0.05 * darkTimer.time());
        darkness->setColor(1, 1, 1, opacity);
    }
    darkTimer.stop();
}

}  // namespace model::encounter::travelEncounters
