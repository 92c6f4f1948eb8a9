// The whole act played headless through the real screens, from the start screen's "new" to the
// credits: each step of the quest chain is started the way a player starts it (a planet's action
// button, a crew member's Talk, a trip's check on the star map), its dialogs are answered and its
// captions tapped through, every battle is fought by the test pilot against the real enemies (a
// lost battle is tried again once and then skipped, as a player would), and the step is checked
// for what it hands over to the next one. Moves between systems put the ship in place directly; the trip home
// from Antares flies on the star map itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/ships.h"
#include "engine/Random.h"
#include "gameStartHarness.h"
#include "gameState.h"
#include "model/encounter/steps.h"
#include "model/starMapLocations.h"
#include "model/travelEncounterList.h"
#include "support/BattlePilot.h"

namespace {

using namespace gamestart;
using Names = std::vector<std::string>;
using Fleet = std::vector<std::string_view>;  // ship type ids

// How a step begins.
enum class Start {
    newGame,     // the start screen's "new"
    planet,      // the action button `trigger` of `planet` in `system`
    crewTalk,    // crew member `trigger` on the crew list, then Talk on the details screen
    travelCheck  // a trip's travel-encounter check, on the way from `system` to `trigger`
};

struct Step {
    const char* what;  // the walkthrough's line
    Start start;
    const char* system;
    const char* planet;
    const char* trigger;  // action button (its encounter id), crew id or destination
    const char* label;    // the action button's label
    Names choices;        // the options to take, in order, whenever listed; else the first listed
    Fleet fleets;         // every ship fought in the step, in order
    const char* endsOn;   // the screen the step ends on
    std::function<void()> handOver;  // the checks of what the step hands over
};

bool visible(const std::string& id) {
    const auto& list = gameState.visibleStarMapLocations;
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Screen changes and texture releases: the only lines the chain logs when no id is unknown and
// no option, frame or screen is missing.
bool isRoutine(const std::string& line) {
    const bool screenChange = line.rfind("screen ", 0) == 0 && line.find("not built") == std::string::npos;
    return screenChange || line == "*********** unloadAll";
}

Names visibleSystems() {
    const auto& list = gameState.visibleStarMapLocations;
    return list ? Names(list->begin(), list->end()) : Names{};
}

// The combat screens a battle passed through, in order.
bool isCombatScreen(const std::string& name) {
    return name == "prepareBattleScreen" || name == "battleScreen" || name == "victoryScreen" ||
           name == "defeatScreen";
}

class ActQuestChain : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<harness::Game>(smallWindow(false));
        // The game seeds its dice from the clock; the act's battles play the same every run.
        engine::random().seed(1);
        ASSERT_TRUE(game_->stepUntilScreen("startScreen", 300));
        game_->step();
    }
    void TearDown() override { game_.reset(); }

    void show(std::string_view screen) {
        frontController::dispatch(screen);
        game_->step(2);
    }

    // The names of the current screen's buttons in `list`, in order.
    Names buttons(std::string_view list) const {
        Names names;
        if (Screen* screen = game_->currentScreen())
            if (auto* found = screen->buttonList(list))
                for (const auto& button : found->buttons) names.push_back(button.name);
        return names;
    }

    int screenChanges(std::string_view screen) const {
        const std::string line = "screen " + std::string(screen);
        const Names& lines = game_->log().lines();
        return int(std::count(lines.begin(), lines.end(), line));
    }

