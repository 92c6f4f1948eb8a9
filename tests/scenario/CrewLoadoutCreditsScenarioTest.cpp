// The crew list, crew details with Talk, the ship loadout and the credits, driven headless.
#include <memory>

#include "atlases.h"
#include "audioUtil.h"
#include "crewDetailsScreen/crewDetailsScreen.h"
#include "creditsScreen/creditsScreen.h"
#include "engine/Audio.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Tasks.h"
#include "engine/Timer.h"
#include "loadoutScreen/loadoutScreen.h"
#include "menuHarness.h"
#include "model/registries.h"

namespace {

using menutest::MenuScenario;

class CrewScreens : public MenuScenario {
protected:
    // Gives -1 for a missing portrait instead of reading through a null pointer, so the test fails
    // at its comparison and goes on.
    int portraitIndex(const std::string& prop) {
        const auto portrait = screen().prop<engine::Prop>(prop);
        return portrait ? portrait->index() : -1;
    }
    // Measures the frame in the atlas, not the prop on screen, so crewGfxQuads must be loaded:
    // call it while a crew screen is showing.
    static void expectPortraitSize(std::string_view frame) {
        const auto rect = crewGfxQuads->rect(frameIndex(crewNames, frame));
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->xMax - rect->xMin, 200);
        EXPECT_EQ(rect->yMax - rect->yMin, 200);
    }
};

TEST_F(CrewScreens, ANewGameShowsOlegAndCharlieInTheTopRowAndOpensTheirDetails) {
    game().show(frontController::CREW_LIST_SCREEN);
    EXPECT_TRUE(shows("bannerLayer", "Crew"));
    const auto* portraits = screen().clickablePropList("clickablePropList");
    ASSERT_TRUE(portraits);
    // Only members who are aboard get an entry, so a new game has two. The list counts from 1.
    ASSERT_EQ(portraits->clickableProps.length(), 2);
    EXPECT_EQ(portraits->clickableProps[1].name, "oleg");
    EXPECT_EQ(portraits->clickableProps[2].name, "charlie");
    EXPECT_EQ(portraitIndex("olegProp"), frameIndex(crewNames, "oleg.png"));
    EXPECT_FALSE(game().findButton("clarence"));
    // Six outlines whether the slots are filled or not.
    int outlines = 0;
    for (const auto& prop : screen().layers.at("screenLayer")->props()) {
        // Adds 1 for each prop whose deck is not the portraits' deck, so the portraits themselves
        // do not count.
        outlines += prop->deck() != crewGfxQuads;
    }
    EXPECT_EQ(outlines, 6);

    // Tapped by position because an empty slot has no button to tap by name.
    tapWorld("screenLayer", 300, 95);  // Clarence's empty slot
    EXPECT_EQ(current(), "crewListScreen");

    tap("oleg");
    ASSERT_EQ(current(), "crewDetailsScreen");
    // The list passes the chosen member to the details screen through this field, and Back clears
    // it again, as checked below.
    EXPECT_EQ(gameState.crewDetailsViewing, "oleg");
    EXPECT_TRUE(shows("bannerLayer", "Dvorkin, Oleg"));
    EXPECT_TRUE(shows("screenLayer", "Talk"));
    tap("back");
    EXPECT_EQ(current(), "crewListScreen");
    EXPECT_FALSE(gameState.crewDetailsViewing);
}

// Both positions are looked up before the press. A portrait opens its member only when press and
// release fall on the same one, so neither Oleg nor Charlie may open here.
TEST_F(CrewScreens, APressOnOnePortraitReleasedOnAnotherOpensNothing) {
    game().show(frontController::CREW_LIST_SCREEN);
    const auto oleg = game().findButton("oleg");
    const auto charlie = game().findButton("charlie");
    game().pressAt(oleg->window.x, oleg->window.y);
    game().releaseAt(charlie->window.x, charlie->window.y);
    EXPECT_EQ(current(), "crewListScreen");
}

