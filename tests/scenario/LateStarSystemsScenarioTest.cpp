// The late star systems played headless through the real screens, by pressing: the hail of
// Antares III that flies the ship home by itself, and the landing on Hydra I.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dialogScreen/dialogScreen.h"
#include "engine/Audio.h"
#include "explorationHarness.h"
#include "battle/ships.h"
#include "model/dialog.h"
#include "model/encounter/steps.h"
#include "model/encounter/travelEncounters/travelEncounters.h"

namespace exploration {
namespace {

// The fixture each of these tests drives: a test boots the late game, changes the few flags it
// cares about, presses one button on a planet screen and leaves the rest to playUntil. The dialogs
// met on the way collect in dialogsAnswered_, so a test can check the exact talks held and not
// just the outcome.
class LateStarSystemsScenario : public ExplorationTest {
protected:
    // The hive test swaps in a battle run of its own through a free function, so the swap is not
    // tied to this fixture. It is taken back here, or it would carry over into later tests.
    void TearDown() override {
        model::encounter::setBattleRunForTests({});
        ExplorationTest::TearDown();
    }

    // A game late in the act: every story step before Antares is done, so that only the
    // entries that belong to the end of the act can fire on a trip.
    void bootLateInTheAct() {
        // Tests make their own changes after this call, since it would overwrite them: the hive
        // test, for one, sets francisDead back to false.
        boot();
        model::encounter::travelEncounters::load();  // the game's own travel encounters
        setSystems({"artemis", "cursa", "vulpecula", "syrma", "castor", "lepus", "heron",
                    "antares", "alya", "hydra", "pollux"},
                   "antares");
        for (Flag* member : {&gameState.crew.oleg, &gameState.crew.charlie, &gameState.crew.clarence,
                             &gameState.crew.jarvis, &gameState.crew.frank, &gameState.crew.yepp})
            *member = true;
        // The Hydra landing counts from this 5: it expects 6 once the planet is mined.
        gameState.shipTotalEnergy = 5;
        gameState.encounteredPirates = true;
        gameState.llaxonDestroyerAttacked = true;
        gameState.llaxonDestroyerKilled = true;
        gameState.metMalvar = true;
        gameState.pirateDestroyerKilled = true;
        gameState.francisDead = true;
        auto& yepp = gameState.quests.yepp;
        yepp.foundOutAntsAttackingTheGrove = true;
        yepp.savedTheGrove = true;
        yepp.shipHasBeenRepaired = true;
    }

    // Answers dialogs with their first listed option and taps through captions, frame by frame,
    // until `done` holds. False when it still does not after `frames` frames.
    bool playUntil(const std::function<bool()>& done, int frames) {
        // Each pass uses up one of `frames`, whether it presses or steps, so a dialog that keeps
        // offering options cannot hold the loop for ever.
        for (int frame = 0; frame < frames; ++frame) {
            // Asked before any press, so nothing further is answered once the condition holds.
            if (done()) return true;
            const std::string& screen = game().currentScreenName();
            // With no option to press yet, the answer is false and the pass falls through to a
            // plain step, which gives the dialog time to bring up its buttons.
            if (screen == "dialogScreen" && answerFirstOption()) continue;
            if (screen == "cutSceneScreen") {
                const double x = game().app().width() / 2.0, y = game().app().height() / 2.0;
                game().pressAt(x, y);
                game().releaseAt(x, y);
                continue;
            }
            game().step();
        }
        // Asked once more, because the last pass may have met the condition after its own check.
        return done();
    }

    // Presses one option and tells whether it did. False means there is no dialog, it has no
    // options, or the first option's button is not on the screen yet.
    bool answerFirstOption() {
        DialogScreen* screen = dialogScreen::entry();
        if (!screen || !screen->dialog) return false;
        const auto options = screen->dialog->getOptions();
        if (options.length() == 0) return false;
        // The list counts from 1, so the check for an empty list above is enough to make at(1)
        // valid.
        const auto target = game().findButton(options.at(1)->name, "optionsButtonList");
        if (!target) return false;
        // Noted before the press, which may end this dialog or bring up another. Being a set, it
        // holds a dialog once however many of its options were answered.
        dialogsAnswered_.insert(screen->dialog->functionName);
        game().pressAt(target->window.x, target->window.y);
        game().releaseAt(target->window.x, target->window.y);
        return true;
    }

