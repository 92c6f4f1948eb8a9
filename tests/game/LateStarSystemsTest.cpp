// The late star systems (Alya, Heron and the Grove, Antares, Hydra): every dialog walked and laid
// out, which options wait for which, and each encounter's branches played
// through with a scripted player: the music, dialogs, cut scenes, battles, writes to the game
// state and the closing dispatch.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/ships.h"
#include "dialogWalker.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FrameSteps.h"
#include "support/gameReset.h"
#include "engine/Log.h"
#include "frontController.h"
#include "gameState.h"
#include "model/cutScenes.h"
#include "model/dialog.h"
#include "model/encounter/steps.h"
#include "model/encounter/triggeredEncounters/starSystems/alya/alyaEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/alya/cutScenes/alyaCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/alya/dialog/alyaDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/antares/antaresEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/antares/cutScenes/antaresCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/antares/dialog/antaresDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/heron/cutScenes/heronCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/heron/dialog/heronDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/heron/heronEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/hydra/cutScenes/hydraCutScenes.h"
#include "model/encounter/triggeredEncounters/starSystems/hydra/dialog/hydraDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/hydra/hydraEncounters.h"
#include "model/registries.h"
#include "screens.h"

namespace {

using Names = std::vector<std::string>;
using Path = std::vector<std::string>;
using Fleet = std::vector<std::string_view>;

// A way through each dialog to its end, as a player might take it.
const std::map<std::string, Path> PLAYER_PATHS = {
    {"scanAlyaI", {"moreInfo", "moreInfo2", "moreInfo3", "sendProbe1", "sendProbe2"}},
    {"llaxonAlyaI", {"leave"}},
    {"probeAlyaI", {"thankYou"}},
    {"meetMary", {"whoAreYou", "whoAreYou2", "whoAreYou3", "fromArtemis", "fromArtemis2",
                  "fromArtemis3", "fromArtemis4", "fromArtemis5", "coordinates", "coordinates2",
                  "coordinates3", "sendHelp", "sendHelp2"}},
    {"afterMeetingMary", {"no", "bye"}},
    {"meetFrank", {"hello", "whoAreYou", "oneWorld", "oneWorld2", "oneWorld3", "oneWorld4",
                   "oneWorld5", "oneWorld6", "oneWorld7", "help", "help2", "help3", "help4",
                   "help5"}},
    {"askClarence", {"egg", "egg2", "egg3", "egg4", "egg5", "egg6"}},
    {"meetYepp", {"yepp", "yepp2", "yepp3", "yepp4", "yepp5", "yepp6", "yepp7", "yepp8", "yepp9",
                  "yepp10"}},
    {"hailTheGroveHive", {"try"}},
    {"theGroveHive", {"canHear", "humans", "yepp", "yepp2", "yepp3", "yepp4", "yepp5", "die",
                      "die2"}},
    {"damagedShipDuringHiveFight", {"repairs", "repairs2"}},
    {"francisMissing", {"no", "goToShip", "call", "going"}},
    {"francisDead", {"seenHim", "seenHim2", "seenHim3", "seenHim4", "seenHim5", "seenHim6",
                     "seenHim7", "seenHim8", "seenHim9", "seenHim10", "seenHim11", "seenHim12",
                     "seenHim13", "seenHim14", "seenHim15", "seenHim16", "seenHim17"}},
    {"frankWarns", {"speak", "magistrate", "goOn", "willDo"}},
    {"meetMagistrate", {"frankHi", "frankHi2", "frankHi3", "frankHi4", "frankHi5", "frankHi6",
                        "frankHi7", "assist"}},
    {"magistrateAfterAskingForHelp", {"thankYou", "thankYou2", "thankYou3", "thankYou4",
                                      "thankYou5", "thankYou6"}},
    {"magistrateLeaving", {"thankYou", "bye"}},
    {"scanHydraI", {"useful", "useful2", "useful3", "useful4", "useful5", "useful6"}},
    {"minedHydraI", {"goodWork"}},
};

// The keys of the player paths serve as the list of dialogs, so a dialog added there is checked
// for registration as well.
Names dialogIds() {
    Names ids;
    for (const auto& [id, path] : PLAYER_PATHS) ids.push_back(id);
    return ids;
}

// Besides the registration check, the encounter fixture uses this list to wrap the cut scenes; one
// that is not named here would play without being recorded.
const Names CUT_SCENES = {"landOnAlyaI",         "frankArrives",      "landForRepairs",
                          "francisDead",         "speakWithMagistrate", "antaresShoreLeave",
                          "landOnHydraI"};
const Names ENCOUNTERS = {"scanAlyaI",    "probeAlyaI",    "hailAlyaI",      "hailTheGrove",
                          "hailTheGroveHive", "landAtTheGrove", "hailAntaresIII", "scanHydraI",
                          "landHydraI"};

// Gathers the definitions themselves rather than the registered players, since captions and images
// can be read only from these.
std::vector<model::cutScenes::CutSceneDefinition> allCutScenes() {
    std::vector<model::cutScenes::CutSceneDefinition> all;
    // `auto` copies each vector, because the elements of a braced list are const; the moves below
    // then take the definitions out of that copy.
    for (auto definitions : {model::cutScenes::alyaCutScenes(), model::cutScenes::heronCutScenes(),
                             model::cutScenes::antaresCutScenes(), model::cutScenes::hydraCutScenes()})
        for (auto& definition : definitions) all.push_back(std::move(definition));
    return all;
}

using testing_support::listed;

// Plays `path` through a fresh dialog as the dialog screen does: each choice must be listed, and
// its action runs after the choice. False (with a test failure) when a choice is not on offer.
bool play(const std::string& id, const Path& path) {
    // Each call builds its own dialog, so no choice from an earlier walk can open or close an
    // option in this one.
    auto dialog = model::dialog::build(id);
    if (!dialog) {
        ADD_FAILURE() << "no dialog " << id;
        return false;
    }
    for (const std::string& choice : path) {
        // Asked again before every choice, since each choice can change what is on offer.
        const Names offered = listed(*dialog);
        if (std::find(offered.begin(), offered.end(), choice) == offered.end()) {
            ADD_FAILURE() << id << ": " << choice << " is not on offer";
            return false;
        }
        // A choice may bring back nothing, or an option without an action, so both are checked
        // before the call.
        const auto chosen = dialog->selectOption(choice);
        if (chosen && chosen->actionFunction) chosen->actionFunction();
    }
    // A dialog left unfinished is reported here; the return value speaks only of whether every
    // choice was on offer.
    EXPECT_TRUE(dialog->isDialogComplete()) << id << " does not end on its path";
    return true;
}

// Every state of a conversation a player can reach: the path taken and what is listed then.
void everyListing(const std::string& id,
                  const std::function<void(const Path&, const Names&)>& visit) {
    // A breadth-first walk that starts from a single empty path, which stands for the dialog as it
    // opens.
    std::deque<Path> paths{{}};
    // A state is the current option together with the set of options chosen so far. The same
    // choices made in another order that end on the same option count as one state. Choosing an
    // option again adds nothing to the set, so the walk ends even where a dialog leads back to
    // earlier questions.
    std::set<std::pair<std::string, std::set<std::string>>> seen;
    while (!paths.empty()) {
        const Path path = paths.front();
        paths.pop_front();
        // Replays the path on a new dialog, so branches of the walk don't disturb each other. The
        // actions of the options are left out here, and the walk itself therefore runs none of
        // their effects on the game.
        auto dialog = model::dialog::build(id);
        for (const std::string& choice : path) dialog->selectOption(choice);
        const std::set<std::string> chosen(path.begin(), path.end());
        // `insert` reports false for a state met before, and its listing is neither visited nor
        // followed again. A current option that is not set counts as the empty name.
        if (!seen.insert({dialog->currentOption.value_or(""), chosen}).second) continue;
        const Names offered = listed(*dialog);
        visit(path, offered);
        // Each option on offer makes a path one step longer. From the opening of `meetFrank`,
        // which lists just "hello", the queue gets the single path {"hello"}.
        for (const std::string& next : offered) {
            Path longer = path;
            longer.push_back(next);
            paths.push_back(std::move(longer));
        }
    }
}

// Registers everything the four regions have, on top of what the base fixture sets up. The
// encounter tests derive from this class because their encounters look up the dialogs and cut
// scenes by id.
class LateStarSystemsTest : public testing_support::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        model::dialog::registerAlyaDialogs();
        model::dialog::registerHeronDialogs();
        model::dialog::registerAntaresDialogs();
        model::dialog::registerHydraDialogs();
        model::cutScenes::registerAlyaCutScenes();
        model::cutScenes::registerHeronCutScenes();
        model::cutScenes::registerAntaresCutScenes();
        model::cutScenes::registerHydraCutScenes();
        model::encounter::registerAlyaEncounters();
        model::encounter::registerHeronEncounters();
        model::encounter::registerAntaresEncounters();
        model::encounter::registerHydraEncounters();
        gameState.shipTotalEnergy = 5;  // the repairs that reveal Alya and Hydra
    }
};

