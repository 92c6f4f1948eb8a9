/*
 * Lays out the pre-battle screen from battle::currentBattle: title, enemy label, two buttons, then
 * a row of icons with counts. The buttons are made whether or not there is a battle; only the
 * enemy row depends on it. The names "loadout" and "fight" given to the buttons are the ones
 * onListClick compares.
 */
#include "prepareBattleScreen/prepareBattleScreen.h"

#include <memory>

#include "atlases.h"
#include "bannerLayout.h"
#include "battle/battle.h"
#include "battle/ships.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "fonts.h"
#include "frontController.h"
#include "screenUtil.h"
#include "textLookup/textLookup.h"

namespace {

constexpr double kButtonWidth = 200;
constexpr double kLabelWidth = 200;

// Makes a separate prop on each call; the atlas's quad deck behind it is shared.
std::shared_ptr<engine::Prop> sharedFrameProp(std::string_view frame) {
    return std::make_shared<engine::Prop>(sharedGfxQuads, frameIndex(sharedNames, frame));
}

}  // namespace

PrepareBattleScreen::PrepareBattleScreen()
    : Screen(std::string(frontController::PREPARE_BATTLE_SCREEN)) {}

void PrepareBattleScreen::display() {
    const auto& texts = textLookup::prepareBattleScreen;
    const auto layer = addLayer("screenLayer", addFullScreenViewport("screenViewport"));
    screenUtil::ButtonList& buttons = addButtonList("screenButtonList", layer);

    auto background = sharedFrameProp("starBackground.png");
    layer->insert(background);
    props["backgroundProp"] = background;

    screenUtil::addTextBox(*layer, 0, 250, 500, 50, fonts::style(50), engine::HAlign::Centre,
                           engine::VAlign::Centre, texts.battle);
    // A text box is placed by its centre: -490 + 200 / 2 = -390, so the left-aligned label begins
    // at fleetLeft.
    screenUtil::addTextBox(*layer, fleetLeft + kLabelWidth / 2, 200, kLabelWidth, 30,
                           fonts::style(30), engine::HAlign::Left, engine::VAlign::Top,
                           texts.enemies);

    bannerLayout::sizeCircuitButtons(kButtonWidth);
    const auto loadout = bannerLayout::addCircuitButton(buttons, *layer, "loadout", texts.loadout,
                                                        -300, -200, kButtonWidth);
    const auto fight = bannerLayout::addCircuitButton(buttons, *layer, "fight", texts.fight, 300,
                                                      -200, kButtonWidth);
    props["loadoutButtonProp"] = loadout.prop;
    props["loadoutButtonPressedProp"] = loadout.pressedProp;
    // The fight button is kept under the stem "battle", unlike its name in the button list.
    props["battleButtonProp"] = fight.prop;
    props["battleButtonPressedProp"] = fight.pressedProp;

    if (battle::currentBattle) {
        // Icons are placed by their centre too, so the first stands at -490 + 50 = -440 and its
        // left edge lines up with the label.
        double x = fleetLeft + iconSize / 2;
        for (const auto& [shipType, count] : battle::currentBattle->enemyCounts) {
            auto icon = ships::getShipIcon(shipType, iconSize);
            icon->setLoc(x, 100);
            layer->insert(icon);
            // The count sits at the icon's lower right corner: for the first icon the box runs
            // from -405 to -355, while the icon ends at -390.
            screenUtil::addTextBox(*layer, x + 60, 50, 50, 20, fonts::style(20),
                                   engine::HAlign::Left, engine::VAlign::Top,
                                   std::string("X").append(std::to_string(count)));
            // The second icon is centred at -440 + 130 = -310, which leaves 30 units between
            // neighbours.
            x += iconPitch;
        }
    } else {
        engine::logError("pre-battle screen shown with no battle");
    }

    installInput();
}

namespace prepareBattleScreen {

PrepareBattleScreen* entry() { return screens::instance<PrepareBattleScreen>().get(); }

void load() { screens::installNew<PrepareBattleScreen>(); }

}  // namespace prepareBattleScreen
