#pragma once
// The in-game menu, opened by the star map's "Menu": Loadout, Crew, Save and Load in a two-by-two
// grid of circuit buttons over the star background; Back returns to the star map. The menu
// changes nothing in the game state; it only tells the loadout and the load list that they were
// opened from here, so that their Back returns here.
#include <string>

#include "screens.h"

struct OptionsScreen : Screen {
    OptionsScreen();

    void display() override;

protected:
    // "back" of bannerButtonList or a button of screenButtonList (optionsSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;
};

namespace optionsScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
OptionsScreen* entry();

}  // namespace optionsScreen
