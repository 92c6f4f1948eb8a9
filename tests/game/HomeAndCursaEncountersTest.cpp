// The encounters of the home colony, of Cursa and of the crew talks, run branch by branch: for a
// state of the story, what each plays, says, shows and fights, in order, what it writes (and
// that a flag earned by a battle is written only once the battle is won), what it reveals and
// where it ends. The player's part is played by a stand-in for the dialog screen that chooses a
// planned path through each dialog; battles and cut scenes are test doubles that record.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ships.h"
#include "dialogScreen/dialogScreen.h"
#include "engine/Audio.h"
#include "engine/FrameSteps.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "frontController.h"
#include "gameState.h"
#include "model/dialog.h"
#include "model/encounter/steps.h"
#include "model/encounter/triggeredEncounters/crew/charlie/charlieEncounters.h"
#include "model/encounter/triggeredEncounters/crew/clarence/clarenceEncounters.h"
#include "model/encounter/triggeredEncounters/crew/crewDialogs.h"
#include "model/encounter/triggeredEncounters/crew/frank/frankEncounters.h"
#include "model/encounter/triggeredEncounters/crew/jarvis/jarvisEncounters.h"
#include "model/encounter/triggeredEncounters/crew/oleg/olegEncounters.h"
#include "model/encounter/triggeredEncounters/crew/yepp/yeppEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/artemis/artemisEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/artemis/dialog/artemisDialogs.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/cursaEncounters.h"
#include "model/encounter/triggeredEncounters/starSystems/cursa/dialog/cursaDialogs.h"
#include "model/registries.h"
#include "screens.h"
#include "support/gameReset.h"
#include "support/newGame.h"

namespace {

using Names = std::vector<std::string>;
using Path = std::vector<std::string>;

// Everything the encounter did, in order: "music:<track>", "dialog:<id>", "cutScene:<id> over
// <screen>", "battle:<ship types>", "screen:<name>".
Names timeline;
// Index of the first entry of the recorded audio that has not been looked at yet. It moves only
// forward during a test, so a track enters the timeline once, and SetUp puts it back to zero.
std::size_t audioSeen = 0;

// Music is collected afterwards from the engine's record instead of being reported as it starts.
// The calls that are not playMusic are passed over but still counted, so the next call resumes
// behind them.
void noteMusic() {
    const auto& played = engine::recordedAudio();
    for (; audioSeen < played.size(); ++audioSeen)
        if (played[audioSeen].kind == engine::AudioCall::Kind::playMusic)
            timeline.push_back("music:" + played[audioSeen].name);
}

void note(std::string event) {
    // Collecting the music first keeps the order true: a track started before this event lands
    // ahead of it. When an encounter plays "proctor" and then opens its dialog, the timeline reads
    // "music:proctor", "dialog:proctorTheBeginning". An event pushed without this call would
    // appear before music that preceded it.
    noteMusic();
    timeline.push_back(std::move(event));
}

// The dialog screen with the player in front of it: each display builds the dialog named by
// gameState.dialog, as the real screen does, and chooses the next planned path through it; each
// choice must be listed at that moment, and its action runs after it, as on the real screen.
struct PlayingDialogScreen : DialogScreen {
    std::map<std::string, std::deque<Path>> plans;  // the last plan of a dialog is reused
    Names refused;                                  // "<dialog>:<option>" chosen but not listed