TEST_F(LateStarSystemsTest, EverythingIsRegistered) {
    for (const std::string& id : dialogIds()) EXPECT_TRUE(model::dialog::dialogs.contains(id)) << id;
    for (const std::string& id : CUT_SCENES) EXPECT_TRUE(model::cutScenes::cutScenes.contains(id)) << id;
    for (const std::string& id : ENCOUNTERS)
        EXPECT_TRUE(model::encounter::triggeredEncounters.contains(id)) << id;
}

TEST_F(LateStarSystemsTest, EachPlayerPathIsOnOfferStepByStep) {
    // Stops at the first choice that is missing within a dialog, but goes on to the other dialogs,
    // so one run shows every broken path.
    for (const auto& [id, path] : PLAYER_PATHS) EXPECT_TRUE(play(id, path)) << id;
}

// Checks each gate against all states `everyListing` finds, not just the player's path. The walk
// drops repeated states, but those share the same set of choices, so dropping them cannot change
// whether the needed option is among them.
TEST_F(LateStarSystemsTest, GatedOptionsWaitForWhatTheyNeed) {
    struct Gate {
        const char* dialog;
        const char* option;
        const char* needs;  // chosen earlier on every path that lists the option
    };
    const std::vector<Gate> gates = {
        {"llaxonAlyaI", "launchProbe", "distressSignal3"},
        {"scanAlyaI", "sendProbe1", "moreInfo3"},
        {"scanAlyaI", "sendProbe2", "moreInfo3"},
        {"meetMary", "fromArtemis", "whoAreYou"},
        {"meetMary", "sendHelp", "coordinates"},
        {"meetFrank", "help", "oneWorld"},
        {"meetFrank", "theGrove", "whoAreYou"},
        {"theGroveHive", "die", "yepp"},
        {"theGroveHive", "leave", "humans"},
        {"francisMissing", "going", "call"},
        {"francisMissing", "call", "goToShip"},
    };
    for (const Gate& gate : gates) {
        // Counts how often the option was listed. Without this count, a misspelt or removed option
        // would pass, since the check inside the walk would never run.
        int listings = 0;
        everyListing(gate.dialog, [&](const Path& path, const Names& offered) {
            // States that don't list the option say nothing about its gate.
            if (std::find(offered.begin(), offered.end(), gate.option) == offered.end()) return;
            ++listings;
            // The path holds what was chosen before this listing. For "sendHelp" in `meetMary` it
            // must contain "coordinates", whatever else was asked on the way.
            EXPECT_NE(std::find(path.begin(), path.end(), gate.needs), path.end())
                << gate.dialog << ": " << gate.option << " before " << gate.needs;
        });
        EXPECT_GT(listings, 0) << gate.dialog << ": " << gate.option << " is never offered";
    }
}

