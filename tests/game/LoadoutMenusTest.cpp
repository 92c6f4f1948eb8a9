// The loadout's energy budget, its menus and how it prints numbers.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "loadoutScreen/loadoutMenus.h"
#include "support/newGame.h"
#include "textLookup/textLookup.h"

namespace {

using loadout::RowLook;
using Ids = std::vector<std::string>;

// Each test starts from the same seeded new game, held in the global gameState that the tests then
// change field by field. The helpers turn a main row name into its kind and filter that kind's
// rows by look.
class LoadoutMenus : public ::testing::Test {
protected:
    // The language is selected before initializeLanguage() so that the tables behind the texts are
    // English. The expected strings in these tests are English literals.
    void SetUp() override {
        textLookup::selectedLanguage = textLookup::ENGLISH;
        textLookup::initializeLanguage();
        testing_support::seedNewGame();
    }

    // Dereferences the lookup's result without a check, so pass only an existing main row: weapon,
    // engines, computer or shields. An unknown name gives a null pointer, as the "weapons" lookup
    // below shows.
    static const loadout::Kind& kind(std::string_view mainRow) {
        return *loadout::kindOfMainRow(mainRow);
    }
    // The ids of the kind's rows that look so.
    static Ids rowsLooking(std::string_view mainRow, RowLook look) {
        Ids ids;
        // Ids are collected in row order, so the comparisons below check the order of the rows as
        // well as which ones have the look.
        for (const auto& row : loadout::subMenuRows(gameState, kind(mainRow))) {
            if (row.look == look) ids.push_back(row.id);
        }
        return ids;
    }
};

TEST_F(LoadoutMenus, TheKindsNameTheirRowsMenusListsAndItemsInCatalogueOrder) {
    const auto& kinds = loadout::kinds();
    // Fatal on a mismatch, because the lines below index the list up to 3.
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0].mainRow, "weapon");
    EXPECT_EQ(kinds[1].selectedMenu, "engines");
    EXPECT_EQ(kinds[2].selectedMenu, "computers");
    EXPECT_EQ(kinds[3].buttonListName(), "pcShieldsButtonList");
    EXPECT_EQ(kinds[0].buttonListName(), "pcWeaponsButtonList");
    // The main rows step down by 70: 190, 120, 50, -20.
    const double mainRowYs[] = {190, 120, 50, -20};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kinds[i].mainRowY, mainRowYs[i]);
    EXPECT_EQ(kinds[0].items.size(), 9u);
    EXPECT_EQ(kinds[0].items.back(), "coilGun");
    // Compares addresses: the lookup has to return the entry of the kinds() list itself, not an
    // equal copy.
    EXPECT_EQ(loadout::kindOfMenu("computers"), &kinds[2]);
    // Rows match by exact name. The row is "weapon", so the plural finds nothing.
    EXPECT_EQ(loadout::kindOfMainRow("weapons"), nullptr);
}

// The total is 4 and the four equipped items cost 1 each, so 4 - 4 = 0 is left. Swapping an item
// frees its own 1, which makes the limit 0 + 1 = 1 for each kind: three weapons and one level of
// the other kinds fit.
TEST_F(LoadoutMenus, ANewGameHasNoEnergyLeftAndOnlyEnergyOneItemsToChoose) {
    EXPECT_EQ(loadout::availableEnergy(gameState), 0);
    EXPECT_EQ(loadout::energyText(gameState), "Available Energy\n0/4");
    EXPECT_EQ(loadout::armorText(gameState), "Armor Plating\n1000");
    EXPECT_EQ(loadout::mainRowText(gameState, kind("weapon")), "Weapon: Nuclear Torpedoes");
    EXPECT_EQ(loadout::mainRowText(gameState, kind("engines")), "Engines: Engines Level 1");
    EXPECT_EQ(loadout::mainRowText(gameState, kind("computer")), "Computer: Computer Level 1");
    EXPECT_EQ(loadout::mainRowText(gameState, kind("shields")), "Shields: Shields Level 1");
    EXPECT_EQ(rowsLooking("weapon", RowLook::selectable),
              (Ids{"nuclearTorpedoes", "laserBeam", "miniGun"}));
    EXPECT_EQ(rowsLooking("weapon", RowLook::unavailable),
              (Ids{"fissionTorpedoes", "ionBeam", "massDriver", "antiMatterTorpedoes",
                   "plasmaCannon", "coilGun"}));
    for (const char* kindName : {"engines", "computer", "shields"}) {
        EXPECT_EQ(rowsLooking(kindName, RowLook::selectable).size(), 1u) << kindName;
    }
}

