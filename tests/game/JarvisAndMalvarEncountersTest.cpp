// The encounters of Vulpecula, Syrma, Castor, Pollux and Lepus: for each state of the story, what
// a planet action plays, says, shows and fights, in order, what it writes (after the battle where
// one comes first), what it reveals and where it ends; and, for the battles, the same run lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/ships.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FrameSteps.h"
#include "support/gameReset.h"
#include "engine/Log.h"
#include "frontController.h"
#include "gameState.h"
#include "jarvisAndMalvarContent.h"
#include "model/encounter/dialog/travelDialogs.h"
#include "model/encounter/steps.h"
#include "model/registries.h"
#include "screens.h"

namespace {

using Names = std::vector<std::string>;
using Fleet = std::vector<std::string_view>;
using Writes = std::function<void(GameState&)>;

// What one run of an encounter did, in order: "music <track>", "dialog <id>", "cutScene <id>",
// "battle <ship type> x<count>", "screen <name>" (dispatches other than to the dialog screen),
// each with the game state at that moment.
struct Visit {
    // `add` pushes to this list and to `stateAt` together, so the same index in both speaks of the
    // same moment.
    Names events;
    std::vector<GameState> stateAt;
    // Holds just the star map locations added while the encounter ran, in the order they were
    // added; those visible before the trigger are left out.
    Names revealed;
};

// Runs the encounters as they are registered, with two changes: `fight` takes the place of the
// battle, and each cut scene notes itself before it plays. `trigger` drives one run, and `note`
// and `add` build its record.
class JarvisAndMalvarEncounters : public testing_support::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        registerContent();
        gameState.visibleStarMapLocations = util::getArrayList<std::string>();
        gameState.visibleStarMapLocations->add("artemis");
        // The hook captures `this` so that the battle can read `battleWon_` and write to the
        // record of the running test; each fixture therefore installs its own.
        model::encounter::setBattleRunForTests([this](Fleet fleet) -> engine::Task<bool> {
            return fight(std::move(fleet));
        });
    }

    void registerContent() {
        using namespace model;
        dialog::registerTravelDialogs();
        storycontent::registerJarvisAndMalvarContent();
        // Each cut scene notes itself, then plays as registered.
        for (const auto& [id, play] : cutScenes::cutScenes) {
            // The lambda takes `id` and `play` by copy. `replace` overwrites the very entry that
            // `play` refers to, so a reference would lead the wrapper back to itself instead of to
            // the registered scene.
            cutScenes::cutScenes.replace(id, [this, id, play] {
                note("cutScene " + id);
                play();
            });
        }
    }

    // Ends the battle at once with the result the test chose. The note uses the first ship's type
    // for the whole fleet, so two Takataka fighters give "battle takatakaFighter x2"; the fleet
    // must not be empty.
    engine::Task<bool> fight(Fleet fleet) {
        note("battle " + std::string(fleet.front()) + " x" + std::to_string(fleet.size()));
        co_return battleWon_;
    }

    // Takes in what happened since the last look (music first: every script plays a track before
    // it opens a dialog or dispatches), then notes `event`, if any.
    void note(const std::string& event = {}) {
        // The audio record grows over the whole test, so `audioSeen_` marks how far earlier calls
        // have read, and each track is noted once.
        const auto& played = engine::recordedAudio();
        for (; audioSeen_ < played.size(); ++audioSeen_)
            if (played[audioSeen_].kind == engine::AudioCall::Kind::playMusic)
                add("music " + played[audioSeen_].name);
        // `log_` is null except while `trigger` runs, and then there are no lines to read.
        for (; log_ && logSeen_ < log_->lines().size(); ++logSeen_) {
            const std::string& line = log_->lines()[logSeen_];
            // The log line tells only that a dialog opened, so its id comes from the game state.
            // Other lines count when nothing follows the screen's name: "screen " is 7 characters
            // long, so a space found from position 7 on means more words, and the line is passed
            // over.
            if (line == "screen dialogScreen") add("dialog " + gameState.dialog.value_or("?"));
            else if (line.starts_with("screen ") && line.find(' ', 7) == std::string::npos) add(line);
        }
        // The event goes in last, so that music started since the last look stands before the
        // battle or cut scene that followed it.
        if (!event.empty()) add(event);
    }

    // Copies the whole game state at the moment of noting. For battles and cut scenes that is the
    // moment they start; for music and screens found by the look after a frame, it is the end of
    // that frame.
    void add(const std::string& event) {
        run_.events.push_back(event);
        run_.stateAt.push_back(gameState);
    }

    // Triggers the encounter, then steps frames until its task has ended.
    Visit trigger(const char* encounter) {
        // Clears the record of the run before, so one test can trigger several encounters in turn
        // on the same game state.
        run_ = {};
        engine::LogCapture log;
        log_ = &log;
        logSeen_ = 0;
        // Tracks played by earlier runs are still in the audio record; starting at its present
        // size skips them.
        audioSeen_ = engine::recordedAudio().size();
        const std::size_t visibleBefore = gameState.visibleStarMapLocations->length();
        model::encounter::getTriggeredEncounter(encounter);
        // The limit of 5000 frames turns an encounter that hangs into a failed expectation below
        // instead of a test that never returns.
        for (int frame = 0; frame < 5000 && engine::taskCount() > 0; ++frame) {
            enginetest::stepFrame();
            // A look after every frame keeps the copied states close to the events: a single look
            // at the end would pair each of them with the final state.
            note();
        }
        EXPECT_EQ(engine::taskCount(), 0u) << "the encounter never ended";
        // `log` is a local that dies on return, so the pointer to it must be cleared before then.
        log_ = nullptr;
        // The list counts from 1. With "artemis" alone before the run and "castor" added by it,
        // `visibleBefore` is 1 and the loop reads just entry 2.
        for (std::size_t i = visibleBefore + 1; i <= gameState.visibleStarMapLocations->length(); ++i)
            run_.revealed.push_back(*gameState.visibleStarMapLocations->at(i));
        return run_;
    }

    // The result `fight` gives for every battle; a test that wants defeats sets it before it
    // triggers anything.
    bool battleWon_ = true;

