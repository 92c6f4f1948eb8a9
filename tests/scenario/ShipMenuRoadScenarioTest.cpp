// One road through the ship's menu, as a player takes it: from the star map into the menu, a
// save into slot 1 and a load from it, the crew, one member's details, a loadout change, and
// back to the star map.
#include "menuHarness.h"

namespace {

class ShipMenuRoad : public menutest::MenuScenario {};

TEST_F(ShipMenuRoad, StarMapMenuSaveLoadCrewDetailsLoadoutAndBack) {
    game().show(frontController::STAR_MAP_SCREEN);
    ASSERT_EQ(current(), "starMapScreen");

    tap("options");
    ASSERT_EQ(current(), "optionsScreen");
    tap("save");
    ASSERT_EQ(current(), "saveScreen");
    tap("save1");
    ASSERT_EQ(current(), "starMapScreen");
    const GameState saved = gameState;

    gameState.crew.clarence = true;  // the story moves on after the save
    tap("options");
    tap("load");
    ASSERT_EQ(current(), "loadScreen");
    EXPECT_EQ(slotLabel(1), *saved.saveDate);
    tap("save1");
    ASSERT_EQ(current(), "loadConfirmScreen");
    tap("yes");
    ASSERT_EQ(current(), "starMapScreen");
    EXPECT_EQ(gameState, saved);
    EXPECT_FALSE(gameState.crew.clarence);

    tap("options");
    tap("crew");
    ASSERT_EQ(current(), "crewListScreen");
    tap("charlie");
    ASSERT_EQ(current(), "crewDetailsScreen");
    EXPECT_TRUE(shows("bannerLayer", "Lowsley, Charlie"));
    tap("back");
    ASSERT_EQ(current(), "crewListScreen");
    tap("back");
    ASSERT_EQ(current(), "optionsScreen");

    tap("loadout");
    ASSERT_EQ(current(), "loadoutScreen");
    tap("weapon");
    tap("miniGun");
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "miniGun");
    EXPECT_EQ(text("energyText"), "Available Energy\n0/4");
    tap("back");
    ASSERT_EQ(current(), "optionsScreen");

    tap("back");
    EXPECT_EQ(current(), "starMapScreen");
    EXPECT_EQ(gameState.pcShipEquippedWeapon, "miniGun");
    EXPECT_FALSE(gameState.crewDetailsViewing);

    const std::vector<std::string> order = {
        "screen optionsScreen",  "screen saveScreen",      "screen starMapScreen",
        "screen optionsScreen",  "screen loadScreen",      "screen loadConfirmScreen",
        "screen starMapScreen",  "screen optionsScreen",   "screen crewListScreen",
        "screen crewDetailsScreen", "screen crewListScreen", "screen optionsScreen",
        "screen loadoutScreen",  "screen loadoutScreen",   "screen optionsScreen",
        "screen starMapScreen"};
    std::vector<std::string> seen;
    bool started = false;
    for (const std::string& line : game().log().lines()) {
        if (!line.starts_with("screen ")) continue;
        if (line == "screen optionsScreen") started = true;
        if (started) seen.push_back(line);
    }
    EXPECT_EQ(seen, order);
}

}  // namespace
