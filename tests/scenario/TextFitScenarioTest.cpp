// Every text the game writes fits the box that shows it and keeps the text margin from the
// window's edges, checked with the real font against the boxes the screens themselves build:
// every registered dialog, cut scene and planet, and every text of the menu, crew, loadout,
// pre-battle, victory, defeat and credits screens. New content is covered as it is registered.
// Every sprite on those screens shows a frame of its atlas, so a misspelt frame name is found.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/ships.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "defeatScreen/defeatScreen.h"
#include "dialogScreen/dialogScreen.h"
#include "engine/TextBox.h"
#include "gameState.h"
#include "loadoutScreen/loadoutMenus.h"
#include "model/dialog.h"
#include "model/pcEquipment.h"
#include "model/registries.h"
#include "model/starMapLocations.h"
#include "support/GameHarness.h"
#include "support/newGame.h"
#include "support/screenReads.h"
#include "support/textFit.h"
#include "textureUtil.h"

namespace {

// Sets every flag of the record: crew, equipment, quests and story flags alike.
void setEveryFlag(GameState& state) {
    for (const auto& [key, member] : GameState::flagKeys()) state.*member = true;
    GameState::forEachFlagMap(state, [](const char*, auto& map) {
        for (const auto& [key, member] : std::decay_t<decltype(map)>::keys()) map.*member = true;
    });
    QuestFlags::forEach(state.quests, [](const char*, auto& quest) {
        for (const auto& [key, member] : std::decay_t<decltype(quest)>::keys()) quest.*member = true;
    });
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::startNewGame(game)); }

    // Shows `screen` and checks every text box on the render list.
    void checkScreen(std::string_view screen, const std::string& where) {
        game.show(screen);
        ASSERT_EQ(game.currentScreenName(), screen) << where;
        report(textFit::screenFaults(where));
        report(harness::framelessSprites(where));
    }
    void report(const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }

    // The opening and listed options as the dialog screen shows them, then every reply in the
    // reply box and every option's line in an option row.
    void checkDialogs(const std::string& story) {
        for (const auto& [id, construct] : model::dialog::dialogs) {
            gameState.dialog = id;
            checkScreen("dialogScreen", story + " dialog " + id);
            DialogScreen& screen = *dialogScreen::entry();
            const auto reply = screen.prop<engine::TextBox>("npcDialogText");
            ASSERT_TRUE(reply) << id;
            if (!screen.optionProps.empty()) optionRow = screen.optionProps.begin()->second;
            ASSERT_TRUE(optionRow) << "no option row shown before " << id;
            const engine::Layer& layer = *screen.layers.at("layer");
            for (const model::dialog::DialogOption& option : screen.dialog->optionsList.optionsArrayList) {
                const std::string where = story + " dialog " + id + " option " + option.name + ": ";
                for (const std::string& fault : textFit::faults(*reply, layer, option.response))
                    ADD_FAILURE() << where << fault;
                for (const std::string& fault : textFit::faults(*optionRow, layer, "- " + option.question))
                    ADD_FAILURE() << where << fault;
            }
        }
    }

    void checkPlanets(const std::string& story) {
        for (std::string_view locationId : LOCATION_IDS) {
            const auto location = model::starMapLocations::byId(locationId);
            ASSERT_TRUE(location) << locationId;
            for (const auto& [planetId, planet] : location->planets) {
                gameState.currentLocation = std::string(locationId);
                gameState.currentPlanet = planetId;
                checkScreen("planetScreen", story + " planet " + planetId);
            }
        }
    }

    harness::Game game{{.width = harness::SMALL_WINDOW_WIDTH, .height = harness::SMALL_WINDOW_HEIGHT}};
    std::shared_ptr<engine::TextBox> optionRow;
};

TEST_F(TextFit, EveryTextFitsItsBoxAndKeepsOffTheWindowsEdges) {
    // Story texts, from a new game and from one with every flag set.
    for (const bool everyFlag : {false, true}) {
        testing_support::seedNewGame();
        if (everyFlag) setEveryFlag(gameState);
        const std::string story = everyFlag ? "with every flag" : "new game";
        checkDialogs(story);
        checkPlanets(story);
    }

    // Every cut scene through the cut-scene screen, each caption in the caption box.
    testing_support::seedNewGame();
    for (const auto& [id, start] : model::cutScenes::cutScenes) {
        start();
        CutSceneScreen& screen = *cutSceneScreen::entry();
        for (;;) {
            ASSERT_TRUE(game.stepUntil(
                [&] {
                    return model::cutScenes::complete ||
                           (game.currentScreenName() == "cutSceneScreen" && !screen.sceneComplete &&
                            screen.prop<engine::TextBox>("captionProp"));
                },
                600))
                << id;
            if (model::cutScenes::complete) break;
            const auto caption = screen.prop<engine::TextBox>("captionProp");
            for (const std::string& text : screen.captions)
                for (const std::string& fault : textFit::faults(*caption, *screen.layer(), text))
                    ADD_FAILURE() << "cut scene " << id << ": " << fault;
            for (std::size_t i = 0; i < screen.captions.length(); ++i) {
                game.pressAt(10, 10);
                game.releaseAt(10, 10);
            }
        }
    }
    textureUtil::loadTextures(textureUtil::NON_COMBAT);

    // The menu and the crew, everyone aboard.
    testing_support::seedNewGame();
    setEveryFlag(gameState);
    checkScreen("optionsScreen", "menu");
    checkScreen("crewListScreen", "crew list");
    for (const auto& [crewId, member] : CrewFlags::keys()) {
        gameState.crewDetailsViewing = std::string(crewId);
        checkScreen("crewDetailsScreen", std::string("crew details of ") + crewId);
    }

    // The loadout with each item fitted, on a budget it overruns and on one with room to spare.
    for (const int energy : {4, 20}) {
        for (const model::pcEquipment::EquipmentItem& item : model::pcEquipment::allItems()) {
            testing_support::seedNewGame();
            setEveryFlag(gameState);
            gameState.shipTotalEnergy = energy;
            for (const loadout::Kind& kind : loadout::kinds())
                if (kind.gsNamespace == item.gsNamespace) gameState.*kind.equipped = item.functionName;
            checkScreen("loadoutScreen",
                        "loadout with " + item.functionName + " of " + std::to_string(energy));
        }
    }

    checkScreen("creditsScreen", "credits");
    checkScreen("victoryScreen", "victory");
    game.step(200);  // the victory's wait loads the non-combat set again

    // The pre-battle screen of a fleet of several kinds, then both choices of the defeat screen.
    testing_support::seedNewGame();
    textureUtil::loadTextures(textureUtil::COMBAT);
    battle::currentBattle = battle::getBattle();
    for (std::string_view type : {ships::LLAXON_FIGHTER, ships::LLAXON_FIGHTER, ships::PIRATE_FIGHTER,
                                  ships::PIRATE_MISSLE_FIGHTER, ships::TAKATAKA_LARGE_FIGHTER})
        battle::currentBattle->addEnemy(type);
    checkScreen("prepareBattleScreen", "pre-battle");
    battle::currentBattle.reset();
    game.show("defeatScreen");
    defeatScreen::entry()->displayOptionsScreen();
    report(textFit::screenFaults("defeat"));
    game.show("defeatScreen");
    defeatScreen::entry()->displaySkipScreen();
    report(textFit::screenFaults("defeat, later attempts"));
}

}  // namespace