private:
    Visit run_;
    engine::LogCapture* log_ = nullptr;
    std::size_t logSeen_ = 0;
    std::size_t audioSeen_ = 0;
};

struct Branch {
    const char* name;
    const char* encounter;
    // Sets up the story state on the global `gameState`, after the reset and before the copy that
    // the expected result is built from.
    std::function<void()> given;
    Names events;            // the whole run, won where it fights
    // Called without a check, so it must hold a function even where nothing is written; `NOTHING`
    // serves for that.
    Writes writesBefore;     // what it writes before its battle (or at all, without one)
    // Also marks the branches that fight: the test of lost battles skips a branch where this is
    // empty. A battle that writes nothing when won, like the one with seven fighters, therefore
    // has `NOTHING` here and not an empty function.
    Writes writesAfter = {}; // what it writes after a won battle
    Names revealed = {};
};

const Writes NOTHING = [](GameState&) {};

const std::vector<Branch>& branches() {
    // Built on the first call, when `NOTHING`, which the rows copy, has already been set up.
    static const std::vector<Branch> table = {
        {"Vulpecula I never answers", "hailVulpeculaI", [] {},
         {"music charlie", "dialog hailVulpeculaI", "music background", "screen planetScreen"},
         NOTHING},
        {"Vulpecula III, first hail: Jarvis joins after the battle", "hailVulpeculaIII", [] {},
         {"music charlie", "dialog charlieSaysShipsApproach", "music takataka",
          "dialog takatakaHomeWorldFirstMeeting", "music background", "cutScene jarvisArrives",
          "music jarvis", "dialog meetJarvis", "battle takatakaFighter x2", "music charlie",
          "dialog charlieAfterWeGetJarvis", "music background", "screen planetScreen"},
         [](GameState& s) { s.metTakataka = true; },
         [](GameState& s) { s.crew.jarvis = true; }},
        {"Vulpecula III with Jarvis aboard: seven fighters", "hailVulpeculaIII",
         [] { gameState.crew.jarvis = true; },
         {"music charlie", "dialog charlieSaysShipsApproach", "music takataka",
          "dialog takatakaHomeWorldWithJarvis", "battle takatakaFighter x7", "music background",
          "screen planetScreen"},
         NOTHING, NOTHING},
        {"Syrma III, Jarvis not asked", "hailSyrmaIII", [] {},
         {"music syrmaConsultant", "dialog hailSyrmaIII", "music background",
          "screen planetScreen"},
         NOTHING},
        {"Syrma III, Jarvis asked in this hail", "hailSyrmaIII",
         [] { gameState.quests.jarvisCoordinates.gaveActualCoordinates = true; },
         {"music syrmaConsultant", "dialog hailSyrmaIII", "music background",
          "cutScene charlieTalksToJarvis", "music charlie", "dialog charlieHasJarvisCoordinates",
          "music background", "screen planetScreen"},
         [](GameState& s) { s.quests.jarvisCoordinates.comlete = true; }, {}, {"castor"}},
        {"Syrma III, Castor already revealed", "hailSyrmaIII",
         [] {
             // Both flags stand as the hail in the row above leaves them. The row names no
             // revealed place, so a second reveal of Castor would fail it.
             gameState.quests.jarvisCoordinates.gaveActualCoordinates = true;
             gameState.quests.jarvisCoordinates.comlete = true;
         },
         {"music syrmaConsultant", "dialog hailSyrmaIII", "music background",
          "screen planetScreen"},
         NOTHING},
        {"Castor I before the Ungiri agree", "hailCastorI", [] {},
         {"music malvarBefore", "dialog hailCastorIBefore", "music background",
          "screen planetScreen"},
         [](GameState& s) { s.metMalvar = true; }},
        {"Castor I before the Ungiri agree, Lepus agreed", "hailCastorI",
         [] {
             // The agreement of Lepus alone must not change the talk: the dialog is the same as in
             // the row above. With `metMalvar` already set, nothing is left to write.
             gameState.metMalvar = true;
             gameState.quests.malvarPlanet.lepusAgreedToHelp = true;
         },
         {"music malvarBefore", "dialog hailCastorIBefore", "music background",
          "screen planetScreen"},
         NOTHING},
        {"Castor I, the Ungiri agreed: the move", "hailCastorI",
         [] {
             gameState.metMalvar = true;
             gameState.quests.malvarPlanet.lepusAgreedToHelp = true;
             // This flag is what sets the row apart from the one before it, and it alone brings on
             // the move, the cut scene and the reveal of Heron.
             gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true;
         },
         {"music malvarBefore", "dialog ungiriWillMovePlanet", "music background",
          "cutScene planetIsMoved", "music malvarAfter", "dialog planetHasBeenMoved",
          "music background", "screen planetScreen"},
         [](GameState& s) { s.quests.malvarPlanet.movedPlanet = true; }, {}, {"heron"}},
        {"Castor I after the move", "hailCastorI",
         [] {
             // The Ungiri's agreement stays set after the move, so the encounter has to look at
             // `movedPlanet` first or the planet would be moved again. `metMalvar` is still unset
             // here, and this branch must leave it so.
             gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true;
             gameState.quests.malvarPlanet.movedPlanet = true;
         },
         {"music malvarAfter", "dialog castorAfter", "music background", "screen planetScreen"},
         NOTHING},
        {"Pollux IV", "hailPolluxIV", [] {},
         {"music ungiri", "dialog ungiriFirstMeeting", "music background", "screen planetScreen"},
         [](GameState& s) { s.metUngiri = true; }},
        {"Pollux IV again", "hailPolluxIV", [] { gameState.metUngiri = true; },
         {"music ungiri", "dialog ungiriFirstMeeting", "music background", "screen planetScreen"},
         NOTHING},
        {"scan of Lepus I", "scanLepusI", [] {},
         {"music charlie", "dialog scanLepusI", "music lepus", "dialog lepusMeeting",
          "music background", "screen planetScreen"},
         [](GameState& s) { s.metLepus = true; }},
        {"hail of Lepus before the move", "hailLepusI", [] { gameState.metLepus = true; },
         {"music lepus", "dialog lepusMeeting", "music background", "screen planetScreen"},
         NOTHING},
        {"hail of Lepus after the move", "hailLepusI",
         [] {
             gameState.metLepus = true;
             gameState.quests.malvarPlanet.movedPlanet = true;
         },
         {"music lepus", "dialog stoleLilpeus", "music background", "screen planetScreen"},
         NOTHING},
        {"scan of Lilepus", "scanLepusII", [] {},
         {"music charlie", "dialog scanLepusII", "music lepus", "dialog talkToMommy",
          "music background", "screen planetScreen"},
         NOTHING},
        {"hail of Lilepus before the move", "hailLepusII", [] { gameState.metLepus = true; },
         {"music lepus", "dialog lilepusBeforeBeingStolen", "music background",
          "screen planetScreen"},
         NOTHING},
        {"hail of Lilepus after the move: silence", "hailLepusII",
         [] {
             gameState.metLepus = true;
             // With the planet moved, the hail has music but no dialog, so the run goes from one
             // track straight to the next.
             gameState.quests.malvarPlanet.movedPlanet = true;
         },
         {"music lepus", "music background", "screen planetScreen"}, NOTHING},
        {"scan of a sleeping daughter", "scanLepusOther", [] {},
         {"music charlie", "dialog scanLepusOther", "music background", "screen planetScreen"},
         NOTHING},
    };
    return table;
}