TEST_F(LateStarSystemsTest, OpeningsAndCrowdsAreAsTheConversationsNeed) {
    struct Opening {
        const char* dialog;
        Names first;
    };
    const std::vector<Opening> openings = {
        {"llaxonAlyaI", {"doingHere", "whyBomb", "distressSignal", "die", "leave"}},
        {"scanAlyaI", {"moreInfo", "scanForShips"}},
        {"meetFrank", {"hello"}},
        {"theGroveHive", {"canHear"}},
        {"francisMissing", {"no"}},
        {"frankWarns", {"speak"}},
    };
    // Compares the whole list in order, so an extra option or a changed order fails as much as a
    // missing one.
    for (const Opening& opening : openings)
        EXPECT_EQ(listed(*model::dialog::build(opening.dialog)), opening.first) << opening.dialog;

    // The largest number of options listed at once in any reachable state of these two dialogs. It
    // is compared for equality, so a dialog that never gets so full fails too.
    const std::map<std::string, std::size_t> most = {{"meetFrank", 2}, {"theGroveHive", 4}};
    for (const auto& [id, limit] : most) {
        std::size_t largest = 0;
        everyListing(id, [&](const Path&, const Names& offered) {
            largest = std::max(largest, offered.size());
        });
        EXPECT_EQ(largest, limit) << id;
    }
    // After the egg's chain the hive's four questions come back, with the order to fire.
    auto hive = model::dialog::build("theGroveHive");
    // These choices are the start of the player path for this dialog, where each is checked to be
    // on offer; here they are only replayed to reach the state after "yepp5".
    for (const char* choice : {"canHear", "humans", "yepp", "yepp2", "yepp3", "yepp4", "yepp5"})
        hive->selectOption(choice);
    EXPECT_EQ(listed(*hive), (Names{"howFind", "homeWorld", "leave", "die"}));
}

