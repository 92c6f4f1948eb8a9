#pragma once
// The ship loadout: the ship's picture, its armour and available energy, one main row per kind
// of equipment (weapon, engines, computer, shields) naming the equipped item, and for the kind
// whose row is pressed a sub-menu of the owned items that fit the energy budget
// (loadoutMenus.h). A pick is stored in gameState at once and the screen is shown again; Back
// returns to the screen that opened the loadout.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "screens.h"

namespace engine {
class TextBox;
}

namespace loadout {
struct Kind;
}

struct LoadoutScreen : Screen {
    LoadoutScreen();

    // Set by the opener before the dispatch: "optionsScreen" by the menu, "loadoutScreen" by the
    // pre-battle screen. The loadout's own re-dispatches leave it as it is.
    std::string callingScreen;
    // The open sub-menu ("weapons", "engines", "computers" or "shields"); unset by every display.
    std::optional<std::string> selectedMenu;
    std::int64_t availableEnergy = 0;
    double yOffset = 30;  // the elements lie this much below their nominal spots

    // The rows' text boxes by group ("mainMenu", "pcWeapons", "pcEngines", "pcComputer",
    // "pcShields") and name: a row's name, its pressed copy under the name followed by
    // "Pressed", a main row's dark copy under the name followed by "GreyOut".
    using PropGroup = std::map<std::string, std::shared_ptr<engine::TextBox>>;
    std::map<std::string, PropGroup> propGroups;

    void display() override;
    void destroy() override;
    void pointerCallback(double x, double y) override;
    void clickCallback(bool down) override;

    // A main row at (-100, y) in the group `group`: the normal box, its pressed and dark copies.
    void drawMenuItem(const std::string& name, const std::string& group, double y,
                      const std::string& text);
    // The sub-menu rows of a kind, hidden until the sub-menu opens.
    void drawSubMenuItems(const loadout::Kind& kind);

private:
    void openSubMenu(const loadout::Kind& kind);
};

namespace loadoutScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
LoadoutScreen* entry();

}  // namespace loadoutScreen