// The state an encounter leaves: the one it met with its writes, and the dialog it ran last.
GameState expectedAfter(const GameState& before, const Branch& branch, bool won) {
    // Works on a copy of the state from before the run, so any write the branch does not list
    // shows up as a difference when the whole states are compared.
    GameState expected = before;
    branch.writesBefore(expected);
    // After a defeat just the writes from before the battle are expected.
    if (won && branch.writesAfter) branch.writesAfter(expected);
    // The dialog and the star map list are taken from the real state, which makes them equal by
    // design; the callers compare dialogs through the events, and the winning test compares the
    // list through `revealed`.
    expected.dialog = gameState.dialog;
    expected.visibleStarMapLocations = gameState.visibleStarMapLocations;
    return expected;
}

TEST_F(JarvisAndMalvarEncounters, EachStateOfTheStoryRunsItsBranch) {
    for (const Branch& branch : branches()) {
        SCOPED_TRACE(branch.name);
        // Each branch starts from a fresh record, so no flag written by one row can choose the
        // path of the next.
        newGameState();
        gameState.visibleStarMapLocations = util::getArrayList<std::string>();
        gameState.visibleStarMapLocations->add("artemis");
        branch.given();
        // Copied after `given`, so that the row's own flags belong to the start and not to what
        // the encounter wrote.
        const GameState before = gameState;
        const Visit run = trigger(branch.encounter);
        EXPECT_EQ(run.events, branch.events);
        EXPECT_EQ(gameState, expectedAfter(before, branch, true));
        EXPECT_EQ(run.revealed, branch.revealed);
    }
}