TEST_F(CrewScreens, ClarenceShowsHisGoatUntilFrancisIsDeadOnTheListAndInTheDetails) {
    gameState.crew.clarence = true;
    game().show(frontController::CREW_LIST_SCREEN);
    EXPECT_EQ(portraitIndex("clarenceProp"), frameIndex(crewNames, "clarenceWithGoat.png"));
    expectPortraitSize("clarenceWithGoat.png");
    tap("clarence");
    EXPECT_EQ(portraitIndex("crewProp"), frameIndex(crewNames, "clarenceWithGoat.png"));

    // Changed while the details are open, so the screen is shown again to have its portrait chosen
    // anew. The list picks up the change when Back displays it.
    gameState.francisDead = true;
    game().show(frontController::CREW_DETAILS_SCREEN);
    EXPECT_EQ(portraitIndex("crewProp"), frameIndex(crewNames, "clarenceWithoutGoat.png"));
    expectPortraitSize("clarenceWithoutGoat.png");
    tap("back");
    EXPECT_EQ(portraitIndex("clarenceProp"), frameIndex(crewNames, "clarenceWithoutGoat.png"));
}

// The title is the last name, a comma and the first name; Jarvis and Yepp carry N/A in the place
// of the last name.
TEST_F(CrewScreens, TitlesComeFromTheNameFields) {
    const struct {
        const char* crewId;
        const char* title;
    } members[] = {{"jarvis", "N/A, Jarvis"}, {"yepp", "N/A, Yepp"}, {"frank", "Stone, Frank"},
                   {"charlie", "Lowsley, Charlie"}};
    for (const auto& member : members) {
        // Sets the id directly, since the list of a new game offers only Oleg and Charlie.
        gameState.crewDetailsViewing = member.crewId;
        game().show(frontController::CREW_DETAILS_SCREEN);
        EXPECT_TRUE(shows("bannerLayer", member.title)) << member.crewId;
    }
}

// A talk that takes a few frames before it first changes the screen, as a real talk does.
struct SlowTalk {
    // Shared with the lambda in the registry, which holds its own pointer. Both see the same
    // count, and the count stays valid even if the registry entry outlives this object.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    void registerAs(const std::string& id) {
        model::encounter::triggeredEncounters.replace(id, [calls = calls] {
            ++*calls;
            // The encounter returns at once and leaves the waiting to a task, so the count rises
            // at the tap but the dispatch comes ten frames later. The coroutine lambda captures
            // nothing on purpose to keep in mind when editing: the closure is gone after this
            // statement while its task runs on, so a capture would dangle.
            engine::spawn(
                [] () -> engine::Task<> {
                    for (int frame = 0; frame < 10; ++frame) co_await engine::nextFrame();
                    frontController::dispatch(frontController::CREW_DETAILS_SCREEN);
                }(),
                "slowTalk");
        });
    }
};

TEST_F(CrewScreens, TalkStartsTheMembersTalkAndFurtherPressesWaitForItsFirstDispatch) {
    SlowTalk talk;
    talk.registerAs("speakWithOleg");
    gameState.crewDetailsViewing = "oleg";
    game().show(frontController::CREW_DETAILS_SCREEN);

    tap("talk");
    EXPECT_EQ(*talk.calls, 1);
    tap("talk");
    // Back is refused as well while the talk is starting; otherwise the later dispatch would pull
    // the player back into the details from another screen.
    tap("back");
    EXPECT_EQ(*talk.calls, 1);
    EXPECT_EQ(current(), "crewDetailsScreen");
    EXPECT_EQ(gameState.crewDetailsViewing, "oleg");

    game().step(10);  // the talk's dispatch rebuilds the details of the same member
    // Building the screen anew clears the flag, which is what lets the next tap start a second
    // talk.
    EXPECT_FALSE(crewDetailsScreen::entry()->talkStarted);
    EXPECT_TRUE(shows("bannerLayer", "Dvorkin, Oleg"));
    tap("talk");
    EXPECT_EQ(*talk.calls, 2);
}

TEST_F(CrewScreens, AnUnregisteredTalkIsLoggedAndTheScreenStaysUsable) {
    // The game registers every member's talk; this boot goes without Charlie's.
    model::Registry<model::encounter::TriggeredEncounter> withoutCharlie("encounter");
    // Copies every entry but Charlie's into a second registry, which then takes the place of the
    // first as a whole.
    for (const auto& [id, encounter] : model::encounter::triggeredEncounters)
        if (id != "speakWithCharlie") withoutCharlie.add(id, encounter);
    model::encounter::triggeredEncounters = withoutCharlie;
    gameState.crewDetailsViewing = "charlie";
    game().show(frontController::CREW_DETAILS_SCREEN);
    tap("talk");
    EXPECT_TRUE(game().log().contains("speakWithCharlie"));
    // Back is refused while a talk is starting, so its working here shows that the failed start
    // did not leave the screen locked.
    tap("back");
    EXPECT_EQ(current(), "crewListScreen");
}

