// The menu, the save and load lists and the confirmations, driven headless by named buttons.
#include <algorithm>

#include "audioUtil.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "globals.h"
#include "loadScreen/loadScreen.h"
#include "loadoutScreen/loadoutScreen.h"
#include "menuHarness.h"

namespace {

using menutest::MenuScenario;
using Kind = engine::AudioCall::Kind;

// Both fixtures take their helpers from MenuScenario. They are separate types so that the tests
// fall into two suites, one for moving between screens and one for the slots, which also needs
// damaged files.
class MenuScreens : public MenuScenario {};
class SlotLists : public MenuScenario {
protected:
    // A file that is no save at all, a valid save cut in half, and a slot that cannot be read.
    void writeBadSlots() {
        // Serialized from the running game, so the half written to slot 2 begins like a real save
        // and merely stops too early. Slot 4 is left alone, and the load list test relies on it as
        // the empty one.
        const std::string valid = saveUtil::serializeGameState(gameState);
        writeSlotFile(1, "this is not a saved game {");
        writeSlotFile(2, valid.substr(0, valid.size() / 2));
        std::filesystem::create_directory(slotFile(3));  // a folder where the file should be
    }
};

TEST_F(MenuScreens, TheStarMapsMenuOpensTheMenuAndBackLeavesTheGameAsItWas) {
    game().show(frontController::STAR_MAP_SCREEN);
    // A full copy, compared as a whole at the end, so a change to any compared field by opening or
    // closing the menu is noticed.
    const GameState before = gameState;
    tap("options");
    ASSERT_EQ(current(), "optionsScreen");
    EXPECT_TRUE(shows("bannerLayer", "Menu"));
    for (const char* label : {"Loadout", "Crew", "Save", "Load"}) {
        EXPECT_TRUE(shows("screenLayer", label)) << label;
    }
    // The expected centres in world units, with the origin in the middle of the screen: two
    // columns at -306 and 306, one row a quarter of the height up and one at the middle.
    const struct {
        const char* name;
        double x, y;
    } grid[] = {{"loadout", -306, SCREEN_UNITS_Y / 4.0},
                {"crew", -306, 0},
                {"save", 306, SCREEN_UNITS_Y / 4.0},
                {"load", 306, 0}};
    for (const auto& button : grid) {
        const auto target = game().findButton(button.name, "screenButtonList");
        ASSERT_TRUE(target) << button.name;
        EXPECT_EQ(target->world.x, button.x) << button.name;
        EXPECT_EQ(target->world.y, button.y) << button.name;
    }
    tap("back");
    EXPECT_EQ(current(), "starMapScreen");
    EXPECT_EQ(gameState, before);
    EXPECT_TRUE(game().playedSound("click"));
}

TEST_F(MenuScreens, EachButtonLeadsToItsScreenAndTheOpenedScreensComeBack) {
    const struct {
        const char* button;
        const char* screen;
    } roads[] = {{"loadout", "loadoutScreen"},
                 {"crew", "crewListScreen"},
                 {"save", "saveScreen"},
                 {"load", "loadScreen"}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.button);
        game().show(frontController::OPTIONS_SCREEN);
        tap(road.button);
        EXPECT_EQ(current(), road.screen);
        tap("back");
        EXPECT_EQ(current(), "optionsScreen");
    }
    // Each list remembers the screen that opened it, and the value is still there after Back has
    // closed the list.
    EXPECT_EQ(loadoutScreen::entry()->callingScreen, "optionsScreen");
    EXPECT_EQ(loadScreen::entry()->callingScreen, "optionsScreen");
}

TEST_F(MenuScreens, APressThatSlidesOffOrStartsBetweenButtonsDoesNothing) {
    game().show(frontController::OPTIONS_SCREEN);
    const auto save = game().findButton("save");
    ASSERT_TRUE(save);
    game().pressAt(save->window.x, save->window.y);
    game().releaseAt(save->window.x, save->window.y + 60);  // well below the button
    EXPECT_EQ(current(), "optionsScreen");
    // World (0, 0) lies midway between the columns at -306 and 306, so this press hits no button.
    // Releasing on Save afterwards must not count either: a click needs both the press and the
    // release on the button.
    const engine::Vec2 between = screen().layers.at("screenLayer")->worldToWindow(0, 0);
    game().pressAt(between.x, between.y);
    game().releaseAt(save->window.x, save->window.y);
    EXPECT_EQ(current(), "optionsScreen");
}