TEST_F(JarvisAndMalvarEncounters, ALostBattleEndsTheEncounterWithoutItsLaterSteps) {
    battleWon_ = false;
    for (const Branch& branch : branches()) {
        // Without a battle there is nothing to lose, and the run would be the same as in the test
        // above.
        if (!branch.writesAfter) continue;
        SCOPED_TRACE(branch.name);
        newGameState();
        gameState.visibleStarMapLocations = util::getArrayList<std::string>();
        branch.given();
        const GameState before = gameState;
        const Visit run = trigger(branch.encounter);
        // Keeps the expected events up to and including the battle. For the first hail of
        // Vulpecula III that is 9 of 13; the closing music, dialog and planet screen must not
        // come.
        Names untilTheBattle;
        for (const std::string& event : branch.events) {
            untilTheBattle.push_back(event);
            if (event.starts_with("battle ")) break;
        }
        EXPECT_EQ(run.events, untilTheBattle) << "no dialog, music or dispatch after it";
        // For that same hail this means `metTakataka` stays written after the defeat while
        // `crew.jarvis` stays false.
        EXPECT_EQ(gameState, expectedAfter(before, branch, false));
    }
}

TEST_F(JarvisAndMalvarEncounters, FlagsAreWrittenAtTheirStep) {
    // The state each step sees, for the steps that the order of writes matters to.
    const auto stateAt = [](const Visit& run, const std::string& event) {
        // Gives the state at the first event of that name, which matters for tracks that play more
        // than once in a run.
        for (std::size_t i = 0; i < run.events.size(); ++i)
            if (run.events[i] == event) return run.stateAt[i];
        // The failure is recorded and a default state returned, so the caller's own checks still
        // run.
        ADD_FAILURE() << "no " << event;
        return GameState{};
    };

    Visit run = trigger("hailVulpeculaIII");
    EXPECT_TRUE(stateAt(run, "dialog charlieSaysShipsApproach").metTakataka) << "metTakataka first";
    EXPECT_FALSE(stateAt(run, "battle takatakaFighter x2").crew.jarvis);
    EXPECT_FALSE(stateAt(run, "dialog charlieAfterWeGetJarvis").crew.jarvis)
        << "Jarvis joins once Charlie's dialog is over";

    newGameState();
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    // `metMalvar` is left unset on purpose here, unlike in the table's row for the move, so the
    // check below can show that this branch does not write it.
    gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet = true;
    run = trigger("hailCastorI");
    EXPECT_TRUE(stateAt(run, "dialog ungiriWillMovePlanet").quests.malvarPlanet.movedPlanet)
        << "the move is settled before its first dialog";
    EXPECT_FALSE(stateAt(run, "dialog ungiriWillMovePlanet").metMalvar);
    // The list starts empty in this part, so its length is the number of places revealed so far: 0
    // when the cut scene starts and 1 by the next dialog.
    EXPECT_EQ(stateAt(run, "cutScene planetIsMoved").visibleStarMapLocations->length(), 0u);
    EXPECT_EQ(stateAt(run, "dialog planetHasBeenMoved").visibleStarMapLocations->length(), 1u)
        << "Heron is revealed after the cut scene";

    // No reset comes between the hails: this one meets the state the first has left, with
    // `movedPlanet` set.
    run = trigger("hailCastorI");
    EXPECT_EQ(run.revealed, Names{}) << "the second hail after the move reveals nothing";

    newGameState();
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    // The three encounters share one state because each is checked for a flag of its own.
    EXPECT_TRUE(stateAt(trigger("hailCastorI"), "dialog hailCastorIBefore").metMalvar);
    EXPECT_TRUE(stateAt(trigger("hailPolluxIV"), "dialog ungiriFirstMeeting").metUngiri);
    EXPECT_TRUE(stateAt(trigger("scanLepusI"), "dialog scanLepusI").metLepus);

    newGameState();
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    gameState.quests.jarvisCoordinates.gaveActualCoordinates = true;
    run = trigger("hailSyrmaIII");
    // The flag that closes the quest is written after this dialog, so it must still be false while
    // the dialog is open.
    EXPECT_FALSE(stateAt(run, "dialog charlieHasJarvisCoordinates").quests.jarvisCoordinates.comlete);
    run = trigger("hailSyrmaIII");
    EXPECT_EQ(run.revealed, Names{}) << "Castor is revealed once over any number of hails";
    // One entry after two hails is Castor alone, as the list began empty.
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 1u);
}

}  // namespace