TEST_F(CrewScreens, TheBackgroundScrollsOnlyByADragBegunOnItWithinItsLimits) {
    gameState.crewDetailsViewing = "clarence";
    game().show(frontController::CREW_DETAILS_SCREEN);
    CrewDetailsScreen& details = *crewDetailsScreen::entry();
    engine::Layer& layer = *details.layers.at("screenLayer");
    // One point inside the area that scrolls and one outside it, converted to window positions
    // because the input calls take those.
    const engine::Vec2 onText = layer.worldToWindow(190, 100);
    const engine::Vec2 onPortrait = layer.worldToWindow(-300, 95);

    game().pressAt(onText.x, onText.y);
    game().moveTo(onText.x, onText.y - 40);
    EXPECT_EQ(details.scrollOffset(), 40);  // a window pixel is a world unit
    // The pointer goes from 40 above the start to 100 below it. Unlimited, the offset would be
    // -100; it stops at 0.
    game().moveTo(onText.x, onText.y + 100);
    EXPECT_EQ(details.scrollOffset(), 0);
    game().releaseAt(onText.x, onText.y + 100);
    game().moveTo(onText.x, onText.y - 100);
    EXPECT_EQ(details.scrollOffset(), 0) << "a release ends the drag";

    game().pressAt(onPortrait.x, onPortrait.y);
    // The pointer ends over the text, yet nothing scrolls: the place of the press decides, not
    // where the pointer moves later.
    game().moveTo(onText.x, onText.y - 40);
    EXPECT_EQ(details.scrollOffset(), 0) << "begun outside the text";
    game().releaseAt(onText.x, onText.y - 40);

    game().pressAt(onText.x, onText.y);
    game().moveTo(onText.x, onText.y - 20000);
    // A drag of 20000 stops at the upper limit of 10000.
    EXPECT_EQ(details.scrollOffset(), 10000);
    game().releaseAt(onText.x, onText.y - 20000);
}

class Loadout : public MenuScenario {
protected:
    // Gives null for a row that was never built, which lets a test tell a missing row from a
    // hidden one.
    std::shared_ptr<engine::TextBox> row(const std::string& group, const std::string& name) {
        auto& groups = loadoutScreen::entry()->propGroups;
        const auto found = groups[group].find(name);
        return found == groups[group].end() ? nullptr : found->second;
    }
    // False for a hidden row and for a missing one alike; use row() where the difference matters.
    bool visible(const std::string& group, const std::string& name) {
        const auto box = row(group, name);
        return box && box->isVisible();
    }
};

TEST_F(Loadout, ANewGameShowsItsShipArmourEnergyAndMainRows) {
    // A floating-point product of 900, which the label must print without decimals.
    gameState.shipTotalArmor = 1000 * 0.9;
    game().show(frontController::LOADOUT_SCREEN);
    EXPECT_TRUE(shows("bannerLayer", "Ship Loadout"));
    EXPECT_EQ(text("armorText"), "Armor Plating\n900");
    EXPECT_EQ(text("energyText"), "Available Energy\n0/4");
    // Each label has one line break of its own, so a third line would mean that the text had
    // wrapped.
    for (const char* sideText : {"armorText", "energyText"})
        EXPECT_EQ(screen().prop<engine::TextBox>(sideText)->lines().size(), 2u)
            << sideText << ": each of its two lines fits the box's width";
    EXPECT_EQ(row("mainMenu", "weapon")->string(), "Weapon: Nuclear Torpedoes");
    EXPECT_EQ(row("mainMenu", "shields")->string(), "Shields: Shields Level 1");
    EXPECT_TRUE(screen().prop<engine::Prop>("pcShip"));
    // The rows of the sub-menus are built together with the screen and stay hidden until their
    // menu is opened.
    EXPECT_FALSE(visible("pcWeapons", "laserBeam"));
    EXPECT_TRUE(row("pcWeapons", "coilGun"));
    EXPECT_FALSE(row("pcWeapons", "coilGunPressed")) << "a grey row has no pressed copy";
}

