// The travel encounters: which entry a trip's check starts for a given state of the story, what
// it plays, says and fights, what it writes and where it sends the ship; the random encounter's
// rolls and fleets; the star map's shake and darkening.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/ships.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/CameraFitter.h"
#include "engine/Files.h"
#include "engine/FrameSteps.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "engine/Viewport.h"
#include "frontController.h"
#include "gameState.h"
#include "model/encounter/dialog/travelDialogs.h"
#include "model/encounter/steps.h"
#include "model/encounter/travelEncounters/travelEncounters.h"
#include "model/registries.h"
#include "model/travelEncounterList.h"
#include "screens.h"
#include "support/gameReset.h"

namespace {

namespace travel = model::encounter::travelEncounters;
using Names = std::vector<std::string>;
using Fleet = std::vector<std::string_view>;
using travel::RandomEnemy;

// What one run of a travel encounter did, watched frame by frame.
struct Trip {
    bool fired = false;
    Names music;    // tracks started, "encounter" included
    Names dialogs;  // dialogs started, in order
    std::vector<Fleet> battles;
    bool flagSetBeforeBattle = false;  // the entry's flag was already written when it fought
    int starMapDispatches = 0;
};

// Lets a whole trip run without screens or a real battle. The battle is swapped for fight(), which
// notes the fleet and answers with battleWon_, and dialogs end at once, so check() can step an
// encounter from its first track to its end and hand back what it saw.
class TravelEncounters : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
        engine::useSilentAudio();
        testing_support::resetGameState();  // unbuilt screens: dialogs end at once
        model::dialog::registerTravelDialogs();
        travel::load();
        gameState.destination = "cursa";
        // Fights of an encounter land in this fixture's fight(), so the test chooses the outcome;
        // the lambda captures this because the record and the outcome live in the fixture object.
        model::encounter::setBattleRunForTests([this](Fleet fleet) -> engine::Task<bool> {
            return fight(std::move(fleet));
        });
    }
    void TearDown() override {
        testing_support::resetGameState();
        RuntimeTest::TearDown();
    }

    // Samples the watched flag at the moment the battle begins, the one point where a write before
    // the fight can be told from a write after it. It awaits nothing itself, so the encounter gets
    // its answer without any battle frames.
    engine::Task<bool> fight(Fleet fleet) {
        run_.battles.push_back(std::move(fleet));
        if (watchedFlag_) run_.flagSetBeforeBattle = watchedFlag_();
        co_return battleWon_;
    }

    // One trip's check, then every frame until the encounter's task has ended.
    Trip check(std::function<bool()> watchedFlag = {}) {
        // Cleared before the encounter is asked for, because fight() writes into the same record
        // while the encounter's task runs.
        run_ = {};
        watchedFlag_ = std::move(watchedFlag);
        engine::LogCapture log;
        // The audio record keeps growing over a test with several trips; this index marks where
        // the current trip's calls begin.
        const std::size_t playedBefore = engine::recordedAudio().size();
        // Without this the last dialog of the previous trip would still be set in the first frames
        // and be counted as this trip's first one.
        gameState.dialog.reset();
        run_.fired = model::encounter::getTravelEncounter();
        // When nothing fired there is no task and the loop steps no frame. The limit of 2000
        // frames turns an encounter that hangs into a failed expectation below instead of an
        // endless test.
        for (int frame = 0; frame < 2000 && engine::taskCount() > 0; ++frame) {
            enginetest::stepFrame();
            // Looks once per frame and adds a name only when it differs from the last one, so a
            // dialog that stays for many frames counts once. The same dialog started twice in a
            // row would also count once.
            if (gameState.dialog && (run_.dialogs.empty() || run_.dialogs.back() != *gameState.dialog))
                run_.dialogs.push_back(*gameState.dialog);
        }
        EXPECT_EQ(engine::taskCount(), 0u) << "the encounter never ended";
        const auto& played = engine::recordedAudio();
        for (std::size_t i = playedBefore; i < played.size(); ++i)
            if (played[i].kind == engine::AudioCall::Kind::playMusic) run_.music.push_back(played[i].name);
        // The return to the map is read from the log: a line equal to this text adds 1, any other
        // adds 0. The capture lives only as long as this call, so earlier trips are not counted.
        for (const std::string& line : log.lines()) run_.starMapDispatches += line == "screen starMapScreen";
        return run_;
    }

    // What fight() answers; a test that wants a defeat sets it before calling check().
    bool battleWon_ = true;

