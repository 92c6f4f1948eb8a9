/*
 * Lays out the whole loadout at each display: banner, ship picture, side texts, the main rows, and
 * the rows of all four sub-menus, which start hidden. The button lists are made before the rows,
 * because the drawing methods add to them without testing for null. Opening a sub-menu later
 * builds nothing; it sets selectedMenu, by which the input code chooses the list that gets the
 * clicks, and switches the visibility of boxes found in propGroups by name and suffix. A pick goes
 * through display again, which recomputes every text and limit.
 */
#include "loadoutScreen/loadoutScreen.h"

#include "atlases.h"
#include "bannerLayout.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "gameState.h"
#include "loadoutScreen/loadoutMenus.h"
#include "textLookup/textLookup.h"

namespace {

constexpr double kMainRowX = -100;
constexpr double kSubMenuX = 350;
constexpr double kRowWidth = 400;
constexpr double kRowHeight = 30;
// Text sizes small enough for the longest names on one line: "Weapon: Anti-Matter Torpedoes" in
// a row, "Anti-Matter Torpedoes (3)" clear of the window's edge, "Available Energy" in the
// 150-unit side box.
constexpr double kRowTextSize = 25;
constexpr double kSideTextSize = 18;
// Rows that cannot be picked now, the dimmed main rows and the items over the budget alike: dim
// on the black screen, yet still readable (over 3:1).
constexpr double kGreyedOut = 0.4;
constexpr double kShipWidth = 125;
// Keeps the proportion of 256 wide to 512 high: 125 * 512 / 256 = 250.
constexpr double kShipHeight = kShipWidth * 512 / 256;

// Colour is fixed when the box is made, so each look of a row is a box of its own and a change of
// look is a change of visibility.
std::shared_ptr<engine::TextBox> rowBox(engine::Layer& layer, double x, double y,
                                        const std::string& text, double grey, bool visible) {
    auto box = screenUtil::addTextBox(layer, x, y, kRowWidth, kRowHeight,
                                      fonts::style(kRowTextSize, {grey, grey, grey, 1}),
                                      engine::HAlign::Left, engine::VAlign::Top, text);
    box->setVisible(visible);
    return box;
}

std::shared_ptr<engine::TextBox> sideText(engine::Layer& layer, double y, const std::string& text) {
    return screenUtil::addTextBox(layer, -425, y, 150, 80, fonts::style(kSideTextSize),
                                  engine::HAlign::Centre, engine::VAlign::Top, text);
}

}  // namespace

LoadoutScreen::LoadoutScreen() : Screen(std::string(frontController::LOADOUT_SCREEN)) {}

namespace loadoutScreen {

void load() { screens::installNew<LoadoutScreen>(); }

LoadoutScreen* entry() { return screens::instance<LoadoutScreen>().get(); }

}  // namespace loadoutScreen

void LoadoutScreen::display() {
    // The drawing methods overwrite only the names they draw. Without this, an item that no longer
    // fits the budget after a pick would keep its old pressed copy in the map.
    propGroups.clear();
    // Every showing starts with the main rows active, also the one that follows a pick.
    selectedMenu.reset();

    const bannerLayout::Banner banner = bannerLayout::buildBanner(
        *this, textLookup::loadoutScreen.title, {.button = bannerLayout::BannerButton::back});
    engine::Layer& layer = *banner.screenLayer;

    // The size is set on the deck's frame, not on the prop; centring it on the origin makes setLoc
    // below place the middle of the ship.
    shipsGfxQuads->setRect(frameIndex(shipsNames, "pcShipNoOutline.png"),
                           engine::Rect::centred(0, 0, kShipWidth, kShipHeight));
    // All five lists must exist before the rows are drawn. Each kind has its own list, so the rows
    // of different sub-menus can share the same spots without taking each other's clicks.
    addButtonList("menuButtonList", banner.screenLayer);
    for (const loadout::Kind& kind : loadout::kinds()) {
        addButtonList(kind.buttonListName(), banner.screenLayer);
    }

    auto ship = std::make_shared<engine::Prop>(shipsGfxQuads,
                                               frameIndex(shipsNames, "pcShipNoOutline.png"));
    // With yOffset at 30 the ship's middle lies at y 70.
    ship->setLoc(-425, 100 - yOffset);
    layer.insert(ship);
    props["pcShip"] = ship;
    props["armorText"] = sideText(layer, -70 - yOffset, loadout::armorText(gameState));
    availableEnergy = loadout::availableEnergy(gameState);
    props["energyText"] = sideText(layer, -135 - yOffset, loadout::energyText(gameState));

    for (const loadout::Kind& kind : loadout::kinds()) {
        drawMenuItem(std::string(kind.mainRow), "mainMenu", kind.mainRowY,
                     loadout::mainRowText(gameState, kind));
    }
    for (const loadout::Kind& kind : loadout::kinds()) drawSubMenuItems(kind);

    installInput();
}