    std::set<std::string> dialogsAnswered_;
};

TEST_F(LateStarSystemsScenario, TheMagistrateSendsTheShipHomeOnATripOfItsOwn) {
    bootLateInTheAct();
    gameState.hailedAntaresIII = true;
    gameState.currentPlanet = "antaresIII";
    game().show(frontController::PLANET_SCREEN);
    ASSERT_TRUE(game().tap("hailAntaresIII"));

    ASSERT_TRUE(playUntil([] { return bool(gameState.traveling); }, 6000))
        << "the trip never started; on " << game().currentScreenName();
    EXPECT_EQ(game().currentScreenName(), "starMapScreen");
    EXPECT_TRUE(gameState.quests.yepp.backToArtemis);
    EXPECT_FALSE(gameState.quests.yepp.backAtArtemis) << "not before the ship is home";
    EXPECT_EQ(dialogsAnswered_, (std::set<std::string>{"meetMagistrate",
                                                        "magistrateAfterAskingForHelp",
                                                        "magistrateLeaving"}));

    // Nothing is pressed during the flight: the ship has to arrive by stepping alone.
    ASSERT_TRUE(game().stepUntil([] { return !gameState.traveling; }, 3000));
    game().step(2);
    EXPECT_TRUE(gameState.quests.yepp.backAtArtemis);
    EXPECT_EQ(gameState.currentLocation, "artemis");
    EXPECT_FALSE(gameState.destination);
    EXPECT_FALSE(gameState.travelingX);
    EXPECT_EQ(game().currentScreenName(), "solarSystemScreen");
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::playMusic, "encounter"), 0)
        << "no travel encounter on the way home";
    const auto screenChanges = [this] {
        int changes = 0;
        // The log writes a line beginning with "screen " for a screen shown; rfind from position 0
        // tests for that beginning, and each match adds 1.
        for (const std::string& line : game().log().lines()) changes += line.rfind("screen ", 0) == 0;
        return changes;
    };
    // Counted after the arrival has settled, so a screen shown late, within the next 120 frames,
    // would raise the number and fail the check.
    const int changesOnArrival = screenChanges();
    game().step(120);
    EXPECT_EQ(screenChanges(), changesOnArrival) << "the encounter ends without a dispatch";
}

TEST_F(LateStarSystemsScenario, LandingOnHydraMinesOnceAndLeavesThePlanetWithoutAnAction) {
    bootLateInTheAct();
    gameState.currentLocation = "hydra";
    gameState.scannedHydraI = true;
    gameState.currentPlanet = "hydraI";
    game().show(frontController::PLANET_SCREEN);
    ASSERT_TRUE(game().tap("landHydraI"));

    // Stops as soon as the landing is recorded. The way back to the planet screen is then only
    // stepped, so a further dialog waiting for an answer would fail the test.
    ASSERT_TRUE(playUntil([] { return bool(gameState.landedHydraI); }, 3000));
    ASSERT_TRUE(game().stepUntilScreen("planetScreen", 600));
    game().step();
    EXPECT_EQ(dialogsAnswered_, std::set<std::string>{"minedHydraI"});
    EXPECT_DOUBLE_EQ(*gameState.shipTotalArmor, 900);
    EXPECT_EQ(gameState.shipTotalEnergy, 6);
    EXPECT_FALSE(game().findButton("landHydraI")) << "Hydra I has nothing more to offer";
}

TEST_F(LateStarSystemsScenario, TheHiveFightEndsInHeronWithTheHiveGone) {
    bootLateInTheAct();
    gameState.currentLocation = "heron";
    // Takes back what the late boot had set as done, so that the hive is still there to be hailed
    // and fought.
    gameState.francisDead = false;
    gameState.quests.yepp.savedTheGrove = false;
    gameState.quests.yepp.shipHasBeenRepaired = false;
    gameState.currentPlanet = "hive";
    // Static so that the lambda below can reach it without a capture. A coroutine lambda's
    // captures live in the lambda object and not in the coroutine, so they could be gone by the
    // time it resumes. Cleared because a static keeps its content when the test is repeated in one
    // process.
    static std::vector<std::vector<std::string_view>> battles;
    battles.clear();
    model::encounter::setBattleRunForTests(
        [](std::vector<std::string_view> fleet) -> engine::Task<bool> {
            // Records the fleet and reports the fight as won at once, so no battle is played.
            battles.push_back(std::move(fleet));
            co_return true;
        });
    game().show(frontController::PLANET_SCREEN);
    ASSERT_TRUE(game().tap("hailTheGroveHive"));

    ASSERT_TRUE(playUntil([this] { return game().currentScreenName() == "solarSystemScreen"; },
                          6000));
    game().step();
    // One battle against one ship: a second fight or an escort would show up here.
    EXPECT_EQ(battles, (std::vector<std::vector<std::string_view>>{{ships::ANT_HIVE}}));
    EXPECT_TRUE(gameState.quests.yepp.savedTheGrove);
    EXPECT_EQ(dialogsAnswered_, (std::set<std::string>{"hailTheGroveHive", "theGroveHive",
                                                        "damagedShipDuringHiveFight"}));
    EXPECT_FALSE(game().findButton("hive")) << "the hive's planet went with the hive";
    EXPECT_TRUE(game().findButton("theGrove"));
}

}  // namespace
}  // namespace exploration