private:
    Trip run_;
    std::function<bool()> watchedFlag_;
};

// One row of the story table: given prepares a new game, the other fields say what the trip must
// then do. The entry name only labels failures; nothing is looked up by it.
struct StoryCase {
    const char* entry;
    std::function<void()> given;
    Names music;
    Names dialogs;
    std::vector<Fleet> battles;
    std::function<bool()> writes;  // the flag the entry writes, false before it runs; none: none
    std::string destination;
};

// Each row starts from a new game, so exactly the conditions set by its given function decide
// which entry runs. The rows for turn-backs have no flag to write and expect the destination to
// change, for example from cursa to artemis.
TEST_F(TravelEncounters, EachStageOfTheStoryStartsItsEntry) {
    const std::vector<StoryCase> cases = {
        {"firstPirateEncounter", [] { gameState.crew.clarence = true; },
         {"encounter", "charlie", "pirate", "background"},
         {"charlieSaysShipsApproach", "firstPirateEncounter"}, {{ships::PIRATE_FIGHTER}},
         [] { return bool(gameState.encounteredPirates); }, "cursa"},
        {"llaxonAttackArtemis", [] { gameState.crew.jarvis = true; },
         {"encounter", "charlie", "background"}, {"llaxonDestroyerDistress"}, {},
         [] { return bool(gameState.llaxonDestroyerAttacked); }, "artemis"},
        {"pirateDestroyerEncounter", [] { gameState.metMalvar = true; },
         {"encounter", "charlie", "pirate", "background"},
         {"charlieSaysBigShipApproaching", "pirateDestroyerEncounter"}, {{ships::PIRATE_DESTROYER}},
         [] { return bool(gameState.pirateDestroyerKilled); }, "cursa"},
        {"leavingArtemisWithoutKillingLlaxon", [] { gameState.llaxonDestroyerAttacked = true; },
         {"encounter", "oleg", "background"}, {"leavingArtemisBeforeKillingLlaxon"}, {}, {},
         "artemis"},
        {"pirate destroyer before the turn-back to Artemis",
         [] {
             // Both the pirate destroyer and the turn-back to Artemis could run here. The
             // destroyer must win, which also shows in the destination: it stays cursa instead of
             // becoming artemis.
             gameState.metMalvar = true;
             gameState.llaxonDestroyerAttacked = true;
         },
         {"encounter", "charlie", "pirate", "background"},
         {"charlieSaysBigShipApproaching", "pirateDestroyerEncounter"}, {{ships::PIRATE_DESTROYER}},
         [] { return bool(gameState.pirateDestroyerKilled); }, "cursa"},
        {"antsAttackTheGrove", [] { gameState.crew.yepp = true; },
         {"encounter", "charlie", "background"}, {"antsAreAttackingTheGrove"}, {},
         [] { return bool(gameState.quests.yepp.foundOutAntsAttackingTheGrove); }, "heron"},
        {"leavingTheGroveBeforeKillingAnts",
         [] { gameState.quests.yepp.foundOutAntsAttackingTheGrove = true; },
         {"encounter", "frank", "background"}, {"leavingTheGroveBeforeKillingAnts"}, {}, {}, "heron"},
        {"leaveTheGroveWithoutRepairs", [] { gameState.quests.yepp.savedTheGrove = true; },
         {"encounter", "clarence", "background"}, {"leaveTheGroveWithoutRepairs"}, {}, {}, "heron"},
        {"leavingArtemisAtEnd", [] { gameState.quests.yepp.backAtArtemis = true; },
         {"encounter", "oleg", "background"}, {"leavingArtemisAtEnd"}, {}, {}, "artemis"},
    };
    for (const StoryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        newGameState();
        gameState.destination = "cursa";
        c.given();
        // Taken after given has run, so a later difference can only come from the trip itself.
        const GameState before = gameState;
        const Trip run = check(c.writes);
        EXPECT_TRUE(run.fired);
        EXPECT_EQ(run.music, c.music);
        EXPECT_EQ(run.dialogs, c.dialogs);
        EXPECT_EQ(run.battles, c.battles);
        if (c.writes) {
            EXPECT_TRUE(c.writes());
            // The attack on Artemis and the ants' attack write a flag without a fight, so the
            // order of flag and battle is checked only where there was a battle.
            if (!c.battles.empty()) {
                EXPECT_FALSE(run.flagSetBeforeBattle) << "written after the battle";
            }
        }
        EXPECT_EQ(gameState.destination, c.destination);
        EXPECT_EQ(run.starMapDispatches, 1);
        if (!c.writes) {
            // The destination has its own check above and the dialog is left over from playing the
            // entry, so both are put back before comparing. Comparing the whole state then catches
            // a write to any other field, not just to the flags this test knows about.
            GameState unchanged = gameState;
            unchanged.destination = before.destination;
            unchanged.dialog = before.dialog;
            EXPECT_EQ(unchanged, before) << "writes nothing but the destination";
        }
    }
}