    // Begins the step; false (with a failure) when its trigger is not there.
    bool begin(const Step& step) {
        harness::Game& game = *game_;
        switch (step.start) {
            case Start::newGame:
                return game.tap("new");
            case Start::planet: {
                EXPECT_TRUE(visible(step.system)) << step.system << " is not on the star map";
                gameState.currentLocation = step.system;
                gameState.currentPlanet = step.planet;
                show(frontController::PLANET_SCREEN);
                const Names actions = buttons("screenButtonList");
                if (std::find(actions.begin(), actions.end(), step.trigger) == actions.end()) {
                    ADD_FAILURE() << step.planet << " offers no " << step.trigger << "; it offers "
                                  << testing::PrintToString(actions);
                    return false;
                }
                const Names texts = textsOf(*game.currentScreen()->layers.at("screenLayer"));
                EXPECT_NE(std::find(texts.begin(), texts.end(), step.label), texts.end())
                    << step.trigger << " is not labelled " << step.label;
                return game.tap(step.trigger);
            }
            case Start::crewTalk:
                // Aboard means listed on the crew screen, whose portrait leads to the Talk.
                show(frontController::CREW_LIST_SCREEN);
                if (!game.tap(step.trigger)) {
                    ADD_FAILURE() << step.trigger << " is not on the crew list";
                    return false;
                }
                if (!game.stepUntilScreen("crewDetailsScreen", 60)) return false;
                game.step();
                return game.tap("talk");
            case Start::travelCheck: {
                EXPECT_TRUE(visible(step.trigger)) << step.trigger << " is not on the star map";
                gameState.currentLocation = step.system;
                gameState.destination = step.trigger;
                show(frontController::STAR_MAP_SCREEN);
                const auto star = model::starMapLocations::byId(step.system);
                gameState.travelingX = star ? star->starMapLocX : 0;
                gameState.travelingY = star ? star->starMapLocY : 0;
                const bool fired = model::encounter::getTravelEncounter();
                EXPECT_TRUE(fired) << "the trip goes on undisturbed";
                return fired;
            }
        }
        return false;
    }

    // From the pre-battle screen to the battle's end, as a player: refit within the ship's
    // energy, fight, and after a defeat try again once, then skip. Records the fleet and checks
    // the combat screens passed through.
    void fightBattle() {
        harness::Game& game = *game_;
        for (const auto& type : battle::currentBattle->initialEnemiesArray) fought_.push_back(type);
        // From the pre-battle screen's own dispatch on.
        const Names& lines = game.log().lines();
        const auto shown = std::find(lines.rbegin(), lines.rend(), "screen prepareBattleScreen");
        const std::size_t from = std::size_t(lines.rend() - shown) - 1;
        Names expected;
        for (int defeats = 0;;) {
            pilot::BattlePilot pilot(game);
            const pilot::Outcome outcome =
                pilot.attempt(pilot::refitFor(gameState.shipTotalEnergy.value_or(4),
                                              pilot::hasTurrets(pilot::currentFleet())));
            ASSERT_TRUE(outcome.ended) << "the fight never ended";
            expected.insert(expected.end(), {"prepareBattleScreen", "battleScreen"});
            expected.push_back(outcome.won ? "victoryScreen" : "defeatScreen");
            if (outcome.won) break;
            const char* choice = ++defeats == 1 ? "yes" : "skip";
            ASSERT_TRUE(game.stepUntil([&] { return game.findButton(choice).has_value(); }, 600))
                << "the defeat screen offers no " << choice;
            game.step();
            ASSERT_TRUE(game.tap(choice));
            if (defeats == 2) break;
        }
        // The pre-battle screen shows again after the loadout: once per attempt counts.
        Names passed;
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string screen = lines[i].substr(std::min(lines[i].size(), std::size_t(7)));
            if (lines[i].rfind("screen ", 0) == 0 && isCombatScreen(screen) &&
                (passed.empty() || passed.back() != screen))
                passed.push_back(screen);
        }
        EXPECT_EQ(passed, expected);
        battles_.push_back(expected.back() == "victoryScreen" ? "won" : "skipped");
    }

    // Plays the step to its end: answers each dialog with the next of `choices` when it is
    // listed, otherwise with the first listed option, and taps through every caption.
    void play(const Step& step) {
        harness::Game& game = *game_;
        std::size_t next = 0;
        const int endsBefore = screenChanges(step.endsOn);
        Names dialogs;
        const bool ended = game.stepUntil(
            [&] {
                if (next == step.choices.size() && screenChanges(step.endsOn) > endsBefore &&
                    game.currentScreenName() == step.endsOn && engine::taskCount() == 0)
                    return true;
                if (game.currentScreenName() == "prepareBattleScreen") {
                    fightBattle();
                    return false;
                }
                if (cutSceneWaiting(game)) {
                    game.pressAt(game.app().width() / 2.0, game.app().height() / 2.0);
                    game.releaseAt(game.app().width() / 2.0, game.app().height() / 2.0);
                    return false;
                }
                const Names listed = buttons("optionsButtonList");
                if (game.currentScreenName() != "dialogScreen" || listed.empty()) return false;
                if (dialogs.empty() || dialogs.back() != heldDialog()) dialogs.push_back(heldDialog());
                std::string option = listed.front();
                if (next < step.choices.size() &&
                    std::find(listed.begin(), listed.end(), step.choices[next]) != listed.end())
                    option = step.choices[next++];
                const auto target = game.findButton(option, "optionsButtonList");
                if (!target) return false;
                game.pressAt(target->window.x, target->window.y);
                game.releaseAt(target->window.x, target->window.y);
                return false;
            },
            20000);
        EXPECT_TRUE(ended) << "never ended on " << step.endsOn << "; on "
                           << game.currentScreenName() << " after the dialogs "
                           << testing::PrintToString(dialogs) << ", choices taken " << next << " of "
                           << step.choices.size() << ", tasks " << engine::taskCount();
        game.step(2);
    }

    std::unique_ptr<harness::Game> game_;
    std::vector<std::string> fought_;
    Names battles_;  // "won" or "skipped", per battle of the act
};

