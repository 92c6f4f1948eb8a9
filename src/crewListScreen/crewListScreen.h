#pragma once
// The crew list: six portrait slots in three columns and two rows, filled for the members aboard;
// a press and release on a portrait opens that member's details, Back returns to the menu.
#include <string>

#include "screens.h"

struct CrewListScreen : Screen {
    CrewListScreen();

    double yOffset = 30;  // every slot lies this much below its nominal row

    void display() override;

protected:
    // "back" of bannerButtonList or a crew id of clickablePropList (crewListSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;
};

namespace crewListScreen {

// The module load: puts the screen in `screens`.
void load();
// Its entry of `screens`; null before load.
CrewListScreen* entry();

}  // namespace crewListScreen