TEST_F(LateStarSystemsTest, CutScenesAreOneSceneOfCaptionsOnly) {
    const std::map<std::string, std::size_t> captions = {
        {"landOnAlyaI", 2},         {"frankArrives", 1},      {"landForRepairs", 3},
        {"francisDead", 2},         {"speakWithMagistrate", 2}, {"antaresShoreLeave", 4},
        {"landOnHydraI", 3}};
    std::map<std::string, std::size_t> found;
    for (const auto& definition : allCutScenes()) {
        EXPECT_FALSE(definition.imageSet) << definition.id;
        EXPECT_FALSE(definition.fadeBetweenScenes) << definition.id;
        // An assertion and not an expectation, because the lines after it read scene 0, which must
        // exist.
        ASSERT_EQ(definition.scenes.size(), 1u) << definition.id;
        EXPECT_FALSE(definition.scenes[0].image) << definition.id;
        found[definition.id] = definition.scenes[0].captions.size();
    }
    // Comparing the complete maps catches a wrong count, a cut scene that is missing and one that
    // has no entry in the table.
    EXPECT_EQ(found, captions);
}

}  // namespace

namespace {

using Change = std::function<void(GameState&)>;

// What one run of an encounter did, watched frame by frame.
struct EncounterRun {
    // Music, dialogs, cut scenes, battles and screens are kept in separate lists, so the order
    // between kinds shows only through the copied states below.
    Names music;
    Names dialogs;
    Names cutScenes;
    // Each battle is kept as its full fleet, so both the ship types and their number are compared.
    std::vector<Fleet> battles;
    Names dispatches;  // screens dispatched, in order
    std::vector<GameState> atDialog;    // the state as each dialog started
    std::vector<GameState> atCutScene;  // as each cut scene started
    std::vector<GameState> atBattle;    // as each battle started
    // Tells whether the task finished within the frame limit; the other lists of a run that did
    // not may be cut short.
    bool ended = false;
};

// The record apart from the id of the dialog last started, which the runs compare separately.
GameState withoutDialog(GameState state) {
    // The state comes in by value, so the reset touches a copy and not the game's record.
    state.dialog.reset();
    return state;
}

// Applies a change to a copy and gives it back. An empty change gives the state as it was, which
// is how a case says that nothing is written.
GameState changed(const GameState& state, const Change& change) {
    GameState result = state;
    if (change) change(result);
    return result;
}

// Adds a scripted player to the registered content: `trigger` answers each dialog by its path,
// `fight` settles each battle, and the wrapped cut scenes report when they start.
class LateStarSystemEncounters : public LateStarSystemsTest {
protected:
    void SetUp() override {
        LateStarSystemsTest::SetUp();
        model::encounter::setBattleRunForTests(
            [this](Fleet fleet) -> engine::Task<bool> { return fight(std::move(fleet)); });
        for (const std::string& id : CUT_SCENES) {
            // Taken by value before the entry is replaced, since `find` points into the registry.
            // The pointer is not checked, so every id in the list must have been registered by the
            // base `SetUp`.
            const model::cutScenes::CutScene original = *model::cutScenes::cutScenes.find(id);
            model::cutScenes::cutScenes.replace(id, [this, id, original] {
                run_.cutScenes.push_back(id);
                run_.atCutScene.push_back(gameState);
                // The real cut scene still plays, so the encounter has to wait for its end as it
                // does in the game.
                original();
            });
        }
    }