// propGroups belongs to this class and holds its own references to the boxes, so they are released
// here before the base class does its part.
void LoadoutScreen::destroy() {
    propGroups.clear();
    Screen::destroy();
}

// Places three boxes with the same text on one spot, in grey levels 1, 0.6 and 0.4, with only the
// first visible. The dark copy is not part of the button; openSubMenu shows it.
void LoadoutScreen::drawMenuItem(const std::string& name, const std::string& group, double y,
                                 const std::string& text) {
    const std::shared_ptr<engine::Layer> screenLayer = findLayer("screenLayer");
    if (!screenLayer) return;
    engine::Layer& layer = *screenLayer;
    PropGroup& rows = propGroups[group];
    rows[name] = rowBox(layer, kMainRowX, y, text, 1, true);
    rows[name + "Pressed"] = rowBox(layer, kMainRowX, y, text, 0.6, false);
    rows[name + "GreyOut"] = rowBox(layer, kMainRowX, y, text, kGreyedOut, false);
    buttonList("menuButtonList")->addButton(name, rows[name], rows[name + "Pressed"]);
}

void LoadoutScreen::drawSubMenuItems(const loadout::Kind& kind) {
    const std::shared_ptr<engine::Layer> screenLayer = findLayer("screenLayer");
    if (!screenLayer) return;
    engine::Layer& layer = *screenLayer;
    PropGroup& rows = propGroups[std::string(kind.gsNamespace)];
    screenUtil::ButtonList& list = *buttonList(kind.buttonListName());
    for (const loadout::SubMenuRow& row : loadout::subMenuRows(gameState, kind)) {
        switch (row.look) {
        case loadout::RowLook::absent:
            break;
        case loadout::RowLook::unavailable:
            // Has neither a pressed copy nor a button, so a click on it finds nothing to pick.
            rows[row.id] = rowBox(layer, kSubMenuX, row.y, row.text, kGreyedOut, false);
            break;
        case loadout::RowLook::selectable:
            rows[row.id] = rowBox(layer, kSubMenuX, row.y, row.text, 1, false);
            rows[row.id + "Pressed"] = rowBox(layer, kSubMenuX, row.y, row.text, 0.6, false);
            // The button is registered while its box is still hidden. Clicks reach this list only
            // once selectedMenu names the kind, because activeList passes them to one list at a
            // time.
            list.addButton(row.id, rows[row.id], rows[row.id + "Pressed"]);
            break;
        }
    }
}

// Relies on display having drawn all the main rows: the map lookups below would create null
// entries for missing names.
void LoadoutScreen::openSubMenu(const loadout::Kind& kind) {
    selectedMenu = std::string(kind.selectedMenu);
    PropGroup& mainRows = propGroups["mainMenu"];
    for (const loadout::Kind& other : loadout::kinds()) {
        // Comparing addresses is enough, as both references point into the static table of
        // kinds().
        if (&other == &kind) continue;
        const std::string name(other.mainRow);
        mainRows[name]->setVisible(false);
        // Either the normal or the pressed copy may be the one showing, so both are hidden before
        // the dark one appears.
        mainRows[name + "Pressed"]->setVisible(false);
        mainRows[name + "GreyOut"]->setVisible(true);
    }
    for (const auto& [name, box] : propGroups[std::string(kind.gsNamespace)]) {
        // Shows normal and greyed-out rows but leaves the pressed copies hidden. The test goes by
        // the suffix, so an item id must not itself end in "Pressed".
        if (!name.ends_with("Pressed")) box->setVisible(true);
    }
}