TEST_F(TravelEncounters, NothingFiresEarlyInTheStoryOrAtTheEnd) {
    EXPECT_FALSE(check().fired) << "a new game";
    gameState.encounteredPirates = true;
    gameState.quests.yepp.backToArtemis = true;
    // With the pirates met, a random encounter would start on about half the trips, so 50 quiet
    // trips in a row would be next to impossible by luck. It is backToArtemis that must hold it
    // off.
    for (int trip = 0; trip < 50; ++trip) EXPECT_FALSE(check().fired) << "no random encounter";
}

TEST_F(TravelEncounters, TurnBacksFireOnEveryTripWhileTheOnceOnlyEntriesFireOnce) {
    struct Repeat {
        const char* what;
        std::function<void()> given;
        int fires;  // of three trips
    };
    const std::vector<Repeat> repeats = {
        {"leavingArtemisWithoutKillingLlaxon", [] { gameState.llaxonDestroyerAttacked = true; }, 3},
        {"leavingTheGroveBeforeKillingAnts",
         [] { gameState.quests.yepp.foundOutAntsAttackingTheGrove = true; }, 3},
        {"leaveTheGroveWithoutRepairs", [] { gameState.quests.yepp.savedTheGrove = true; }, 3},
        {"leavingArtemisAtEnd", [] { gameState.quests.yepp.backAtArtemis = true; }, 3},
        {"llaxonAttackArtemis, then the turn-back to Artemis",
         [] {
             gameState.crew.jarvis = true;
             // The first trip writes llaxonDestroyerAttacked, which would make the turn-back fire
             // on trips two and three. With the destroyer already killed the count stays at the
             // one trip of the attack itself.
             gameState.llaxonDestroyerKilled = true;  // so that the turn-back does not follow
         },
         1},
    };
    for (const Repeat& r : repeats) {
        SCOPED_TRACE(r.what);
        newGameState();
        r.given();
        int fired = 0;
        for (int trip = 0; trip < 3; ++trip) {
            // A turn-back overwrites the destination, so each trip sets out for cursa again.
            gameState.destination = "cursa";
            fired += check().fired;
        }
        EXPECT_EQ(fired, r.fires);
    }
    // After the ants' attack every trip turns back to the Grove until it is saved, then until the
    // ship is repaired.
    newGameState();
    gameState.crew.yepp = true;
    Names turnedBy;
    for (int trip = 0; trip < 3; ++trip) {
        gameState.destination = "cursa";
        // The flag from the ants' attack is still set at this point. Getting
        // leaveTheGroveWithoutRepairs therefore also shows that saving the Grove ends the ants'
        // turn-back.
        if (trip == 2) gameState.quests.yepp.savedTheGrove = true;
        const Trip run = check();
        // Calling back() on an empty vector is undefined, so a trip without a dialog is noted as
        // an empty name and fails the comparison below.
        turnedBy.push_back(run.dialogs.empty() ? "" : run.dialogs.back());
        EXPECT_EQ(gameState.destination, "heron");
    }
    EXPECT_EQ(turnedBy, (Names{"antsAreAttackingTheGrove", "leavingTheGroveBeforeKillingAnts",
                               "leaveTheGroveWithoutRepairs"}));
}