    void display() override {
        const std::string id = gameState.dialog.value_or("");
        show(model::dialog::build(id));
        // Noted before the check below, so a dialog that could not be built still shows up in the
        // timeline under the id that was asked for.
        note("dialog:" + id);
        if (!dialog) return;
        // Indexing creates an empty queue for a dialog without a plan. Its path is then empty too,
        // and the dialog is shown with nothing chosen.
        std::deque<Path>& queue = plans[id];
        // The path is copied out of the queue, because the pop on the next line destroys the
        // element it came from.
        const Path path = queue.empty() ? Path{} : queue.front();
        // A plan is dropped only while another waits behind it. With {"tutorial"} and {"bye"}
        // queued, the first display takes "tutorial" and removes it; the second and later displays
        // take "bye", which stays.
        if (queue.size() > 1) queue.pop_front();
        for (const std::string& name : path) {
            bool listed = false;
            // The options are read again for each step, since the choice just made and its action
            // may have changed what is offered.
            for (const auto& option : dialog->getOptions()) listed = listed || option.name == name;
            if (!listed) {
                // A refused option ends the walk, because the rest of the path assumes that it was
                // taken. The name is kept so that check can report which step was not on offer.
                refused.push_back(id + ":" + name);
                return;
            }
            const auto chosen = dialog->selectOption(name);
            // An option may have no action, and calling an empty function would throw.
            if (chosen->actionFunction) chosen->actionFunction();
        }
    }
};

// A screen an encounter ends on: it only notes that it was shown.
struct NotingScreen : Screen {
    using Screen::Screen;
    void display() override { note("screen:" + name()); }
};

// The way through each dialog that a player takes unless a case plans another.
const std::map<std::string, Path>& usualPaths() {
    // Built on the first call and then shared by the cases. run copies the paths into the screen's
    // queues, so plans used up during a case leave this table as it was.
    static const std::map<std::string, Path> paths = {
        {"proctorTheBeginning", {"nextSteps", "bye"}},
        {"proctorSpeakWithClarence", {"haveClarence", "clarenceCanHelp", "bye"}},
        {"proctorMakeRepairs", {"clarenceHelp", "clarenceHelp2", "clarenceHelp3", "clarenceHelp4"}},
        {"clarenceRepairsMade",
         {"repairsComplete", "repairsComplete2", "repairsComplete3", "repairsComplete4",
          "repairsComplete5"}},
        {"llaxonDestroyer", {"die"}},
        {"proctorAfterLlaxonAttack", {"llaxon", "llaxon2", "llaxon3"}},
        {"proctorSpeakWithJarvis", {"haveJarvis", "haveJarvis2", "bye"}},
        {"proctorDefault", {"howAreThings", "bye"}},
        {"speakWithHumanDestroyer", {"what", "what2", "what3", "safe", "die"}},
        {"noMatchForHumanDestroyer", {"help", "help2", "help3"}},
        {"noOneLeftAtArtemis", {"bye"}},
        {"noOneLeftAtArtemis2", {"bad", "bad2", "land"}},
        {"noOneLeftAtArtemis3", {"left", "left2", "left3", "left4"}},
        {"noOneLeftAtArtemis4", {"who", "who2", "who3", "who4", "who5"}},
        {"scanCursaI", {"bye"}},
        {"launchCursaI", {"bye"}},
        {"hailCursaI",
         {"whoAreYou", "help", "help2", "help3", "help4", "help5", "sendLander", "takeCare"}},
        {"cursaILlaxonAttack", {"whyDoYouNeedHim", "cantDoThat"}},
        {"tutorialCursaI", {"no"}},
        {"llaxonLeader", {"whoAreYou", "byeNoClarence"}},
        {"olegDefault", {"ants", "ants2", "bye"}},
        {"charlieDefault", {"fighter", "bye"}},
        {"clarenceBeforeRepairs",
         {"repairShip", "repairShip2", "repairShip3", "repairShip4", "speakWithProctor"}},
        {"clarenceDefault", {"bye"}},
        {"jarvisResortCoordinates", {"help", "help2", "bye"}},
        {"jarvisDefault", {"yes", "Goodbye"}},
        {"frankDefault", {"buddy", "buddy2", "bye"}},
        {"yeppDefault", {"yepp", "bye"}},
    };
    return paths;
}

// One row of a test table. The rows are filled in by position, so the order of the fields matters
// and a new one belongs at the end with a default. A row may stop early: no reveals means that
// nothing may be revealed, while an empty after or atBattle means that nothing is checked there.
struct Case {
    const char* name;
    const char* encounter;
    std::function<void()> given;
    Names expected;                          // the timeline
    Names reveals = {};                      // appended to the visible systems, in order
    std::function<bool()> after = {};        // what the encounter wrote
    std::map<std::string, std::deque<Path>> plans = {};  // paths other than the usual ones
    // The result the battle double hands back to the encounter. False stands for a battle lost and
    // then quit, after which the expected timelines stop at the battle, with no further music or
    // screen.
    bool battleWon = true;
    std::function<bool()> atBattle = {};     // holds when the battle begins
};

// Runs the real encounters and dialogs with doubles at their edges. SetUp installs the doubles,
// check prepares the state for each case and compares the outcome, and run drives a single
// encounter to its end. The doubles report through note, which is what makes one ordered timeline
// possible.
class HomeAndCursaEncounters : public testing_support::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        auto dialogScreen = std::make_shared<PlayingDialogScreen>();
        // A plain pointer kept for filling in plans and reading refusals. It owns nothing: the
        // local shared pointer ends with SetUp, so player_ is good only as long as the installed
        // screen lives.
        player_ = dialogScreen.get();
        screens::install(dialogScreen);
        for (const char* name : {"planetScreen", "crewDetailsScreen", "creditsScreen"})
            screens::install(std::make_shared<NotingScreen>(name));
        // The dialogs have to be registered before an encounter runs, because the playing screen
        // builds them by id when it is displayed.
        model::dialog::registerCrewDialogs();
        model::dialog::registerArtemisDialogs();
        model::dialog::registerCursaDialogs();
        using namespace model::encounter;
        registerOlegEncounters();
        registerCharlieEncounters();
        registerClarenceEncounters();
        registerJarvisEncounters();
        registerFrankEncounters();
        registerYeppEncounters();
        registerArtemisEncounters();
        registerCursaEncounters();
        for (const char* id : {"clarenceRepairsShip", "scanArtemis", "artemisDeserted", "shipTrail",
                               "combatTutorial", "howToNavigate"}) {
            // Each cut scene is replaced by one that notes itself together with the screen current
            // at that moment and signals completion in the same call, so that it takes no frames
            // of its own. The id is captured as a string of its own, since the function outlives
            // the loop.
            model::cutScenes::cutScenes.replace(id, [id = std::string(id)] {
                note("cutScene:" + id + " over " + frontController::currentScreen);
                model::cutScenes::complete.set();
            });
        }
        // The battle double captures this fixture, because the outcome and the check at the
        // battle's start change from case to case and are read from its members when a battle
        // begins.
        model::encounter::setBattleRunForTests(
            [this](std::vector<std::string_view> ships) -> engine::Task<bool> {
                return fight(std::move(ships));
            });
        testing_support::seedNewGame();
        timeline.clear();
        audioSeen = 0;
    }


    // Stands in for a battle: notes the fleet, checks the state and returns the planned outcome
    // without waiting for a frame. The ship types are joined with commas and no spaces, the form
    // that the battle constants below use, so four fighters give three commas.
    engine::Task<bool> fight(std::vector<std::string_view> ships) {
        std::string fleet;
        for (const std::string_view ship : ships) {
            if (!fleet.empty()) fleet += ',';
            fleet += ship;
        }
        note("battle:" + fleet);
        // Evaluated before the outcome is returned, so it sees what the encounter had written when
        // the battle began. This is how a victory flag set too early is told apart from one set
        // after the win. Without a condition the answer is true.
        heldAtBattle_ = !atBattle_ || atBattle_();
        co_return battleWon_;
    }

    // Triggers the encounter and steps frames until its tasks have ended; the timeline.
    Names run(const Case& c) {
        // The battle double is installed once for the whole test and has no access to the case, so
        // the case's battle settings are copied into members before the encounter starts.
        battleWon_ = c.battleWon;
        atBattle_ = c.atBattle;
        // Starts as true so that a case without a battle passes the final check. The flip side is
        // that a battle which fails to happen is caught by the timeline, not by this flag.
        heldAtBattle_ = true;
        // The usual paths go in first and the case's own replace them by dialog, as whole queues.
        // Refilling for each case also restores plans that an earlier case has popped.
        for (const auto& [dialog, path] : usualPaths()) player_->plans[dialog] = {path};
        for (const auto& [dialog, paths] : c.plans) player_->plans[dialog] = paths;
        model::encounter::getTriggeredEncounter(c.encounter);
        // The limit turns an encounter that waits forever into a failed expectation instead of a
        // hanging test run.
        for (int frame = 0; frame < 5000 && engine::taskCount() > 0; ++frame) enginetest::stepFrame();
        EXPECT_EQ(engine::taskCount(), 0u) << c.name << ": the encounter never ended";
        // The expectation above does not stop the test, so tasks left over from a stuck encounter
        // are dropped here; otherwise they would go on running in the frames of the next case.
        engine::dropAllTasks();
        // Picks up music started after the last noted event. Without it, a track played after a
        // lost battle would go unnoticed, although the expected timeline ends at that battle.
        noteMusic();
        return timeline;
    }

    // The ids in the order they are stored, which lets check recognise new ones by position. A
    // state with no list yet counts as an empty one.
    static Names visibleSystems() {
        Names ids;
        if (gameState.visibleStarMapLocations)
            for (const std::string& id : *gameState.visibleStarMapLocations) ids.push_back(id);
        return ids;
    }

    // Plays the cases one after another inside a single test. SetUp runs once for all of them, so
    // whatever a case could leave behind is reset at the top of the loop.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            testing_support::seedNewGame();
            // This flag is a variable of the encounter code and not a field of gameState, so it is
            // cleared by hand. The case that accepts the tutorial leaves it true.
            model::encounter::showCursaCombatTutorial = false;
            if (c.given) c.given();
            // Cleared after the case's state is prepared, so that the timeline holds only what the
            // encounter itself does.
            timeline.clear();
            player_->refused.clear();
            // Taken after the case's own preparation, so systems added there would not be counted
            // as revealed by the encounter.
            const Names before = visibleSystems();
            const Names happened = run(c);
            EXPECT_EQ(happened, c.expected);
            // The message is evaluated only when the expectation fails, which is when the list has
            // a first element to show.
            EXPECT_TRUE(player_->refused.empty()) << "not listed: " << player_->refused.front();
            const Names now = visibleSystems();
            // Takes the tail of the list behind its old length. If three systems were visible and
            // five are now, the last two are the revealed ones. This relies on encounters
            // appending to the list and not removing or reordering entries.
            const Names revealed(now.begin() + static_cast<long>(before.size()), now.end());
            EXPECT_EQ(revealed, c.reveals);
            if (c.after) {
                EXPECT_TRUE(c.after()) << "what the encounter wrote";
            }
            EXPECT_TRUE(heldAtBattle_) << "the state when the battle began";
        }
    }

    PlayingDialogScreen* player_ = nullptr;