struct BudgetCase {
    const char* what;
    int totalEnergy;
    Ids equipped;  // weapon, engines, computer, shields
    int available;
    // The energy left plus what the equipped weapon gives back when it is replaced. It goes
    // negative when the ship is over budget.
    int weaponLimit;
    Ids selectableWeapons;
    Ids selectableEngines;
};

TEST_F(LoadoutMenus, AnItemCanBeChosenWhenItFitsInPlaceOfTheEquippedOne) {
    // Traces of the weapon limit: 6 - (2+2+1+1) = 0 left, and 0 + 2 = 2 admits items costing
    // exactly 2. 8 - 4 = 4 left, and 4 + 1 = 5 admits them all. 12 - 12 = 0 left, and 0 + 3 = 3
    // still admits the dearest. 4 - (3+3+1+1) = -4 left, and -4 + 3 = -1 admits nothing, though
    // the coil gun is already fitted.
    const BudgetCase cases[] = {
        {"equality allowed", 6, {"fissionTorpedoes", "enginesLevel2", "computerLevel1", "shieldsLevel1"},
         0, 2, {"nuclearTorpedoes", "laserBeam", "miniGun", "fissionTorpedoes", "ionBeam", "massDriver"},
         {"enginesLevel1", "enginesLevel2"}},
        {"spare energy raises every limit", 8, {"nuclearTorpedoes", "enginesLevel1", "computerLevel1", "shieldsLevel1"},
         4, 5, {"nuclearTorpedoes", "laserBeam", "miniGun", "fissionTorpedoes", "ionBeam", "massDriver",
                "antiMatterTorpedoes", "plasmaCannon", "coilGun"},
         {"enginesLevel1", "enginesLevel2", "enginesLevel3"}},
        {"the full ship", 12, {"coilGun", "enginesLevel3", "computerLevel3", "shieldsLevel3"},
         0, 3, {"nuclearTorpedoes", "laserBeam", "miniGun", "fissionTorpedoes", "ionBeam", "massDriver",
                "antiMatterTorpedoes", "plasmaCannon", "coilGun"},
         {"enginesLevel1", "enginesLevel2", "enginesLevel3"}},
        {"over budget: not even the equipped item", 4, {"coilGun", "enginesLevel3", "computerLevel1", "shieldsLevel1"},
         -4, -1, {}, {}},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The total and all four equipped fields are overwritten in each pass, so no case depends
        // on the one before it.
        gameState.shipTotalEnergy = c.totalEnergy;
        gameState.pcShipEquippedWeapon = c.equipped[0];
        gameState.pcShipEquippedEngines = c.equipped[1];
        gameState.pcShipEquippedComputer = c.equipped[2];
        gameState.pcShipEquippedShields = c.equipped[3];
        EXPECT_EQ(loadout::availableEnergy(gameState), c.available);
        EXPECT_EQ(loadout::energyLimit(gameState, kind("weapon")), c.weaponLimit);
        EXPECT_EQ(rowsLooking("weapon", RowLook::selectable), c.selectableWeapons);
        EXPECT_EQ(rowsLooking("engines", RowLook::selectable), c.selectableEngines);
        EXPECT_EQ(loadout::energyText(gameState),
                  "Available Energy\n" + std::to_string(c.available) + "/" +
                      std::to_string(c.totalEnergy));
    }
}