TEST_F(ActQuestChain, FromTheFirstHailToTheCredits) {
    using S = Start;
    const std::string_view F = ships::LLAXON_FIGHTER;
    const std::vector<Step> walkthrough = {
        {"new game: the introduction leaves the ship at the home colony", S::newGame, "", "", "", "",
         {"helpWithInterfaceNo"}, {}, "starMapScreen",
         [] {
             EXPECT_EQ(gameState.currentLocation, "artemis");
             EXPECT_EQ(visibleSystems(), Names{"artemis"});
         }},
        {"the first hail starts the repairs and reveals Cursa", S::planet, "artemis", "artemis1_1",
         "hailArtemis1_1", "Hail", {}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.quests.theBeginning.complete);
             EXPECT_TRUE(gameState.quests.repairs.started);
             EXPECT_EQ(visibleSystems(), (Names{"artemis", "cursa"}));
         }},
        {"Cursa I: the scan", S::planet, "cursa", "cursaI", "scanCursaI", "Scan", {}, {},
         "planetScreen", [] { EXPECT_TRUE(gameState.quests.repairs.cursaIScanned); }},
        {"Cursa I: the probe", S::planet, "cursa", "cursaI", "launchCursaI", "Launch", {}, {},
         "planetScreen", [] { EXPECT_TRUE(gameState.quests.repairs.cursaIProbeLaunched); }},
        {"Cursa I: the hail recruits Clarence and the first battle follows", S::planet, "cursa",
         "cursaI", "hailCursaI", "Hail",
         {"whoAreYou", "help", "help2", "help3", "help4", "help5", "sendLander", "takeCare",
          "whyDoYouNeedHim", "cantDoThat", "no"},
         {F, F, F, F}, "planetScreen",
         [this] {
             EXPECT_TRUE(gameState.crew.clarence);
             EXPECT_EQ(buttons("screenButtonList"), Names{}) << "Cursa I has nothing more to offer";
         }},
        {"the first trip with Clarence aboard meets the first pirates", S::travelCheck, "cursa",
         "artemis", "artemis", "", {}, {ships::PIRATE_FIGHTER}, "starMapScreen",
         [] {
             EXPECT_TRUE(gameState.encounteredPirates);
             EXPECT_EQ(gameState.destination, "artemis");
         }},
        {"Clarence's talk gives the repair locations", S::crewTalk, "", "", "clarence", "",
         {"repairShip", "repairShip2", "repairShip3", "repairShip4", "speakWithProctor"}, {},
         "crewDetailsScreen", [] { EXPECT_TRUE(gameState.quests.repairs.gotLocations); }},
        {"the next hail at the colony makes the repairs and opens four systems", S::planet,
         "artemis", "artemis1_1", "hailArtemis1_1", "Hail",
         {"clarenceHelp", "clarenceHelp2", "clarenceHelp3", "clarenceHelp4"}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.quests.repairs.complete);
             EXPECT_EQ(gameState.shipTotalEnergy, 5);
             EXPECT_EQ(visibleSystems(),
                       (Names{"artemis", "cursa", "vulpecula", "pollux", "alya", "hydra"}));
         }},
        {"Vulpecula III: Jarvis joins", S::planet, "vulpecula", "vulpeculaIII", "hailVulpeculaIII",
         "Hail",
         {"bye", "talkToAmbassador", "talkToAmbassador2", "talkToAmbassador3", "bye"},
         {ships::TAKATAKA_FIGHTER, ships::TAKATAKA_FIGHTER}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.crew.jarvis);
             EXPECT_TRUE(gameState.metTakataka);
         }},
        {"the next trip is turned back home by the Llaxon destroyer's distress call",
         S::travelCheck, "vulpecula", "pollux", "pollux", "", {}, {}, "starMapScreen",
         [] {
             EXPECT_TRUE(gameState.llaxonDestroyerAttacked);
             EXPECT_EQ(gameState.destination, "artemis");
         }},
        {"the hail at the colony fights the Llaxon destroyer", S::planet, "artemis", "artemis1_1",
         "hailArtemis1_1", "Hail", {}, {ships::LLAXON_DESTROYER}, "planetScreen",
         [] { EXPECT_TRUE(gameState.llaxonDestroyerKilled); }},
        {"Jarvis's talk reveals Syrma", S::crewTalk, "", "", "jarvis", "", {"help", "help2"}, {},
         "crewDetailsScreen",
         [] {
             EXPECT_TRUE(gameState.quests.jarvisCoordinates.gaveResortCoordinates);
             EXPECT_TRUE(visible("syrma"));
         }},
        {"Syrma III: asking Jarvis reveals Castor", S::planet, "syrma", "syrmaIII", "hailSyrmaIII",
         "Hail", {"aboutSyrma", "aboutSyrma2", "askJarvis", "askJarvis2", "askJarvis3", "askJarvis4"},
         {}, "planetScreen", [] { EXPECT_TRUE(visible("castor")); }},
        {"Castor I: the first hail meets the Malvar", S::planet, "castor", "castorI", "hailCastorI",
         "Hail", {"findHelp"}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.metMalvar);
             EXPECT_FALSE(visible("lepus"));
         }},
        {"the next trip meets the pirate destroyer", S::travelCheck, "castor", "pollux", "pollux",
         "", {}, {ships::PIRATE_DESTROYER}, "starMapScreen",
         [] { EXPECT_TRUE(gameState.pirateDestroyerKilled); }},
        {"Pollux IV: the Ungiri tell of their planet mover", S::planet, "pollux", "polluxIV",
         "hailPolluxIV", "Hail", {"askAboutMalvar", "askAboutMalvar2", "bye"}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.quests.malvarPlanet.learnedAboutUngiriPlanetMover);
             EXPECT_FALSE(gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet);
         }},
        {"Castor I: the planet mover leads the Malvar to Lepus", S::planet, "castor", "castorI",
         "hailCastorI", "Hail", {"ungiriPlanetMover", "findHelp"}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.quests.malvarPlanet.learnedAboutLepus);
             EXPECT_TRUE(visible("lepus"));
         }},
        {"Lepus: the scan wakes Lepus, who agrees to help", S::planet, "lepus", "lepusI",
         "scanLepusI", "Scan", {"ungiri", "bye"}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.metLepus);
             EXPECT_TRUE(gameState.quests.malvarPlanet.lepusAgreedToHelp);
         }},
        {"Pollux IV: the Ungiri agree to move the planet", S::planet, "pollux", "polluxIV",
         "hailPolluxIV", "Hail", {"lepus", "bye"}, {}, "planetScreen",
         [] { EXPECT_TRUE(gameState.quests.malvarPlanet.ungiriAgreedToMovePlanet); }},
        {"Castor I: the planet is moved and Heron revealed", S::planet, "castor", "castorI",
         "hailCastorI", "Hail", {}, {}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.quests.malvarPlanet.movedPlanet);
             EXPECT_TRUE(visible("heron"));
         }},
        {"the Grove: Frank and Yepp join and Antares is revealed", S::planet, "heron", "theGrove",
         "hailTheGrove", "Hail", {}, {}, "planetScreen",
         [this] {
             EXPECT_TRUE(gameState.crew.frank);
             EXPECT_TRUE(gameState.crew.yepp);
             EXPECT_TRUE(visible("antares"));
             EXPECT_EQ(buttons("screenButtonList"), Names{}) << "the Grove waits for the ants";
         }},
        {"the next trip: the ants' attack sends the ship back to the Grove", S::travelCheck,
         "heron", "antares", "antares", "", {}, {}, "starMapScreen",
         [] {
             EXPECT_TRUE(gameState.quests.yepp.foundOutAntsAttackingTheGrove);
             EXPECT_EQ(gameState.destination, "heron");
         }},
        {"the hive battle saves the Grove", S::planet, "heron", "hive", "hailTheGroveHive", "Hail",
         {}, {ships::ANT_HIVE}, "solarSystemScreen",
         [this] {
             EXPECT_TRUE(gameState.quests.yepp.savedTheGrove);
             EXPECT_FALSE(game_->findButton("hive")) << "the hive's planet went with the hive";
         }},
        {"the landing at the Grove repairs the ship", S::planet, "heron", "theGrove",
         "landAtTheGrove", "Land", {}, {}, "solarSystemScreen",
         [] {
             EXPECT_TRUE(gameState.quests.yepp.shipHasBeenRepaired);
             EXPECT_TRUE(gameState.francisDead);
         }},
        {"Antares III: the first hail warns", S::planet, "antares", "antaresIII", "hailAntaresIII",
         "Hail", {}, {}, "planetScreen", [] { EXPECT_TRUE(gameState.hailedAntaresIII); }},
        {"Antares III: the second hail sends the ship home on a trip of its own", S::planet,
         "antares", "antaresIII", "hailAntaresIII", "Hail", {}, {}, "solarSystemScreen",
         [] {
             EXPECT_TRUE(gameState.quests.yepp.backToArtemis);
             EXPECT_TRUE(gameState.quests.yepp.backAtArtemis);
             EXPECT_EQ(gameState.currentLocation, "artemis");
             EXPECT_FALSE(gameState.traveling);
         }},
        {"the hail at the colony fights the human destroyer", S::planet, "artemis", "artemis1_1",
         "hailArtemis1_1", "Hail", {}, {ships::HUMAN_DESTROYER}, "planetScreen",
         [] {
             EXPECT_TRUE(gameState.quests.yepp.humanDestroyerKilled);
             EXPECT_EQ(gameState.shipTotalEnergy, 12);
         }},
        {"the next hail plays the end of the act", S::planet, "artemis", "artemis1_1",
         "hailArtemis1_1", "Hail", {}, {}, "creditsScreen", [] {}},
    };

    for (const Step& step : walkthrough) {
        SCOPED_TRACE(step.what);
        fought_.clear();
        const std::size_t logged = game_->log().lines().size();
        ASSERT_TRUE(begin(step)) << "the step could not begin";
        play(step);
        const Names& lines = game_->log().lines();
        for (std::size_t i = logged; i < lines.size(); ++i) EXPECT_TRUE(isRoutine(lines[i])) << lines[i];
        EXPECT_EQ(fought_, Names(step.fleets.begin(), step.fleets.end()));
        step.handOver();
        if (HasFatalFailure() || HasNonfatalFailure()) {
            ADD_FAILURE() << "the chain breaks at: " << step.what;
            return;
        }
        if (step.start == Start::travelCheck) {
            // The trip's arrival, without the flight.
            gameState.currentLocation = gameState.destination;
            gameState.destination.reset();
            gameState.travelingX.reset();
            gameState.travelingY.reset();
        }
    }
    EXPECT_EQ(game_->currentScreenName(), "creditsScreen");
    std::cout << "battles of the act: " << testing::PrintToString(battles_) << "\n";
}

}  // namespace
