// Character creation on screen: the two check-box groups, when Begin shows, the choices written
// to gameState, Back, and Begin's new game and introduction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "createCharacterScreen/createCharacterScreen.h"
#include "engine/Drawable.h"
#include "engine/Tasks.h"
#include "frontController.h"
#include "gameStartHarness.h"
#include "gameState.h"
#include "model/registries.h"
#include "screens.h"
#include "support/GameHarness.h"

namespace {

// Lives outside the fixture because the lambda that raises it captures nothing; it therefore keeps
// its value from one test to the next until SetUp clears it.
int introductionsStarted = 0;

// A stand-in introduction that only counts its starts.
void registerCountingIntroduction() {
    // replace swaps the entry stored under this id, so Begin runs the counter instead of the real
    // introduction. The counter dispatches no screen, which lets the tests look at the creation
    // screen after Begin.
    model::encounter::triggeredEncounters.replace("introduction", [] { ++introductionsStarted; });
}

using Boxes = CreateCharacterScreen;  // the two groups of check boxes

class CreateCharacterScenario : public ::testing::Test {
protected:
    void SetUp() override {
        introductionsStarted = 0;
        // The game's own start shows the start screen first; character creation opens from there.
        ASSERT_TRUE(game.stepUntil([&] { return game.log().contains("screen startScreen"); }, 60));
        gameState = GameState{};  // newGameState keeps the choices of an earlier test
    }

    // Opens the screen by a dispatch and one frame, then hands out the registered screen object
    // itself, so a second call gives the same object with a new display. The name check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    CreateCharacterScreen& show() {
        frontController::dispatch(frontController::CREATE_CHARACTER_SCREEN);
        game.step();
        EXPECT_EQ(game.currentScreenName(), frontController::CREATE_CHARACTER_SCREEN);
        return *screens::findAs<CreateCharacterScreen>(frontController::CREATE_CHARACTER_SCREEN);
    }

    // The boxes of the group that are checked.
    template <std::size_t N>
    std::vector<std::string> checked(const CreateCharacterScreen& screen,
                                     const std::array<std::string_view, N>& group) const {
        // The names come out in the order of the group, not of the taps. Comparing the result with
        // a one-element vector therefore also proves that no second box is checked.
        std::vector<std::string> names;
        for (const std::string_view box : group) {
            if (screen.isChecked(box)) names.emplace_back(box);
        }
        return names;
    }

    bool beginShown(const CreateCharacterScreen& screen) const {
        // Needs both the visible prop and a button that can be found. A picture without a button,
        // or a button without its picture, counts as not shown.
        return screen.props.at("beginButtonProp")->isVisible() && game.findButton("begin");
    }

    // Built with the fixture, so the counting introduction is registered before SetUp steps the
    // first frame. GoogleTest makes a new fixture for each test, and with it a new Game.
    harness::Game game{{.registerMore = registerCountingIntroduction}};
};

// Runs a table of tap sequences through one game. In the last case soldier fills only the
// profession group (false), female completes both (true), and the later changes to male and
// diplomat leave Begin showing (true, true).
TEST_F(CreateCharacterScenario, BeginShowsAtTheReleaseThatCompletesBothGroups) {
    struct Case {
        std::vector<std::string_view> taps;
        // Holds one expected value for each tap; both lists are read with the same index, so they
        // must have equal lengths.
        std::vector<bool> beginAfterEach;
    };
    const std::vector<Case> cases = {
        {{"pilot", "male"}, {false, true}},
        {{"female", "doctor"}, {false, true}},
        {{"diplomat", "engineer", "soldier"}, {false, false, false}},
        {{"male", "female", "male"}, {false, false, false}},
        {{"soldier", "female", "male", "diplomat"}, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        newGameState();
        CreateCharacterScreen& screen = show();
        // Shows that the new display starts without Begin, even though the case before may have
        // ended with it showing.
        EXPECT_FALSE(beginShown(screen));
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tap " << i << " on " << c.taps[i]);
            ASSERT_TRUE(game.tap(c.taps[i]));
            EXPECT_EQ(beginShown(screen), c.beginAfterEach[i]);
            // The screen's own flag must agree with what is on display after each tap.
            EXPECT_EQ(screen.beginVisible, c.beginAfterEach[i]);
        }
    }
}