// The sums need more than 32 bits: the least int less the 4 energy in use is -2147483652, and
// giving back the weapon's 1 makes the limit INT_MIN - 3.
TEST_F(LoadoutMenus, BudgetsAtTheEndsOfAWholeNumberCountWithoutOverflow) {
    gameState.shipTotalEnergy = INT_MIN;
    // The cast comes before the subtraction. INT_MIN - 4 in plain int would overflow inside the
    // test itself.
    EXPECT_EQ(loadout::availableEnergy(gameState), std::int64_t(INT_MIN) - 4);
    EXPECT_EQ(loadout::energyLimit(gameState, kind("weapon")), std::int64_t(INT_MIN) - 3);
    EXPECT_TRUE(rowsLooking("weapon", RowLook::selectable).empty());
    EXPECT_EQ(loadout::energyText(gameState), "Available Energy\n-2147483652/-2147483648");

    gameState.shipTotalEnergy = INT_MAX;
    EXPECT_EQ(loadout::availableEnergy(gameState), std::int64_t(INT_MAX) - 4);
    // At the upper end the limit is INT_MAX - 4 + 1, so every shield level fits.
    EXPECT_EQ(rowsLooking("shields", RowLook::selectable),
              (Ids{"shieldsLevel1", "shieldsLevel2", "shieldsLevel3"}));
}

TEST_F(LoadoutMenus, RowsShowNameAndEnergyAndKeepTheirPlacesWhenAnItemIsNotOwned) {
    // One item from the middle of the list and the last one. Dropping absent rows instead of
    // keeping them would shift the mini gun up to row 1 and shorten the list to 7.
    gameState.pcWeapons.laserBeam = false;
    gameState.pcWeapons.coilGun = false;
    const auto rows = loadout::subMenuRows(gameState, kind("weapon"));
    ASSERT_EQ(rows.size(), 9u);
    // 50.0 makes the product a double. The index is unsigned, and row 8 lies at 190 - 400 = -210.
    for (std::size_t n = 0; n < rows.size(); ++n) EXPECT_EQ(rows[n].y, 190 - 50.0 * n);
    EXPECT_EQ(rows[0].text, "Nuclear Torpedoes (1)");
    EXPECT_EQ(rows[1].look, RowLook::absent);
    EXPECT_EQ(rows[2].text, "Mini Gun (1)");
    EXPECT_EQ(rows[2].y, 90);
    EXPECT_EQ(rows[6].text, "Anti-Matter Torpedoes (3)");
    EXPECT_EQ(rows[8].look, RowLook::absent);

    // A shorter list starts at the same height: the third row is again at 190 - 100 = 90.
    const auto shields = loadout::subMenuRows(gameState, kind("shields"));
    ASSERT_EQ(shields.size(), 3u);
    EXPECT_EQ(shields[2].y, 90);
    EXPECT_EQ(shields[2].text, "Shields Level 3 (3)");
}

TEST_F(LoadoutMenus, AnUnsetEquippedFieldCountsNothingAndIsReported) {
    // The capture has to exist before the calls that report the missing computer.
    engine::LogCapture log;
    gameState.pcShipEquippedComputer.reset();
    // Three items at 1 each remain, so 4 - 3 = 1. The row text keeps its label and leaves the name
    // blank.
    EXPECT_EQ(loadout::availableEnergy(gameState), 1);
    EXPECT_EQ(loadout::mainRowText(gameState, kind("computer")), "Computer: ");
    EXPECT_TRUE(log.contains("no computer is equipped"));
}

TEST(LoadoutNumbers, PrintInPlainDecimalWithoutAFractionWhenWhole) {
    // Covers values a double cannot hold exactly: 0.1 + 0.2 is 0.30000000000000004 and has to
    // print as 0.3. 1000 has to stay in plain digits rather than turn into an exponent form.
    const std::pair<double, const char*> cases[] = {
        {900, "900"}, {1000, "1000"}, {0, "0"}, {-3, "-3"}, {812.5, "812.5"},
        {1000 * 0.9, "900"}, {0.1 + 0.2, "0.3"}, {729.0 * 0.9, "656.1"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(loadout::formatNumber(value), text) << value;
}

}  // namespace