TEST_F(Loadout, AWeaponPickWithinTheBudgetIsStoredAndTheScreenRebuilt) {
    // Comes in through the options screen, where Back must return at the end. The later tests that
    // show the loadout directly set callingScreen by hand.
    game().show(frontController::OPTIONS_SCREEN);
    tap("loadout");
    ASSERT_EQ(current(), "loadoutScreen");

    tap("weapon");
    EXPECT_EQ(loadoutScreen::entry()->selectedMenu, "weapons");
    EXPECT_TRUE(visible("mainMenu", "weapon"));
    for (const char* other : {"engines", "computer", "shields"}) {
        // Opening one sub-menu swaps each of the other main rows for its grey copy, while the
        // chosen row stays as it was.
        EXPECT_FALSE(visible("mainMenu", other)) << other;
        EXPECT_TRUE(visible("mainMenu", std::string(other) + "GreyOut")) << other;
    }
    EXPECT_TRUE(visible("pcWeapons", "laserBeam"));
    EXPECT_FALSE(visible("pcWeapons", "laserBeamPressed"));
    EXPECT_TRUE(visible("pcWeapons", "coilGun"));
    EXPECT_FALSE(visible("pcEngines", "enginesLevel1"));

    tapWorld("screenLayer", -100, 120);  // the engines row no longer responds
    EXPECT_EQ(loadoutScreen::entry()->selectedMenu, "weapons");
    // The height works out as 190 - 400 = -210, eight steps of 50 below 190. The row is visible
    // there but grey, so the tap must not equip it.
    tapWorld("screenLayer", 350, 190 - 50 * 8);  // the coil gun is too costly
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "nuclearTorpedoes");

    const auto laser = game().findButton("laserBeam");
    const auto miniGun = game().findButton("miniGun");
    // Pressed on one affordable row and released on another: neither may be picked.
    game().pressAt(laser->window.x, laser->window.y);
    game().releaseAt(miniGun->window.x, miniGun->window.y);
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "nuclearTorpedoes");

    tap("laserBeam");
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "laserBeam");
    EXPECT_EQ(current(), "loadoutScreen");
    // A pick closes the sub-menu, because the rebuilt screen starts with no menu selected.
    EXPECT_FALSE(loadoutScreen::entry()->selectedMenu);
    EXPECT_EQ(row("mainMenu", "weapon")->string(), "Weapon: Laser Beam");
    // The figure does not move, so the laser beam costs the same energy as the torpedoes it
    // replaced.
    EXPECT_EQ(text("energyText"), "Available Energy\n0/4");

    tap("back");
    EXPECT_EQ(current(), "optionsScreen");
}

TEST_F(Loadout, MoreEnergyOpensCostlierItemsAndBackReturnsToThePreBattleScreen) {
    gameState.shipTotalEnergy = 6;
    // Despite its name, this value makes Back go to prepareBattleScreen, as the end of the test
    // shows.
    loadoutScreen::entry()->callingScreen = "loadoutScreen";
    game().show(frontController::LOADOUT_SCREEN);
    // The starting equipment uses 4, so a total of 6 leaves 2. Engines of level 3 take those 2,
    // which gives 0/6 below.
    EXPECT_EQ(text("energyText"), "Available Energy\n2/6");
    tap("engines");
    tap("enginesLevel3");
    EXPECT_EQ(gameState.pcShipEquippedEngines, "enginesLevel3");
    EXPECT_EQ(text("energyText"), "Available Energy\n0/6");
    tap("back");
    EXPECT_EQ(current(), "prepareBattleScreen");
}

TEST_F(Loadout, OverBudgetTheSubMenuMayOfferNothingAndBackStillLeaves) {
    // Written straight to the state, past the budget check of the menus. The three items raise the
    // use from 4 to 10, and 4 - 10 gives the -6 shown.
    gameState.pcShipEquippedEngines = "enginesLevel3";
    gameState.pcShipEquippedComputer = "computerLevel3";
    gameState.pcShipEquippedShields = "shieldsLevel3";
    loadoutScreen::entry()->callingScreen = "optionsScreen";
    game().show(frontController::LOADOUT_SCREEN);
    EXPECT_EQ(text("energyText"), "Available Energy\n-6/4");
    tap("weapon");
    // Rows that cost too much get no button, so the list can be empty; Back does not depend on it.
    EXPECT_EQ(screen().buttonList("pcWeaponsButtonList")->buttons.length(), 0);
    tap("back");
    EXPECT_EQ(current(), "optionsScreen");
}