// Covers the two story entries that fight. After a defeat their flags stay false, the star map is
// not started again, and the closing background track is not played.
TEST_F(TravelEncounters, ALostBattleEndsTheEntryWithNothingWrittenAndNoReturnToTheMap) {
    battleWon_ = false;
    for (auto given : std::vector<std::function<void()>>{[] { gameState.crew.clarence = true; },
                                                         [] { gameState.metMalvar = true; }}) {
        newGameState();
        given();
        const Trip run = check();
        EXPECT_TRUE(run.fired);
        EXPECT_EQ(run.battles.size(), 1u);
        EXPECT_FALSE(gameState.encounteredPirates);
        EXPECT_FALSE(gameState.pirateDestroyerKilled);
        EXPECT_EQ(run.starMapDispatches, 0);
        EXPECT_NE(run.music.back(), "background");
    }
}

TEST_F(TravelEncounters, TheRandomEncounterStartsOnAboutHalfTheTrips) {
    gameState.encounteredPirates = true;
    engine::random().seed(7);
    int fired = 0;
    // Asks the random entry directly, past the rest of the list, and steps no frame. The
    // encounters that start are not played out, so their tasks are dropped afterwards.
    for (int trip = 0; trip < 1000; ++trip) fired += travel::randomEncounter();
    engine::dropAllTasks();
    // For 1000 even chances the standard deviation is about 16, so 60 leaves nearly four of them
    // on either side. The fixed seed makes the result repeat from run to run.
    EXPECT_NEAR(fired, 500, 60);
}

TEST_F(TravelEncounters, TheRandomEnemyIsLlaxonOrPiratesAndTheTakatakaOnceMet) {
    struct Enemy {
        RandomEnemy enemy;
        std::string music, dialog;
    };
    // The first ship is enough to tell who attacked, because each enemy's fleets open with its own
    // basic fighter at every energy, as the fleet table in the next test shows. An unexpected ship
    // makes at() throw and fails the test.
    const std::map<std::string_view, Enemy> byFirstShip = {
        {ships::LLAXON_FIGHTER, {RandomEnemy::llaxon, "llaxon", "llaxonRandomEncounter"}},
        {ships::PIRATE_FIGHTER, {RandomEnemy::pirates, "pirate", "pirateRandomEncounter"}},
        {ships::TAKATAKA_FIGHTER, {RandomEnemy::takataka, "takataka", "takatakaRandomEncounter"}},
    };
    for (const bool metTakataka : {false, true}) {
        SCOPED_TRACE(metTakataka ? "Takataka met" : "Takataka not met");
        newGameState();
        gameState.encounteredPirates = true;
        gameState.metTakataka = metTakataka;
        engine::random().seed(11);
        const GameState before = gameState;
        std::map<std::string, int> seen;
        int encounters = 0;
        while (encounters < 240) {
            const Trip run = check();
            // About half the trips stay quiet. They are skipped, so the shares below are taken
            // over exactly 240 encounters.
            if (!run.fired) continue;
            ++encounters;
            ASSERT_EQ(run.battles.size(), 1u);
            const Enemy& enemy = byFirstShip.at(run.battles[0].front());
            ++seen[enemy.music];
            EXPECT_EQ(run.music, (Names{"encounter", "charlie", enemy.music, "background"}));
            EXPECT_EQ(run.dialogs, (Names{"charlieSaysShipsApproach", enemy.dialog}));
            // Reading the energy after the trip gives the same fleet as before it, since the
            // encounter leaves the state alone, which is checked after the loop.
            EXPECT_EQ(run.battles[0], travel::randomFleet(enemy.enemy, gameState.shipTotalEnergy));
            EXPECT_EQ(run.starMapDispatches, 1);
        }
        GameState afterwards = gameState;
        afterwards.dialog = before.dialog;
        EXPECT_EQ(afterwards, before) << "the random encounter writes no flag";
        // Two enemies should share the 240 encounters at about 120 each, three at about 80 each. A
        // margin of 30 is roughly four standard deviations in both cases. The size check also
        // proves that the Takataka stay away until met.
        const int kinds = metTakataka ? 3 : 2;
        EXPECT_EQ(int(seen.size()), kinds);
        for (const auto& [enemy, count] : seen) EXPECT_NEAR(count, 240 / kinds, 30) << enemy;
    }
}