TEST_F(SlotLists, SaveIntoAnEmptySlotThenLoadItBackThroughTheConfirmation) {
    game().show(frontController::OPTIONS_SCREEN);
    tap("save");
    ASSERT_EQ(current(), "saveScreen");
    EXPECT_TRUE(shows("bannerLayer", "Save Game"));
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(slotLabel(slot), "--Empty--");

    tap("save1");  // an empty slot is saved at once
    ASSERT_EQ(current(), "starMapScreen");
    ASSERT_TRUE(std::filesystem::exists(slotFile(1)));
    // Copied after the save, because saving is what sets saveDate; a copy made earlier would not
    // equal the loaded state.
    const GameState saved = gameState;
    ASSERT_TRUE(saved.saveDate);

    // Three changes made after the save, so that the load has something to undo. Without them the
    // comparison at the end would hold even if nothing were loaded.
    gameState.francisDead = true;
    gameState.crew.frank = true;
    gameState.pcShipEquippedWeapon = "laserBeam";

    game().show(frontController::OPTIONS_SCREEN);
    tap("load");
    ASSERT_EQ(current(), "loadScreen");
    EXPECT_TRUE(shows("bannerLayer", "Load Saved Game"));
    EXPECT_EQ(slotLabel(1), *saved.saveDate);
    EXPECT_EQ(slotLabel(2), "--Empty--");
    tap("save2");  // empty: nothing but the click
    EXPECT_EQ(current(), "loadScreen");

    tap("save1");
    ASSERT_EQ(current(), "loadConfirmScreen");
    EXPECT_TRUE(shows("screenLayer", "Load Saved Game?"));
    tap("no");
    ASSERT_EQ(current(), "loadScreen");
    tap("save1");
    // Forgets the sounds so far, so that the first music found below was started by the load.
    engine::clearRecordedAudio();
    tap("yes");
    EXPECT_EQ(current(), "starMapScreen");
    EXPECT_EQ(gameState, saved);
    const auto& played = game().played();
    const auto music = std::find_if(played.begin(), played.end(),
                                    [](const auto& call) { return call.kind == Kind::playMusic; });
    ASSERT_NE(music, played.end());
    EXPECT_EQ(music->name, "background");
    EXPECT_FALSE(music->loop);
    EXPECT_EQ(music->volume, audioUtil::musicVolume);
}

TEST_F(SlotLists, AUsedSlotIsOverwrittenOnlyAfterYes) {
    ASSERT_TRUE(saveUtil::saveGame(2));
    const std::string first = readSlotFile(2);
    // Changed only after the first save, so the file in slot 2 and the running game differ, and an
    // overwrite can be told from the old save.
    gameState.crew.jarvis = true;

    game().show(frontController::SAVE_SCREEN);
    tap("save2");
    ASSERT_EQ(current(), "saveConfirmScreen");
    EXPECT_TRUE(shows("screenLayer", "Overwrite saved game?"));
    tap("no");
    ASSERT_EQ(current(), "saveScreen");
    // The file is compared as text: asking the question and answering no must not write to it.
    EXPECT_EQ(readSlotFile(2), first);

    tap("save2");
    tap("yes");
    EXPECT_EQ(current(), "starMapScreen");
    // Set back before loading, so that only the contents of the slot can make it true again.
    gameState.crew.jarvis = false;
    ASSERT_TRUE(saveUtil::loadGame(2));
    EXPECT_TRUE(gameState.crew.jarvis);
}

TEST_F(SlotLists, ALoadListOpenedFromTheStartScreenReturnsThereAfterANo) {
    ASSERT_TRUE(saveUtil::saveGame(3));
    // Set by hand in place of really coming from the start screen. It has to survive the trip to
    // the confirmation and back, since Back reads it only at the end.
    loadScreen::entry()->callingScreen = "startScreen";
    game().show(frontController::LOAD_SCREEN);
    tap("save3");
    tap("no");
    ASSERT_EQ(current(), "loadScreen");
    tap("back");
    EXPECT_EQ(current(), "startScreen");
}

TEST_F(SlotLists, CorruptTruncatedAndUnreadableSlotsAreUnusableAndCannotBeLoaded) {
    writeBadSlots();
    const std::string corrupt = readSlotFile(1);
    const GameState before = gameState;

    game().show(frontController::LOAD_SCREEN);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(slotLabel(slot), "--Unusable--") << slot;
    EXPECT_EQ(slotLabel(4), "--Empty--");
    EXPECT_TRUE(game().log().contains("save1"));
    // For an unusable slot the press must not even lead to the confirmation, so the list stays
    // current after every tap.
    for (const char* slot : {"save1", "save2", "save3"}) {
        tap(slot);
        EXPECT_EQ(current(), "loadScreen") << slot;
    }
    EXPECT_EQ(gameState, before);
    EXPECT_EQ(readSlotFile(1), corrupt);  // never touched
    EXPECT_TRUE(std::filesystem::is_directory(slotFile(3)));
}