private:
    bool battleWon_ = true;
    std::function<bool()> atBattle_;
    bool heldAtBattle_ = true;
};

const std::string LLAXON_DESTROYER = "battle:" + std::string(ships::LLAXON_DESTROYER);
const std::string HUMAN_DESTROYER = "battle:" + std::string(ships::HUMAN_DESTROYER);
const std::string FOUR_LLAXON_FIGHTERS = "battle:" + std::string(ships::LLAXON_FIGHTER) + "," +
                                         std::string(ships::LLAXON_FIGHTER) + "," +
                                         std::string(ships::LLAXON_FIGHTER) + "," +
                                         std::string(ships::LLAXON_FIGHTER);

// The colony's story up to a branch.
void clarenceAboard() { gameState.crew.clarence = true; }
// These helpers build on each other: each calls the one before it and adds the next stage, so a
// change to an early stage reaches the later ones too.
void askedClarence() {
    clarenceAboard();
    gameState.quests.repairs.gotLocations = true;
}
void repaired() {
    askedClarence();
    gameState.quests.repairs.complete = true;
}
// The state in which the human destroyer is met. The Llaxon destroyer must be marked as both
// attacked and killed, and Jarvis must have given his coordinates, because otherwise one of those
// earlier branches could answer the hail instead.
void backFromAntares() {
    repaired();
    gameState.crew.jarvis = true;
    gameState.quests.jarvisCoordinates.gaveResortCoordinates = true;
    gameState.llaxonDestroyerAttacked = true;
    gameState.llaxonDestroyerKilled = true;
    gameState.quests.yepp.backAtArtemis = true;
}

