// What the save and load lists write on a slot, and where the slots lie.
#include <gtest/gtest.h>

#include "globals.h"
#include "slotList.h"
#include "textLookup/textLookup.h"

namespace {

// Compares exactly, with no tolerance, so a slot that is off by a fraction fails.
void expectAt(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
}

using saveUtil::SlotStatus;

TEST(SlotLabel, DateForASavedGameAndTheListsTextOtherwise) {
    // The language has to be chosen before initializeLanguage, which fills the text tables that
    // slotLabel is given below.
    textLookup::selectedLanguage = textLookup::ENGLISH;
    textLookup::initializeLanguage();
    struct Case {
        saveUtil::SlotSummary slot;
        const char* saveList;
        const char* loadList;
    };
    // A saved slot shows its date when it has one and falls back to the list's own text when it
    // has none.
    const Case cases[] = {
        {{SlotStatus::empty, std::nullopt}, "--Empty--", "--Empty--"},
        {{SlotStatus::saved, "Mar 05, 2026 at 14:07:09"}, "Mar 05, 2026 at 14:07:09",
         "Mar 05, 2026 at 14:07:09"},
        {{SlotStatus::saved, std::nullopt}, "--Saved Game--", "--Saved Game--"},
        {{SlotStatus::unusable, std::nullopt}, "--Unusable--", "--Unusable--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slotList::slotLabel(c.slot, textLookup::saveScreen), c.saveList);
        EXPECT_EQ(slotList::slotLabel(c.slot, textLookup::loadScreen), c.loadList);
    }
}

TEST(SlotLabel, SlotsFormATwoByTwoGridBelowTheQuarterLines) {
    // Must come before quarterY is computed, because it sets the screen units. With a width of
    // 1024 the columns lie at -256 and 256, a quarter of the width from the middle; the second
    // argument lowers each slot by that amount.
    setScreenMetrics(1024, 768);
    const double quarterY = SCREEN_UNITS_Y / 4.0;
    expectAt(slotList::slotCentre(1, 30), engine::Vec2{-256, quarterY - 30});
    expectAt(slotList::slotCentre(2, 30), engine::Vec2{256, quarterY - 30});
    expectAt(slotList::slotCentre(3, 30), engine::Vec2{-256, -quarterY - 30});
    expectAt(slotList::slotCentre(4, 30), engine::Vec2{256, -quarterY - 30});
}

}  // namespace