TEST_F(TravelEncounters, TheRandomFleetGrowsWithTheShipsEnergy) {
    const auto LF = ships::LLAXON_FIGHTER, PF = ships::PIRATE_FIGHTER,
               PMF = ships::PIRATE_MISSLE_FIGHTER, TF = ships::TAKATAKA_FIGHTER,
               TLF = ships::TAKATAKA_LARGE_FIGHTER;
    struct Row {
        std::optional<int> energy;
        Fleet llaxon, pirates, takataka;
    };
    // The fleets for energy 8 and above. The rows below expect the same ones for 3, 0 and an unset
    // energy, so values under 4 do not give a smaller fleet.
    const Fleet largest[] = {{LF, LF, LF, LF, LF, LF, LF, LF},
                             {PF, PF, PF, PMF, PMF, PMF},
                             {TF, TF, TF, TF, TLF, TLF}};
    // From 4 to 7 the Llaxon send as many fighters as the ship has energy. The other fleets grow
    // in strength rather than strictly in number: at 6 the Takataka drop from three fighters to
    // one fighter and one large fighter.
    const std::vector<Row> rows = {
        {4, {LF, LF, LF, LF}, {PF}, {TF, TF}},
        {5, {LF, LF, LF, LF, LF}, {PF, PMF}, {TF, TF, TF}},
        {6, {LF, LF, LF, LF, LF, LF}, {PF, PF, PMF}, {TF, TLF}},
        {7, {LF, LF, LF, LF, LF, LF, LF}, {PF, PF, PMF, PMF}, {TF, TF, TF, TLF}},
        {8, largest[0], largest[1], largest[2]},
        {12, largest[0], largest[1], largest[2]},
        {3, largest[0], largest[1], largest[2]},
        {0, largest[0], largest[1], largest[2]},
        {std::nullopt, largest[0], largest[1], largest[2]},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.energy ? std::to_string(*row.energy) : "unset");
        EXPECT_EQ(travel::randomFleet(RandomEnemy::llaxon, row.energy), row.llaxon);
        EXPECT_EQ(travel::randomFleet(RandomEnemy::pirates, row.energy), row.pirates);
        EXPECT_EQ(travel::randomFleet(RandomEnemy::takataka, row.energy), row.takataka);
    }
}