// One hail leads to a different branch for each state, so each case sets just the flags that
// select its own. For the human destroyer the ship's energy must already be 12 when the battle
// begins, and it stays 12 after a loss, while the kill is written only after a win.
TEST_F(HomeAndCursaEncounters, TheColonysHailRunsTheBranchOfTheStoryItIsAt) {
    const Names proctorsNews = {"music:proctor", "dialog:proctorDefault", "music:background",
                                "screen:planetScreen"};
    check({
        {"the first hail", "hailArtemis1_1", {},
         {"music:proctor", "dialog:proctorTheBeginning", "music:background", "screen:planetScreen"},
         {"cursa"},
         [] {
             // The first hail completes the beginning, starts the repairs and reveals cursa. The
             // next case plays the same dialog with the repairs already started and expects
             // neither the reveal nor the completed beginning, so these effects hang on that flag
             // and not on the dialog.
             return gameState.quests.theBeginning.complete && gameState.quests.repairs.started &&
                    !gameState.quests.repairs.complete;
         }},
        {"a later hail before Clarence joins", "hailArtemis1_1",
         [] { gameState.quests.repairs.started = true; },
         {"music:proctor", "dialog:proctorTheBeginning", "music:background", "screen:planetScreen"},
         {}, [] { return !gameState.quests.theBeginning.complete.isSet(); }},
        {"Clarence aboard, not yet asked", "hailArtemis1_1", clarenceAboard,
         {"music:proctor", "dialog:proctorSpeakWithClarence", "music:background",
          "screen:planetScreen"}},
        {"the repairs", "hailArtemis1_1",
         [] {
             askedClarence();
             // A starting value that differs from the expected result: the energy goes from 9 to
             // 5, so repairs that left it untouched would fail the case.
             gameState.shipTotalEnergy = 9;
         },
         {"music:proctor", "dialog:proctorMakeRepairs", "music:background",
          "cutScene:clarenceRepairsShip over dialogScreen", "music:clarence",
          "dialog:clarenceRepairsMade", "music:background", "screen:planetScreen"},
         {"vulpecula", "pollux", "alya", "hydra"},
         [] { return gameState.shipTotalEnergy == 5 && gameState.quests.repairs.complete; }},
        {"the Llaxon destroyer, won", "hailArtemis1_1",
         [] {
             repaired();
             gameState.llaxonDestroyerAttacked = true;
             gameState.crew.jarvis = true;  // the destroyer comes first
         },
         {"music:llaxon", "dialog:llaxonDestroyer", LLAXON_DESTROYER, "music:proctor",
          "dialog:proctorAfterLlaxonAttack", "music:background", "screen:planetScreen"},
         {}, [] { return bool(gameState.llaxonDestroyerKilled); }, {}, true,
         [] { return !gameState.llaxonDestroyerKilled; }},
        {"the Llaxon destroyer, lost and quit", "hailArtemis1_1",
         [] {
             // The path used here ends on "lastWarn" instead of "die" and still leads to the
             // battle, so both ways through the dialog are covered by the two destroyer cases.
             repaired();
             gameState.llaxonDestroyerAttacked = true;
         },
         {"music:llaxon", "dialog:llaxonDestroyer", LLAXON_DESTROYER},
         {}, [] { return !gameState.llaxonDestroyerKilled; }, {{"llaxonDestroyer", {{"leave", "leave2", "leave3", "lastWarn"}}}},
         false},
        {"Jarvis aboard, not yet asked", "hailArtemis1_1",
         [] {
             repaired();
             gameState.crew.jarvis = true;
         },
         {"music:proctor", "dialog:proctorSpeakWithJarvis", "music:background",
          "screen:planetScreen"}},
        {"the human destroyer, won", "hailArtemis1_1", backFromAntares,
         {"music:pirate", "dialog:speakWithHumanDestroyer", "music:charlie",
          "dialog:noMatchForHumanDestroyer", "music:background", HUMAN_DESTROYER,
          "music:background", "screen:planetScreen"},
         {}, [] { return bool(gameState.quests.yepp.humanDestroyerKilled); }, {}, true,
         [] { return gameState.shipTotalEnergy == 12 && !gameState.quests.yepp.humanDestroyerKilled; }},
        {"the human destroyer, lost and quit", "hailArtemis1_1", backFromAntares,
         {"music:pirate", "dialog:speakWithHumanDestroyer", "music:charlie",
          "dialog:noMatchForHumanDestroyer", "music:background", HUMAN_DESTROYER},
         {},
         [] { return gameState.shipTotalEnergy == 12 && !gameState.quests.yepp.humanDestroyerKilled; },
         {}, false},
        {"the end of the act", "hailArtemis1_1",
         [] {
             // Differs from the human destroyer cases by one flag, the kill. That alone moves the
             // hail on to the closing run of four dialogs with three cut scenes between them,
             // which ends on the credits instead of the planet screen.
             backFromAntares();
             gameState.quests.yepp.humanDestroyerKilled = true;
         },
         {"music:charlie", "dialog:noOneLeftAtArtemis", "music:background",
          "cutScene:scanArtemis over dialogScreen", "music:charlie", "dialog:noOneLeftAtArtemis2",
          "music:background", "cutScene:artemisDeserted over dialogScreen", "music:oleg",
          "dialog:noOneLeftAtArtemis3", "music:background", "cutScene:shipTrail over dialogScreen",
          "music:charlie", "dialog:noOneLeftAtArtemis4", "music:background",
          "screen:creditsScreen"}},
        {"news after the repairs", "hailArtemis1_1", repaired, proctorsNews},
        {"news once Jarvis has given the coordinates", "hailArtemis1_1",
         [] {
             // With the coordinates given, Jarvis being aboard no longer selects the talk about
             // him, and the hail falls through to the ordinary news.
             repaired();
             gameState.crew.jarvis = true;
             gameState.quests.jarvisCoordinates.gaveResortCoordinates = true;
         },
         proctorsNews},
        {"news once the Llaxon destroyer is beaten", "hailArtemis1_1",
         [] {
             repaired();
             gameState.llaxonDestroyerAttacked = true;
             gameState.llaxonDestroyerKilled = true;
         },
         proctorsNews},
    });
}

