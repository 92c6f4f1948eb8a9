#pragma once
// The pre-battle screen: opens every attempt of a battle. On the star background it shows
// "Battle!", the enemy fleet (one icon per enemy type with its count) and two circuit buttons:
// "Loadout" opens the loadout screen, whose Back comes here again; "Fight" tells the waiting
// battle run to build the player's ship and start the fight.
#include <string>

#include "screens.h"

struct PrepareBattleScreen : Screen {
    PrepareBattleScreen();

    // Side of an enemy icon and the step from one icon to the next.
    static constexpr double iconSize = 100;
    static constexpr double iconPitch = iconSize + 30;
    // The left edge of the "Enemies" label and of the first icon, a little more than the text
    // margin in from the window's edge.
    static constexpr double fleetLeft = -490;

    void display() override;

protected:
    // "fight" or "loadout" of screenButtonList (prepareBattleSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;
};

namespace prepareBattleScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
PrepareBattleScreen* entry();

}  // namespace prepareBattleScreen