TEST_F(TravelEncounters, TheShakeJoltsTheViewFortyTimesAroundTheStopThenDarkensTheMap) {
    auto viewport = std::make_shared<engine::Viewport>(engine::PixelRect{0, 0, 1024, 768}, 1024, 768);
    auto camera = std::make_shared<engine::Camera>();
    auto fitter = std::make_shared<engine::CameraFitter>(viewport, camera);
    auto layer = std::make_shared<engine::Layer>(viewport, camera);
    gameState.travelingX = -800;
    gameState.travelingY = 250;
    // The view starts at the stop itself, the point the jolts are measured from.
    fitter->setFitLoc(-800, 250);
    engine::spawn(travel::shakeStarMap({fitter, 6000, 4000, layer}), "shake");

    std::vector<engine::Vec2> jolts;
    int framesShaking = 0;
    // The layer stays empty during the shake; the darkening puts the first prop into it, which
    // ends this loop. The limit of 500 keeps a shake that never ends from hanging the test.
    while (layer->size() == 0 && framesShaking < 500) {
        enginetest::stepFrame();
        ++framesShaking;
        const engine::Vec2 at = fitter->fitLoc();
        // Notes a position only when it changed, so a jolt held for two frames gives one entry.
        // Two successive jolts to the same place also give one, hence a lower bound of 30 below
        // instead of exactly 40.
        if (jolts.empty() || at.x != jolts.back().x || at.y != jolts.back().y) jolts.push_back(at);
    }
    EXPECT_LE(jolts.size(), 40u);
    EXPECT_GE(jolts.size(), 30u) << "jolts land on new places (a repeat is possible, rarely)";
    for (const engine::Vec2 at : jolts) {
        // The stop is at x -800, so adding 800 gives the offset: a view at -815 is 15 away and
        // allowed, one at -825 is not.
        EXPECT_LE(std::abs(at.x + 800), 20);
        EXPECT_LE(std::abs(at.y - 250), 20);
    }
    // Each jolt holds for more than 0.02 s: two frames at 60 per second.
    EXPECT_NEAR(framesShaking, 80, 2);

    ASSERT_EQ(layer->props().size(), 1u);
    const auto darkness = layer->props().front();
    EXPECT_EQ(darkness->priority(), 10000);
    EXPECT_NEAR(darkness->worldRect()->width(), 6000, 1e-9);
    EXPECT_NEAR(darkness->worldRect()->height(), 4000, 1e-9);
    std::vector<double> opacity;
    while (engine::taskCount() > 0 && opacity.size() < 1000) {
        enginetest::stepFrame();
        opacity.push_back(darkness->color().a);
    }
    ASSERT_FALSE(opacity.empty());
    // An exact 1, although the steps add up to 1225 x 0.05 / 60, about 1.02, by frame 49: the
    // opacity has to be capped.
    EXPECT_EQ(opacity.back(), 1);
    // The step grows with the time since the darkening began: 0.05 x t each frame.
    EXPECT_NEAR(opacity[0], 0.05 / 60, 1e-6);
    EXPECT_NEAR(opacity[1] - opacity[0], 0.05 * 2 / 60, 1e-6);
    // The sum needs 1200 units of 0.05 / 60. After 48 frames it has 1176, after 49 it has 1225.
    EXPECT_NEAR(double(opacity.size()), 49, 1);  // 0.05 x (1 + 2 + ... + k) / 60 reaches 1 at k = 49
    EXPECT_EQ(layer->props().size(), 1u) << "the rectangle stays";
}

TEST_F(TravelEncounters, TheListHoldsTheNineEntriesInTheirDecidingOrder) {
    ASSERT_EQ(model::encounter::travelEncounters::encounters.length(), 9u);
    // Every story entry holds: the first in the list wins, and only it is asked to fire.
    // Every story entry's condition holds or comes to hold: each trip runs the first that holds.
    gameState.crew.clarence = gameState.crew.jarvis = gameState.crew.yepp = true;
    gameState.metMalvar = true;
    gameState.quests.yepp.backAtArtemis = true;
    Names firstDialogs;
    // The first three trips each write a flag that rules their own entry out, so the next one gets
    // its turn. The turn-back to Artemis writes nothing and therefore comes up on both remaining
    // trips.
    for (int trip = 0; trip < 5; ++trip) firstDialogs.push_back(check().dialogs.front());
    EXPECT_EQ(firstDialogs, (Names{"charlieSaysShipsApproach", "llaxonDestroyerDistress",
                                   "charlieSaysBigShipApproaching",
                                   "leavingArtemisBeforeKillingLlaxon",
                                   "leavingArtemisBeforeKillingLlaxon"}));
    // Ends the turn-back to Artemis, which until now hid the entries behind it in the list. The
    // ants' attack then runs once and hands over to its own turn-back.
    gameState.llaxonDestroyerKilled = true;
    EXPECT_EQ(check().dialogs.front(), "antsAreAttackingTheGrove");
    EXPECT_EQ(check().dialogs.front(), "leavingTheGroveBeforeKillingAnts");
    gameState.quests.yepp.savedTheGrove = true;
    EXPECT_EQ(check().dialogs.front(), "leaveTheGroveWithoutRepairs");
    // Lifts the last turn-back to the Grove. Only now can backAtArtemis, set since the start of
    // the test, have its effect.
    gameState.quests.yepp.shipHasBeenRepaired = true;
    EXPECT_EQ(check().dialogs.front(), "leavingArtemisAtEnd");
}

}  // namespace