TEST_F(HomeAndCursaEncounters, CursaIsWorkedThroughAndClarenceJoinsBeforeTheFirstBattle) {
    const Path leaveClarence = {"whoIsGoat", "bye"};
    // Used both after the encounter and at the start of the battle. Together the two uses show
    // that Clarence joins before the fight, and the lost battle shows that he stays aboard
    // whatever its outcome.
    const auto clarenceJoined = [] {
        return gameState.crew.clarence && gameState.metLlaxon && gameState.quests.repairs.cursaIHailed;
    };
    check({
        {"the scan", "scanCursaI", {},
         {"music:charlie", "dialog:scanCursaI", "music:background", "screen:planetScreen"}, {},
         [] { return gameState.quests.repairs.cursaIScanned && !gameState.quests.repairs.cursaIProbeLaunched; }},
        {"the probe", "launchCursaI", [] { gameState.quests.repairs.cursaIScanned = true; },
         {"music:charlie", "dialog:launchCursaI", "music:background", "screen:planetScreen"}, {},
         [] { return bool(gameState.quests.repairs.cursaIProbeLaunched); }},
        {"the hail, left with bye", "hailCursaI", {},
         {"music:clarence", "dialog:hailCursaI", "music:background", "screen:planetScreen"}, {},
         [] {
             // Leaving with bye still records the hail, but Clarence does not join and the Llaxon
             // do not appear, so these two changes belong to the other path through the dialog.
             return gameState.quests.repairs.cursaIHailed && !gameState.crew.clarence &&
                    !gameState.metLlaxon;
         },
         {{"hailCursaI", {leaveClarence}}}},
        {"the hail, Clarence joins, no tutorial", "hailCursaI",
         [] { model::encounter::showCursaCombatTutorial = true; },  // from an earlier answer
         {"music:clarence", "dialog:hailCursaI", "music:llaxon", "dialog:cursaILlaxonAttack",
          "music:charlie", "dialog:tutorialCursaI", FOUR_LLAXON_FIGHTERS, "music:background",
          "screen:planetScreen"},
         {}, clarenceJoined, {}, true, clarenceJoined},
        {"the hail, Clarence joins, with the tutorial", "hailCursaI", {},
         {"music:clarence", "dialog:hailCursaI", "music:llaxon", "dialog:cursaILlaxonAttack",
          "music:charlie", "dialog:tutorialCursaI", "cutScene:combatTutorial over dialogScreen",
          FOUR_LLAXON_FIGHTERS, "music:background", "screen:planetScreen"},
         {}, [] { return model::encounter::showCursaCombatTutorial; },
         {{"tutorialCursaI", {{"yes"}}}, {"cursaILlaxonAttack", {{"bye"}}}}},
        {"the first battle lost and quit", "hailCursaI", {},
         {"music:clarence", "dialog:hailCursaI", "music:llaxon", "dialog:cursaILlaxonAttack",
          "music:charlie", "dialog:tutorialCursaI", FOUR_LLAXON_FIGHTERS},
         {}, clarenceJoined, {}, false},
        {"Cursa II without Clarence: talk only", "hailCursaII", {},
         {"music:llaxon", "dialog:llaxonLeader", "music:background", "screen:planetScreen"}, {},
         [] {
             // The dialog is cleared when the talk ends peacefully or the battle is won. The lost
             // case below expects "llaxonLeader" to be still set, so the clearing has to come
             // after the battle.
             return gameState.metLlaxon && gameState.quests.repairs.spokeWithLlaxon &&
                    !gameState.dialog.has_value();
         }},
        {"Cursa II with Clarence aboard: a battle", "hailCursaII", clarenceAboard,
         {"music:llaxon", "dialog:llaxonLeader", FOUR_LLAXON_FIGHTERS, "music:background",
          "screen:planetScreen"},
         {}, [] { return !gameState.dialog.has_value(); }, {{"llaxonLeader", {{"byeClarence"}}}}, true,
         [] { return gameState.metLlaxon && gameState.quests.repairs.spokeWithLlaxon; }},
        {"Cursa II lost and quit", "hailCursaII", clarenceAboard,
         {"music:llaxon", "dialog:llaxonLeader", FOUR_LLAXON_FIGHTERS}, {},
         [] { return gameState.dialog == "llaxonLeader"; }, {{"llaxonLeader", {{"byeClarence"}}}},
         false},
    });
}