class Credits : public MenuScenario {
protected:
    bool promptShown() { return screen().prop<engine::TextBox>("touchProp")->isVisible(); }
    // Steps until the credits' timer reads `seconds`.
    void stepTo(double seconds) {
        // Reads the timer through entry() at each check, so after a new showing it follows the new
        // timer. The limit assumes 60 frames a second plus a few spare: stepTo(5) gives up after
        // 305 frames.
        ASSERT_TRUE(game().stepUntil([&] { return creditsScreen::entry()->creditsTimer->time() >= seconds; },
                                     int(seconds * 60) + 5));
    }
    engine::Vec2 centre() { return screen().layers.at("screenLayer")->worldToWindow(0, 0); }
};

TEST_F(Credits, ShowTheirLinesAndRefuseInputForFiveSeconds) {
    // Starts music before the credits so that the check at the end means something: showing them,
    // and a press refused during the wait, must not stop it.
    audioUtil::playMusic("ending");
    game().show(frontController::CREDITS_SCREEN);
    EXPECT_TRUE(shows("screenLayer", "Thank you for playing Varnholt Act 1"));
    EXPECT_TRUE(shows("screenLayer", "Riveth Quellin - Art/Story"));
    EXPECT_FALSE(promptShown());

    stepTo(1);
    game().pressAt(centre().x, centre().y);
    game().releaseAt(centre().x, centre().y);
    game().moveTo(10, 10);
    stepTo(4.9);
    EXPECT_EQ(current(), "creditsScreen");
    EXPECT_FALSE(promptShown());
    stepTo(5);
    // One more frame lets the waiting task run on after the timer has reached 5 and show the
    // prompt.
    game().step();
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(game().countPlayed(engine::AudioCall::Kind::stopMusic, ""), 0);
}

TEST_F(Credits, APressHeldFromBeforeTheWaitLeavesAtItsRelease) {
    game().show(frontController::CREDITS_SCREEN);
    stepTo(4);
    // Pressed at 4 seconds, inside the wait, and released at 5.2. Only the time of the release
    // counts, so this press still leaves the credits.
    game().pressAt(centre().x, centre().y);
    EXPECT_EQ(current(), "creditsScreen");
    stepTo(5.2);
    game().releaseAt(centre().x, centre().y);
    EXPECT_EQ(current(), "startScreen");
    // Leaving stops the music, and that is the last audio call made.
    EXPECT_EQ(game().played().back().kind, engine::AudioCall::Kind::stopMusic);
}

TEST_F(Credits, OpeningThemAgainStartsAFreshWaitThatTheOldTaskCannotCutShort) {
    game().show(frontController::CREDITS_SCREEN);
    stepTo(3);
    game().show(frontController::START_SCREEN);
    game().show(frontController::CREDITS_SCREEN);
    // 3 + 3 = 6 seconds have passed since the first showing, so a task left over from it would
    // have shown the prompt by now. The new wait has only reached 3.
    stepTo(3);  // six seconds after the first showing
    EXPECT_FALSE(promptShown());
    game().pressAt(centre().x, centre().y);
    EXPECT_EQ(current(), "creditsScreen");
    stepTo(5);
    game().step();
    EXPECT_TRUE(promptShown());
    game().releaseAt(centre().x, centre().y);
    EXPECT_EQ(current(), "startScreen");
}

TEST_F(Credits, LeavingThemEndsTheirWaitAtTheNextFrame) {
    // Lets a few frames pass before the count is taken, so that tasks ending just after the start
    // do not disturb the comparison.
    game().step(3);
    const std::size_t before = engine::taskCount();
    game().show(frontController::CREDITS_SCREEN);
    EXPECT_EQ(engine::taskCount(), before + 1) << "the wait for the prompt";
    stepTo(1);
    game().show(frontController::START_SCREEN);
    // A single frame must be enough: the task notices that its showing is over instead of sleeping
    // until the five seconds are up.
    game().step();
    EXPECT_EQ(engine::taskCount(), before) << "four seconds before its prompt was due";
}

}  // namespace
