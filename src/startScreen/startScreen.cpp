/*
 * Builds the title screen and holds the starting values of a new game. display lays out the
 * background, two circuit buttons and the titles, resets gameState and then lets input in. The
 * button ids given here, "new" and "continue", are the ones the click handler compares with. The
 * reset and the seeding are separate steps: display does the first, and seedNewGame adds to it
 * only when a new game is chosen.
 */
#include "startScreen/startScreen.h"

#include "atlases.h"
#include "bannerLayout.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "globals.h"
#include "screenUtil.h"
#include "textLookup/textLookup.h"

namespace {

constexpr double BUTTON_WIDTH = 200;

}  // namespace

StartScreen::StartScreen() : Screen(std::string(frontController::START_SCREEN)) {}

void StartScreen::display() {
    // Cleared on each display, as a screen left through "new" would otherwise ignore all clicks
    // when shown again.
    newGameStarted = false;

    const auto layer = addLayer("layer", addFullScreenViewport("viewport"));
    auto& buttons = addButtonList("buttonList", layer);

    const int background = frameIndex(sharedNames, "startScreenBackground.png");
    // 1310 x 768 units centred on the layer's origin.
    sharedGfxQuads->setRect(background, -655, -384, 655, 384);
    auto backgroundProp = std::make_shared<engine::Prop>(sharedGfxQuads, background);
    layer->insert(backgroundProp);
    props["backgroundProp"] = backgroundProp;

    // Uses the same width as the two addCircuitButton calls below; keep the three in step.
    bannerLayout::sizeCircuitButtons(BUTTON_WIDTH);
    const auto newButton = bannerLayout::addCircuitButton(
        buttons, *layer, "new", textLookup::startScreen.newButton, 0, 0, BUTTON_WIDTH);
    props["newProp"] = newButton.prop;
    props["newPressedProp"] = newButton.pressedProp;
    const auto continueButton = bannerLayout::addCircuitButton(
        buttons, *layer, "continue", textLookup::startScreen.continueButton, 0, -100, BUTTON_WIDTH);
    props["continueProp"] = continueButton.prop;
    props["continuePressedProp"] = continueButton.pressedProp;

    props["titleProp"] = screenUtil::addTextBox(*layer, 0, 200, SCREEN_UNITS_X, 50,
                                                fonts::style(50), engine::HAlign::Centre,
                                                engine::VAlign::Centre,
                                                textLookup::general.gameTitle);
    props["subTitleProp"] = screenUtil::addTextBox(*layer, 0, 150, SCREEN_UNITS_X, 30,
                                                   fonts::style(30), engine::HAlign::Centre,
                                                   engine::VAlign::Centre,
                                                   textLookup::general.gameSubTitle);

    // Whatever game was in progress is dropped here, before input can start or load another.
    newGameState();
    installInput();
}

// Sets only the fields that differ from the defaults, so it counts on newGameState having run
// before it.
void seedNewGame() {
    gameState.currentLocation = "artemis";
    gameState.visibleStarMapLocations = util::getArrayList<std::string>();
    // The star map draws only the systems in this list, so the current location has to be in it
    // too, or the ship would wait beside an empty spot.
    gameState.visibleStarMapLocations->add("artemis");
    gameState.crew.oleg = true;
    gameState.crew.charlie = true;
    gameState.shipTotalEnergy = 4;
    gameState.pcShipEquippedWeapon = "nuclearTorpedoes";
    gameState.pcShipEquippedEngines = "enginesLevel1";
    gameState.pcShipEquippedComputer = "computerLevel1";
    gameState.pcShipEquippedShields = "shieldsLevel1";
    gameState.quests.theBeginning.started = true;
}

namespace startScreen {

void load() { screens::install(std::make_shared<StartScreen>()); }

StartScreen* entry() { return screens::findAs<StartScreen>(frontController::START_SCREEN); }

}  // namespace startScreen