TEST_F(HomeAndCursaEncounters, EachTalkPlaysItsMusicAndDialogAndReturnsToTheCrewDetails) {
    // Builds the four events that a plain talk consists of, so that the table shows only what
    // differs: the track and the dialog.
    const auto talk = [](const char* track, const char* dialog) {
        return Names{std::string("music:") + track, std::string("dialog:") + dialog,
                     "music:background", "screen:crewDetailsScreen"};
    };
    // Clarence and Jarvis have two dialogs each, selected by whether they have already been asked.
    // The first one may be left without asking, and then the flag must stay unset; Jarvis reveals
    // syrma only on the path that asks.
    check({
        {"Oleg", "speakWithOleg", {}, talk("oleg", "olegDefault")},
        {"Charlie", "speakWithCharlie", {}, talk("charlie", "charlieDefault")},
        {"Clarence, left without asking", "speakWithClarence", {},
         talk("clarence", "clarenceBeforeRepairs"), {},
         [] { return !gameState.quests.repairs.gotLocations; },
         {{"clarenceBeforeRepairs", {{"howIsGoat", "howIsGoat2", "bye"}}}}},
        {"Clarence, asked for the repairs", "speakWithClarence", {},
         talk("clarence", "clarenceBeforeRepairs"), {},
         [] { return bool(gameState.quests.repairs.gotLocations); }},
        {"Clarence after the repairs were asked for", "speakWithClarence", askedClarence,
         talk("clarence", "clarenceDefault")},
        {"Jarvis, left without asking", "speakWithJarvis", {},
         talk("jarvis", "jarvisResortCoordinates"), {},
         [] { return !gameState.quests.jarvisCoordinates.gaveResortCoordinates; },
         {{"jarvisResortCoordinates", {{"howAreYou", "howAreYou2", "bye"}}}}},
        {"Jarvis, asked about human colonies", "speakWithJarvis", {},
         talk("jarvis", "jarvisResortCoordinates"), {"syrma"},
         [] { return bool(gameState.quests.jarvisCoordinates.gaveResortCoordinates); }},
        {"Jarvis after the coordinates", "speakWithJarvis",
         [] { gameState.quests.jarvisCoordinates.gaveResortCoordinates = true; },
         talk("jarvis", "jarvisDefault")},
        {"Frank", "speakWithFrank", {}, talk("frank", "frankDefault")},
        {"Yepp", "speakWithYepp", {}, talk("yepp", "yeppDefault")},
    });
}

TEST_F(HomeAndCursaEncounters, ATutorialFromATalkPlaysOverTheDialogAndTheTalkStartsOver) {
    // Two plans are queued for each dialog, one for each display. For Oleg the first takes
    // "tutorial", the cut scene plays, and the dialog opened again takes "bye". His music is
    // expected once, so starting the talk over must not start the track again.
    check({
        {"navigation", "speakWithOleg", {},
         {"music:oleg", "dialog:olegDefault", "cutScene:howToNavigate over dialogScreen",
          "dialog:olegDefault", "music:background", "screen:crewDetailsScreen"},
         {}, {}, {{"olegDefault", {{"tutorial"}, {"bye"}}}}},
        {"combat", "speakWithCharlie", {},
         {"music:charlie", "dialog:charlieDefault", "cutScene:combatTutorial over dialogScreen",
          "dialog:charlieDefault", "music:background", "screen:crewDetailsScreen"},
         {}, {}, {{"charlieDefault", {{"tutorial"}, {"ants", "bye"}}}}},
    });
}

}  // namespace