TEST_F(CreateCharacterScenario, EachGroupHasOneCheckedBoxAndWritesItsChoiceAtOnce) {
    newGameState();
    CreateCharacterScreen& screen = show();
    EXPECT_TRUE(checked(screen, Boxes::GENDERS).empty());
    EXPECT_TRUE(checked(screen, Boxes::PROFESSIONS).empty());

    ASSERT_TRUE(game.tap("female"));
    EXPECT_EQ(checked(screen, Boxes::GENDERS), std::vector<std::string>{"female"});
    EXPECT_EQ(gameState.gender, "female");
    // Still empty after the first tap: a choice is written when its own group is tapped, not once
    // both groups are complete. This relies on the reset in SetUp, since a profession left by an
    // earlier test would fail here.
    EXPECT_FALSE(gameState.profession);

    // Goes through the whole group without reshowing the screen, so each tap must also uncheck the
    // box of the tap before it.
    for (const std::string_view profession : Boxes::PROFESSIONS) {
        ASSERT_TRUE(game.tap(profession));
        EXPECT_EQ(checked(screen, Boxes::PROFESSIONS), std::vector<std::string>{std::string(profession)});
        EXPECT_EQ(gameState.profession, profession);
        EXPECT_EQ(screen.selectedProfession, profession);
    }
    // The profession taps must leave the other group as it was.
    EXPECT_EQ(checked(screen, Boxes::GENDERS), std::vector<std::string>{"female"});

    // A checked box keeps its hit area: pressing it again changes nothing.
    ASSERT_TRUE(game.tap("soldier"));
    EXPECT_EQ(checked(screen, Boxes::PROFESSIONS), std::vector<std::string>{"soldier"});

    // A change after Begin shows keeps Begin and writes the new value.
    ASSERT_TRUE(beginShown(screen));
    ASSERT_TRUE(game.tap("male"));
    EXPECT_EQ(gameState.gender, "male");
    EXPECT_EQ(checked(screen, Boxes::GENDERS), std::vector<std::string>{"male"});
    EXPECT_TRUE(beginShown(screen));
    EXPECT_TRUE(game.playedSound("click"));
}

TEST_F(CreateCharacterScenario, BackKeepsTheChoicesAndANewDisplayStartsUnchecked) {
    newGameState();
    CreateCharacterScreen& screen = show();
    ASSERT_TRUE(game.tap("male"));
    ASSERT_TRUE(game.tap("engineer"));
    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(game.currentScreenName(), frontController::START_SCREEN);
    // The taps already wrote both values, so Back has nothing to save and must not undo them.
    EXPECT_EQ(gameState.gender, "male");
    EXPECT_EQ(gameState.profession, "engineer");

    CreateCharacterScreen& again = show();
    // Same address, so fields of the screen survive from one display to the next unless showing it
    // resets them.
    EXPECT_EQ(&again, &screen);
    EXPECT_TRUE(checked(again, Boxes::GENDERS).empty());
    EXPECT_TRUE(checked(again, Boxes::PROFESSIONS).empty());
    EXPECT_FALSE(beginShown(again));
    // The flag is reset while selectedGender below still reads male. A filled selectedGender is
    // thus no proof that a box was tapped in the present display.
    EXPECT_FALSE(again.genderSelected);
    EXPECT_EQ(again.selectedGender, "male");  // kept between displays
}

TEST_F(CreateCharacterScenario, BeginReleasedOffItDoesNothingAndShowsGreyWhilePressed) {
    newGameState();
    CreateCharacterScreen& screen = show();
    ASSERT_TRUE(game.tap("male"));
    ASSERT_TRUE(game.tap("pilot"));
    ASSERT_TRUE(game.press("begin"));
    // While the press is held, the pressed prop takes the place of the normal one.
    EXPECT_TRUE(screen.props.at("beginButtonPressedProp")->isVisible());
    EXPECT_FALSE(screen.props.at("beginButtonProp")->isVisible());
    // Leaves the button with the press still held. The pressed look must end at this move, before
    // the release.
    game.moveTo(5, 700);
    EXPECT_FALSE(screen.props.at("beginButtonPressedProp")->isVisible());
    game.releaseAt(5, 700);
    // Two more frames give a wrongly started introduction time to show up in the counter.
    game.step(2);
    EXPECT_EQ(introductionsStarted, 0);
    EXPECT_FALSE(screen.beginPressed);
}