// The save list treats the same slots differently from the load list: an unusable slot can be
// pressed, but it asks first like a used one, since saving destroys what is there.
TEST_F(SlotLists, OnTheSaveListAnUnusableSlotIsOverwrittenAfterTheConfirmation) {
    writeBadSlots();
    game().show(frontController::SAVE_SCREEN);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(slotLabel(slot), "--Unusable--") << slot;

    tap("save2");
    ASSERT_EQ(current(), "saveConfirmScreen");
    tap("no");
    ASSERT_EQ(current(), "saveScreen");
    EXPECT_EQ(slotLabel(2), "--Unusable--");
    tap("save2");
    tap("yes");
    EXPECT_EQ(current(), "starMapScreen");
    // Read back from the file, so this proves a whole save took the place of the cut one.
    EXPECT_EQ(saveUtil::readSlot(2).status, saveUtil::SlotStatus::saved);
}

TEST_F(SlotLists, ASaveThatCannotBeWrittenStaysOnTheListWithTheSlotMarkedFailed) {
    writeBadSlots();
    game().show(frontController::SAVE_SCREEN);
    tap("save3");  // the folder in place of the file cannot be replaced
    tap("yes");
    ASSERT_EQ(current(), "saveScreen");
    EXPECT_EQ(slotLabel(3), "--Save Failed--");
    EXPECT_EQ(slotLabel(1), "--Unusable--");
    EXPECT_TRUE(std::filesystem::is_directory(slotFile(3)));
    EXPECT_TRUE(game().log().contains("cannot save"));

    tap("back");
    // Back led to the menu, and its Save button shows the list anew. The slots are then read again
    // and the failure mark gives way to the slot's real state.
    tap("save");
    EXPECT_EQ(slotLabel(3), "--Unusable--");  // the mark lasts one showing
}

TEST_F(SlotLists, TheDocumentsFolderDeletedDuringPlayIsMadeAgainBySaving) {
    game().show(frontController::SAVE_SCREEN);
    // Removed while the list is already showing, so the save itself has to make the folder;
    // opening the list cannot have done it.
    std::filesystem::remove_all(game().documents());
    tap("save1");
    EXPECT_EQ(current(), "starMapScreen");
    EXPECT_EQ(saveUtil::readSlot(1).status, saveUtil::SlotStatus::saved);
}

TEST_F(SlotLists, AnEmptySlotThatCannotBeWrittenIsMarkedFailedToo) {
    // Kept to be put back at the end, because the directory is a setting outside the fixture.
    const std::string documents = engine::documentsDirectory();
    // A folder that cannot be made: a file stands where its parent should be.
    writeSlotFile(1, "a file, not a folder");
    engine::setDocumentsDirectory((slotFile(1) / "folder").string());
    game().show(frontController::SAVE_SCREEN);
    tap("save1");
    EXPECT_EQ(current(), "saveScreen");
    EXPECT_EQ(slotLabel(1), "--Save Failed--");
    // A documents folder that is not there reads as empty slots, not as unusable ones, and that is
    // why the press above saved at once without a confirmation.
    EXPECT_EQ(slotLabel(2), "--Empty--");
    engine::setDocumentsDirectory(documents);
}

TEST_F(SlotLists, ASlotSpoiltAfterTheListWasShownIsNotLoaded) {
    ASSERT_TRUE(saveUtil::saveGame(4));
    game().show(frontController::LOAD_SCREEN);
    tap("save4");
    ASSERT_EQ(current(), "loadConfirmScreen");
    // Replaced after the list and the confirmation have accepted the slot, so the load has to
    // judge the file again on "yes" and not trust what the list read.
    writeSlotFile(4, "{}");
    gameState.crew.yepp = true;
    // Copied after the change to yepp, so a failed load that reset the game or filled it in part
    // would be noticed.
    const GameState before = gameState;
    tap("yes");
    EXPECT_EQ(current(), "loadScreen");
    EXPECT_EQ(gameState, before);
    EXPECT_EQ(slotLabel(4), "--Unusable--");
    // A load that succeeds starts this music, so its absence shows that the failed one stopped
    // before that step.
    EXPECT_EQ(game().countPlayed(Kind::playMusic, "background"), 0);
}

TEST_F(SlotLists, QuitConfirmationsNoReturnsToTheMenu) {
    game().show(frontController::QUIT_CONFIRM_SCREEN);
    EXPECT_TRUE(shows("bannerLayer", "Quit Confirmation"));
    EXPECT_TRUE(shows("screenLayer", "Return to Life?"));
    // This screen has no Back, so declining goes through "no".
    EXPECT_FALSE(game().findButton("back"));
    tap("no");
    EXPECT_EQ(current(), "optionsScreen");
}

}  // namespace