    // Notes the fleet and the state at the start of the battle, then gives the result the case
    // asks for without a fight.
    engine::Task<bool> fight(Fleet fleet) {
        run_.battles.push_back(std::move(fleet));
        run_.atBattle.push_back(gameState);
        co_return battleWon_;
    }

    // Triggers the encounter and plays every frame until its task has ended. Each dialog it starts
    // is answered along its player path (or the one given here), actions and all.
    EncounterRun trigger(const std::string& encounter, const std::map<std::string, Path>& paths = {}) {
        run_ = {};
        engine::LogCapture log;
        const std::size_t playedBefore = engine::recordedAudio().size();
        // Forgets the dialog of the run before. Otherwise its id would still stand in the state
        // and be taken for a dialog of this run on the first frame.
        gameState.dialog.reset();
        model::encounter::getTriggeredEncounter(encounter);
        for (int frame = 0; frame < 5000 && engine::taskCount() > 0; ++frame) {
            enginetest::stepFrame();
            // The id stays set after a dialog has started, so a dialog counts as new only when its
            // id differs from the last one noted.
            if (gameState.dialog && (run_.dialogs.empty() || run_.dialogs.back() != *gameState.dialog)) {
                // Copied because the actions run by `play` may change the game state while the id
                // is still needed.
                const std::string id = *gameState.dialog;
                run_.dialogs.push_back(id);
                // Comes before `play`, so the copy shows what the encounter itself wrote and not
                // what the answers bring about.
                run_.atDialog.push_back(gameState);
                const auto given = paths.find(id);
                // `at` throws for a dialog without a player path, so a dialog nobody has planned
                // for fails the test instead of hanging it.
                play(id, given != paths.end() ? given->second : PLAYER_PATHS.at(id));
            }
        }
        run_.ended = engine::taskCount() == 0;
        const auto& played = engine::recordedAudio();
        // Reads only what was added to the audio record since the trigger, and leaves out sounds
        // other than music.
        for (std::size_t i = playedBefore; i < played.size(); ++i)
            if (played[i].kind == engine::AudioCall::Kind::playMusic) run_.music.push_back(played[i].name);
        // Keeps lines that have a screen's name and nothing after it. The dialog and cut scene
        // screens are dropped because those steps have lists of their own; "screen planetScreen"
        // is stored from character 7 on, as "planetScreen".
        for (const std::string& line : log.lines())
            if (line.rfind("screen ", 0) == 0 && line.find(' ', 7) == std::string::npos &&
                line != "screen dialogScreen" && line != "screen cutSceneScreen")
                run_.dispatches.push_back(line.substr(7));
        return run_;
    }