TEST_F(CreateCharacterScenario, BeginSeedsTheNewGameStartsTheIntroductionOnceAndIgnoresInput) {
    newGameState();
    gameState.metLlaxon = true;  // something of the game that was running: kept, Begin resets nothing
    show();
    ASSERT_TRUE(game.tap("female"));
    ASSERT_TRUE(game.tap("doctor"));
    ASSERT_TRUE(game.tap("begin"));
    EXPECT_EQ(introductionsStarted, 1);

    EXPECT_EQ(gameState.currentLocation, "artemis");
    ASSERT_TRUE(gameState.visibleStarMapLocations);
    // The list counts from 1, so the single entry is read as [1] below.
    ASSERT_EQ(gameState.visibleStarMapLocations->length(), 1u);
    EXPECT_EQ((*gameState.visibleStarMapLocations)[1], "artemis");
    EXPECT_TRUE(gameState.crew.oleg);
    EXPECT_TRUE(gameState.crew.charlie);
    EXPECT_FALSE(gameState.crew.clarence);
    EXPECT_EQ(gameState.shipTotalEnergy, 4);
    EXPECT_EQ(gameState.shipTotalArmor, 5);
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "nuclearTorpedoes");
    EXPECT_EQ(gameState.pcShipEquippedEngines, "enginesLevel1");
    EXPECT_EQ(gameState.pcShipEquippedComputer, "computerLevel1");
    EXPECT_EQ(gameState.pcShipEquippedShields, "shieldsLevel1");
    EXPECT_TRUE(gameState.pcWeapons.nuclearTorpedoes);
    EXPECT_TRUE(gameState.pcEngines.level1 && gameState.pcComputer.level1 && gameState.pcShields.level1);
    EXPECT_TRUE(gameState.quests.theBeginning.started);
    EXPECT_TRUE(gameState.metLlaxon);
    EXPECT_EQ(gameState.gender, "female");
    EXPECT_EQ(gameState.profession, "doctor");

    // No dispatch of its own, and no second start: every further press is ignored.
    EXPECT_EQ(game.currentScreenName(), frontController::CREATE_CHARACTER_SCREEN);
    // The three taps still find their buttons, so it is the screen that ignores them. Without
    // that, begin would raise the counter to 2, male would overwrite the gender and back would
    // leave the screen.
    ASSERT_TRUE(game.tap("begin"));
    ASSERT_TRUE(game.tap("male"));
    ASSERT_TRUE(game.tap("back"));
    EXPECT_EQ(introductionsStarted, 1);
    EXPECT_EQ(gameState.gender, "female");
    EXPECT_EQ(game.currentScreenName(), frontController::CREATE_CHARACTER_SCREEN);
}

// A plain TEST instead of the fixture, whose Game would replace the introduction with the counter.
// Here the real one runs, so the handover from this screen to the cut scene can be followed.
TEST(CreateCharacterIntroduction, BeginFadesThisScreenThenTheIntroductionPlays) {
    harness::Game game(gamestart::smallWindow(false));
    ASSERT_TRUE(game.stepUntil([&] { return game.log().contains("screen startScreen"); }, 60));
    frontController::dispatch(frontController::CREATE_CHARACTER_SCREEN);
    game.step();
    ASSERT_TRUE(game.tap("male"));
    ASSERT_TRUE(game.tap("soldier"));
    ASSERT_TRUE(game.tap("begin"));
    game.step();
    // The introduction's music is already playing while the creation screen is still current and
    // fading out; the cut scene takes over only afterwards, within 30 frames.
    EXPECT_EQ(gamestart::musicPlayed(game), (std::vector<std::string>{"intro"}));
    EXPECT_EQ(game.currentScreenName(), frontController::CREATE_CHARACTER_SCREEN);
    EXPECT_TRUE(gamestart::isFading(*game.currentScreen()->layers.at("layer")));
    EXPECT_TRUE(game.stepUntilScreen("cutSceneScreen", 30));
    EXPECT_EQ(gameState.shipTotalArmor, 5);
}

}  // namespace