    bool battleWon_ = true;

private:
    EncounterRun run_;
};

struct EncounterCase {
    const char* what;
    const char* encounter;
    // Applied to a fresh record before the run. The three changes further down describe writes on
    // top of it, so flags set here need not be named there again.
    Change given;
    // Replaces the player path only for the dialogs named; the others are still answered by
    // `PLAYER_PATHS`.
    std::map<std::string, Path> paths;  // answers other than the player paths
    bool battleWon;
    Names music;
    Names dialogs;
    Names cutScenes;
    std::vector<Fleet> battles;
    Change writes;         // everything the run writes to the record
    // Empty means that the record must still be untouched at that point, which fixes writes made
    // later in the run to after the first dialog has started.
    Change writtenBefore;  // what is written when the first dialog (or cut scene) starts
    // Compared once for each battle in the run, so it has no effect in a case without one.
    Change atBattle;       // what is written when the battle starts
    Names dispatches;
};

// Round brackets make 13 copies of the one type. The fleets written in braces in the cases are
// lists of their members, so {{ships::LLAXON_FIGHTER}} holds a fleet of one fighter.
const Fleet LLAXON_SQUADRON(13, ships::LLAXON_FIGHTER);

TEST_F(LateStarSystemEncounters, EachBranchPlaysWritesAndEndsAsItShould) {
    const Path die = {"die"};
    // The other way to provoke the Llaxon: "launchProbe" is offered only after "distressSignal3",
    // so the warning has to be heard out first.
    const Path probeAfterWarning = {"distressSignal", "distressSignal2", "distressSignal3",
                                    "launchProbe"};
    const auto scanned = [](GameState& s) { s.scannedAlyaI = true; };
    const auto provoked = [](GameState& s) { s.AlyaILlaxonProvoked = true; };
    // The state after a won scan. In that case the battle starts with just `provoked` written, so
    // `scannedAlyaI` has to come after the battle; a lost battle leaves it unset.
    const auto beaten = [](GameState& s) {
        s.scannedAlyaI = true;
        s.AlyaILlaxonProvoked = true;
        s.AlyaILlaxonDefeated = true;
    };
    // These changes build on one another, so a later stage of the story also carries the flags of
    // the earlier ones. They refer to each other by reference, which holds because the cases are
    // used up within this test.
    const auto probed = [&](GameState& s) {
        beaten(s);
        s.probedAlyaI = true;
    };
    const auto hiveAttacking = [](GameState& s) {
        s.crew.frank = true;
        s.crew.yepp = true;
        s.quests.yepp.foundOutAntsAttackingTheGrove = true;
    };
    const auto groveSaved = [&](GameState& s) {
        hiveAttacking(s);
        s.quests.yepp.savedTheGrove = true;
    };
    const Names planet = {"planetScreen"};
    const Names system = {"solarSystemScreen"};

    const std::vector<EncounterCase> cases = {
        {"the scan, leaving the Llaxon in peace", "scanAlyaI", {}, {}, true,
         {"charlie", "llaxon", "background"}, {"scanAlyaI", "llaxonAlyaI"}, {}, {}, scanned, {}, {},
         planet},
        {"the scan, firing on the Llaxon and winning", "scanAlyaI", {}, {{"llaxonAlyaI", die}}, true,
         {"charlie", "llaxon", "background"}, {"scanAlyaI", "llaxonAlyaI"}, {}, {LLAXON_SQUADRON},
         beaten, {}, provoked, planet},
        {"the scan, probing after the warning and quitting the battle", "scanAlyaI", {},
         {{"llaxonAlyaI", probeAfterWarning}}, false, {"charlie", "llaxon"},
         {"scanAlyaI", "llaxonAlyaI"}, {}, {LLAXON_SQUADRON}, provoked, {}, provoked, {}},
        {"a launch while the Llaxon hold the planet, leaving", "probeAlyaI", scanned, {}, true,
         {"llaxon", "background"}, {"llaxonAlyaI"}, {}, {}, {}, {}, {}, planet},
        {"a launch that provokes one fighter and wins", "probeAlyaI", scanned, {{"llaxonAlyaI", die}},
         true, {"llaxon", "background"}, {"llaxonAlyaI"}, {}, {{ships::LLAXON_FIGHTER}},
         [](GameState& s) {
             // The scan's flag is already given here, so just the two new ones are listed. The
             // launch meets a single fighter, where the scan meets the squadron of 13.
             s.AlyaILlaxonProvoked = true;
             s.AlyaILlaxonDefeated = true;
         },
         {}, provoked, planet},
        {"a launch that provokes one fighter and quits", "probeAlyaI", scanned,
         {{"llaxonAlyaI", die}}, false, {"llaxon"}, {"llaxonAlyaI"}, {}, {{ships::LLAXON_FIGHTER}},
         provoked, {}, provoked, {}},
        {"a launch once the Llaxon are beaten", "probeAlyaI", beaten, {}, true,
         {"charlie", "background"}, {"probeAlyaI"}, {}, {},
         [](GameState& s) { s.probedAlyaI = true; }, {}, {}, planet},
        {"the first hail of Mary", "hailAlyaI", probed, {}, true,
         {"syrmaConsultant", "background"}, {"meetMary"}, {"landOnAlyaI"}, {},
         [](GameState& s) {
             // The test starts with an energy of 5, and the landing after the talk raises it to 6.
             s.alyaIMetMary = true;
             s.shipTotalEnergy = 6;
         },
         {}, {}, planet},
        {"a later hail of Mary", "hailAlyaI",
         [&](GameState& s) {
             // Begins where the first hail ended, with an energy of 6. No writes are listed, so a
             // second generator would make 7 and fail the case.
             probed(s);
             s.alyaIMetMary = true;
             s.shipTotalEnergy = 6;
         },
         {}, true, {"syrmaConsultant", "background"}, {"afterMeetingMary"}, {}, {}, {}, {}, {},
         planet},
        {"the Grove's hail", "hailTheGrove", {}, {}, true,
         {"frank", "background", "clarence", "yepp", "background"},
         {"meetFrank", "askClarence", "meetYepp"}, {"frankArrives"}, {},
         [](GameState& s) {
             // Both come aboard and Antares is revealed in the course of the run; the empty change
             // after this one demands that none of it is written yet when Frank's first dialog
             // starts.
             s.visibleStarMapLocations->add("antares");
             s.crew.frank = true;
             s.crew.yepp = true;
         },
         {}, {}, planet},
        {"the hive's hail, won", "hailTheGroveHive", hiveAttacking, {}, true,
         {"charlie", "ants", "clarence", "background"},
         {"hailTheGroveHive", "theGroveHive", "damagedShipDuringHiveFight"}, {}, {{ships::ANT_HIVE}},
         [](GameState& s) { s.quests.yepp.savedTheGrove = true; }, {}, {}, system},
        {"the hive's hail, quit after a defeat", "hailTheGroveHive", hiveAttacking, {}, false,
         {"charlie", "ants"}, {"hailTheGroveHive", "theGroveHive"}, {}, {{ships::ANT_HIVE}}, {}, {},
         {}, {}},
        {"the landing for repairs", "landAtTheGrove", groveSaved, {}, true,
         {"background", "clarence", "background", "clarence", "background"},
         {"francisMissing", "francisDead"}, {"landForRepairs", "francisDead"}, {},
         [](GameState& s) {
             // Both flags are expected at the end of the run but not when the first dialog starts.
             s.francisDead = true;
             s.quests.yepp.shipHasBeenRepaired = true;
         },
         {}, {}, system},
        {"Antares's first hail", "hailAntaresIII", {}, {}, true, {"frank", "background"},
         {"frankWarns"}, {}, {}, [](GameState& s) { s.hailedAntaresIII = true; },
         [](GameState& s) { s.hailedAntaresIII = true; }, {}, planet},
        // Without a star map in this test the trip cannot start: the wait ends at once. The trip
        // itself is played in the scenario tests.
        {"Antares's later hail", "hailAntaresIII",
         [](GameState& s) { s.hailedAntaresIII = true; }, {}, true,
         {"magistrate", "background", "magistrate", "background", "magistrate", "background"},
         {"meetMagistrate", "magistrateAfterAskingForHelp", "magistrateLeaving"},
         {"speakWithMagistrate", "antaresShoreLeave"}, {},
         [](GameState& s) {
             // Both the departure and the arrival are written in this one run, because the wait
             // between them ends at once. The run closes on the star map, with no planet screen
             // after it.
             s.quests.yepp.backToArtemis = true;
             s.destination = "artemis";
             s.quests.yepp.backAtArtemis = true;
         },
         {}, {}, {"starMapScreen"}},
        {"Hydra's scan", "scanHydraI", {}, {}, true, {"charlie", "background"}, {"scanHydraI"}, {},
         {}, [](GameState& s) { s.scannedHydraI = true; }, {}, {}, planet},
        {"Hydra's landing", "landHydraI", [](GameState& s) { s.scannedHydraI = true; }, {}, true,
         {"clarence", "background"}, {"minedHydraI"}, {"landOnHydraI"}, {},
         [](GameState& s) {
             // The landing adds 1 to the energy, here from 5 to 6, and brings the total armor to
             // 900.
             s.landedHydraI = true;
             s.shipTotalArmor = 900;
             s.shipTotalEnergy = 6;
         },
         {}, {}, planet},
        {"Hydra's landing after Mary's generator", "landHydraI",
         [](GameState& s) {
             // Starting from 6 must give 7. With the case above this shows that the landing adds
             // to the energy it finds and does not set a fixed value.
             s.scannedHydraI = true;
             s.shipTotalEnergy = 6;
         },
         {}, true, {"clarence", "background"}, {"minedHydraI"}, {"landOnHydraI"}, {},
         [](GameState& s) {
             s.landedHydraI = true;
             s.shipTotalArmor = 900;
             s.shipTotalEnergy = 7;
         },
         {}, {}, planet},
    };
    for (const EncounterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The new record drops what `SetUp` stored, so the energy and the star map list have to be
        // set again for each case.
        newGameState();
        gameState.shipTotalEnergy = 5;
        gameState.visibleStarMapLocations = util::getArrayList<std::string>();
        gameState.visibleStarMapLocations->add("artemis");
        if (c.given) c.given(gameState);
        // Taken after `given` and before the run; every expected state below is this copy with one
        // of the case's changes applied.
        const GameState before = gameState;
        battleWon_ = c.battleWon;

        const EncounterRun run = trigger(c.encounter, c.paths);
        EXPECT_TRUE(run.ended) << "the encounter never ended";
        EXPECT_EQ(run.music, c.music);
        EXPECT_EQ(run.dialogs, c.dialogs);
        EXPECT_EQ(run.cutScenes, c.cutScenes);
        EXPECT_EQ(run.battles, c.battles);
        EXPECT_EQ(run.dispatches, c.dispatches);
        // Compares the complete record, so a write that the case does not list fails just as a
        // missing one does.
        EXPECT_TRUE(withoutDialog(gameState) == withoutDialog(changed(before, c.writes)))
            << "writes other than expected";
        // The first dialog's state is used where there is one, otherwise that of the first cut
        // scene.
        const auto& firstStep = run.atDialog.empty() ? run.atCutScene : run.atDialog;
        if (!firstStep.empty()) {
            EXPECT_TRUE(withoutDialog(firstStep.front()) ==
                        withoutDialog(changed(before, c.writtenBefore)))
                << "writes before the first dialog";
        }
        // For a battle after a provocation this shows that only `AlyaILlaxonProvoked` has been
        // written by then, and that the defeat is not recorded ahead of the fight.
        for (const GameState& state : run.atBattle)
            EXPECT_TRUE(withoutDialog(state) == withoutDialog(changed(before, c.atBattle)))
                << "nothing but the dialog's own choices is written before the battle";
    }
}

TEST_F(LateStarSystemEncounters, MarysGeneratorIsFittedAfterTheLandingOnce) {
    newGameState();
    gameState.shipTotalEnergy = 5;
    gameState.probedAlyaI = true;
    EncounterRun run = trigger("hailAlyaI");
    // The lines below read entry 0, so the test must stop here if no cut scene was recorded.
    ASSERT_EQ(run.atCutScene.size(), 1u);
    EXPECT_TRUE(run.atCutScene[0].alyaIMetMary) << "met before the landing";
    EXPECT_EQ(run.atCutScene[0].shipTotalEnergy, 5) << "the generator comes with the landing";
    EXPECT_EQ(gameState.shipTotalEnergy, 6);
    // Two more hails on the same record: each must find `alyaIMetMary` set and take the later
    // talk, and the energy must still be 6 after both.
    for (int hail = 0; hail < 2; ++hail) {
        run = trigger("hailAlyaI");
        EXPECT_EQ(run.dialogs, Names{"afterMeetingMary"});
    }
    EXPECT_EQ(gameState.shipTotalEnergy, 6);
}

TEST_F(LateStarSystemEncounters, LeavingTheLlaxonRepeatsTheirTalkUntilTheyAreBeaten) {
    newGameState();
    // No path is given, so the player path answers the Llaxon with "leave"; the scan then ends
    // without a battle but leaves the Llaxon in place.
    EncounterRun run = trigger("scanAlyaI");
    EXPECT_TRUE(run.battles.empty());
    // Runs twice to show that leaving settles nothing: each launch meets the same talk, and no
    // probe gets through.
    for (int launch = 0; launch < 2; ++launch) {
        run = trigger("probeAlyaI");
        EXPECT_EQ(run.dialogs, Names{"llaxonAlyaI"});
        EXPECT_FALSE(gameState.probedAlyaI);
    }
    // Only this run answers with "die". The other runs of the test fall back on the player path.
    run = trigger("probeAlyaI", {{"llaxonAlyaI", {"die"}}});
    EXPECT_EQ(run.battles, (std::vector<Fleet>{{ships::LLAXON_FIGHTER}}));
    EXPECT_TRUE(gameState.AlyaILlaxonDefeated);
    EXPECT_FALSE(gameState.probedAlyaI) << "the probe report comes with the next launch";
    // The same encounter as before now takes its other branch, because `AlyaILlaxonDefeated` was
    // written by the run above.
    run = trigger("probeAlyaI");
    EXPECT_EQ(run.dialogs, Names{"probeAlyaI"});
    EXPECT_TRUE(gameState.probedAlyaI);
}

}  // namespace
