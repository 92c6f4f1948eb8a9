/*
 * Checks the crew records, the equipment catalogue and the quest log against tables of expected
 * values. The same rows drive the checks of the records, the lookups by id and the search for
 * matching flags in the game state, so an id has to agree in all of these places. Long texts are
 * not compared word for word: their heading is checked, then their paragraphs are counted.
 * gameState is shared by the whole program, so tests that use it call newGameState() first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "gameState.h"
#include "model/crew.h"
#include "model/pcEquipment.h"
#include "model/quests.h"
#include "textChecks.h"

namespace {

using model::crew::CrewMember;
using model::pcEquipment::EquipmentItem;

// banner is the last and first name joined by a comma, kept apart from information because the two
// can differ: for yepp the banner is "N/A, Yepp" while information starts with plain "Yepp".
// biographyParagraphs leaves out the "Background" heading.
struct CrewRow {
    CrewMember (*construct)();
    const char* id;
    const char* firstName;
    const char* lastName;
    const char* information;
    const char* banner;
    int biographyParagraphs;
};

// information is compared character for character, so the closing newline in the rows of frank and
// yepp matters, as do the spellings.
const CrewRow crewRows[] = {
    {model::crew::oleg, "oleg", "Oleg", "Dvorkin", "Dvorkin, Oleg\nProfession: Pilot",
     "Dvorkin, Oleg", 5},
    {model::crew::charlie, "charlie", "Charlie", "Lowsley",
     "Lowsley, Charile\nProfession: Weapons Specialist", "Lowsley, Charlie", 5},
    {model::crew::clarence, "clarence", "Clarence", "Savery",
     "Savery, Clarence\nProfession: Engineer", "Savery, Clarence", 5},
    {model::crew::jarvis, "jarvis", "Jarvis", "N/A", "N/A, Jarvis\nProfession: Ambassador",
     "N/A, Jarvis", 4},
    {model::crew::frank, "frank", "Frank", "Stone",
     "Captain Stone, Frank\nProfession: Captain, One World Marine Corps, Retired\n",
     "Stone, Frank", 3},
    {model::crew::yepp, "yepp", "Yepp", "N/A", "Yepp\nProfession: Baby Space Ant\n", "N/A, Yepp",
     3},
};

// The heading is asserted before it is cut off, since substr throws when its start lies beyond the
// end of the text. A failed assertion leaves the whole test, so the rows after it go unchecked;
// the trace names the row that failed.
TEST(CrewRecords, EachMemberReadsAsWrittenWithItsOwnSpellings) {
    for (const CrewRow& row : crewRows) {
        SCOPED_TRACE(row.id);
        CrewMember member = row.construct();
        EXPECT_EQ(member.functionName, row.id);
        EXPECT_EQ(member.firstName, row.firstName);
        EXPECT_EQ(member.lastName, row.lastName);
        EXPECT_EQ(member.information, row.information);
        EXPECT_EQ(member.lastName + ", " + member.firstName, row.banner);

        const std::string heading = "Background\n---------------\n\n";
        ASSERT_TRUE(member.background.starts_with(heading));
        std::string biography = member.background.substr(heading.size());
        EXPECT_TRUE(textChecks::isParagraphText(biography));
        EXPECT_EQ(textChecks::paragraphCount(biography), row.biographyParagraphs);
    }
}

TEST(CrewRecords, LookupByIdBuildsAFreshRecordAndRejectsUnknownIds) {
    for (const CrewRow& row : crewRows) {
        auto member = model::crew::byId(row.id);
        ASSERT_TRUE(member.has_value()) << row.id;
        EXPECT_EQ(member->information, row.information);
    }
    // Capturing starts after the valid lookups, so the message found must come from the unknown
    // id. It has to name that id, which lets a mistyped one be traced from the log.
    engine::LogCapture log;
    EXPECT_FALSE(model::crew::byId("francis").has_value());
    EXPECT_TRUE(log.contains("francis"));
}

// gsNamespace and gsName together lead to the item's owned flag. For the weapons gsName equals the
// id, but for levelled items it does not: enginesLevel2 is level2 in pcEngines.
struct EquipmentRow {
    const char* id;
    const char* name;
    int energy;
    const char* gsNamespace;
    const char* gsName;
};

// The order is part of what is tested, and ConstructorsAgreeWithTheCatalogue picks rows 6 and 17
// by index. A row inserted or moved here needs those indices adjusted.
const EquipmentRow equipmentRows[] = {
    {"nuclearTorpedoes", "Nuclear Torpedoes", 1, "pcWeapons", "nuclearTorpedoes"},
    {"laserBeam", "Laser Beam", 1, "pcWeapons", "laserBeam"},
    {"miniGun", "Mini Gun", 1, "pcWeapons", "miniGun"},
    {"fissionTorpedoes", "Fission Torpedoes", 2, "pcWeapons", "fissionTorpedoes"},
    {"ionBeam", "Ion Beam", 2, "pcWeapons", "ionBeam"},
    {"massDriver", "Mass Driver", 2, "pcWeapons", "massDriver"},
    {"antiMatterTorpedoes", "Anti-Matter Torpedoes", 3, "pcWeapons", "antiMatterTorpedoes"},
    {"plasmaCannon", "Plasma Cannon", 3, "pcWeapons", "plasmaCannon"},
    {"coilGun", "Coil Gun", 3, "pcWeapons", "coilGun"},
    {"enginesLevel1", "Engines Level 1", 1, "pcEngines", "level1"},
    {"enginesLevel2", "Engines Level 2", 2, "pcEngines", "level2"},
    {"enginesLevel3", "Engines Level 3", 3, "pcEngines", "level3"},
    {"computerLevel1", "Computer Level 1", 1, "pcComputer", "level1"},
    {"computerLevel2", "Computer Level 2", 2, "pcComputer", "level2"},
    {"computerLevel3", "Computer Level 3", 3, "pcComputer", "level3"},
    {"shieldsLevel1", "Shields Level 1", 1, "pcShields", "level1"},
    {"shieldsLevel2", "Shields Level 2", 2, "pcShields", "level2"},
    {"shieldsLevel3", "Shields Level 3", 3, "pcShields", "level3"},
};

// Uses EXPECT throughout, so one call reports all the fields that differ. It does not say which
// row it was given; the loops that call it add a trace for that.
void expectItem(const EquipmentItem& item, const EquipmentRow& row) {
    EXPECT_EQ(item.functionName, row.id);
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(item.energy, row.energy);
    EXPECT_EQ(item.gsNamespace, row.gsNamespace);
    EXPECT_EQ(item.gsName, row.gsName);
}

TEST(EquipmentCatalogue, ListsTheEighteenItemsInCatalogueOrder) {
    auto items = model::pcEquipment::allItems();
    // Stops here on a different count, because the loop below uses the catalogue's index on the
    // table and would run past its end if the catalogue were longer.
    ASSERT_EQ(items.size(), std::size(equipmentRows));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(equipmentRows[i].id);
        expectItem(items[i], equipmentRows[i]);
    }
}

TEST(EquipmentCatalogue, LookupByIdFindsEveryItemAndRejectsUnknownIds) {
    for (const EquipmentRow& row : equipmentRows) {
        SCOPED_TRACE(row.id);
        auto item = model::pcEquipment::byId(row.id);
        ASSERT_TRUE(item.has_value());
        expectItem(*item, row);
    }
    engine::LogCapture log;
    EXPECT_FALSE(model::pcEquipment::byId("enginesLevel4").has_value());
    EXPECT_TRUE(log.contains("enginesLevel4"));
}

// Walks the catalogue itself rather than the table, so an item added there without a matching
// flag, or with a flag that a new game leaves off, fails here. The pointer is asserted before it
// is read.
TEST(EquipmentCatalogue, EveryItemIsOwnedInANewGame) {
    newGameState();
    for (const EquipmentItem& item : model::pcEquipment::allItems()) {
        Flag* owned = gameState.ownedFlag(item.gsNamespace, item.gsName);
        ASSERT_NE(owned, nullptr) << item.functionName;
        EXPECT_TRUE(*owned) << item.functionName;
    }
}

// Asks only that the flag exists; whether the member is aboard in a new game is not checked.
TEST(CrewRecords, EveryIdIsACrewFlagOfTheGameState) {
    newGameState();
    for (const CrewRow& row : crewRows) EXPECT_NE(gameState.crewFlag(row.id), nullptr) << row.id;
}

TEST(EquipmentCatalogue, ConstructorsAgreeWithTheCatalogue) {
    expectItem(model::pcEquipment::antiMatterTorpedoes(), equipmentRows[6]);
    expectItem(model::pcEquipment::shieldsLevel3(), equipmentRows[17]);
}

class QuestLog : public ::testing::Test {
protected:
    void SetUp() override { newGameState(); }
};

TEST_F(QuestLog, TheBeginningSwitchesTextWhenCompleteIsSetEvenOnAnOlderRecord) {
    // Built once and kept while the flag changes, which shows that getLogEntry() reads the flag
    // when called and not when the quest is made.
    model::quests::Quest quest = model::quests::theBeginning();
    EXPECT_EQ(quest.functionName, "theBeginning");
    EXPECT_EQ(quest.name, "The Beginning");
    ASSERT_FALSE(gameState.quests.theBeginning.complete.isSet());

    std::string before = quest.getLogEntry();
    gameState.quests.theBeginning.complete = true;
    std::string after = quest.getLogEntry();

    for (const std::string* text : {&before, &after}) {
        ASSERT_TRUE(text->starts_with("The Beginning\n\n"));
        std::string body = text->substr(std::string("The Beginning\n\n").size());
        EXPECT_TRUE(textChecks::isParagraphText(body));
        EXPECT_EQ(textChecks::paragraphCount(body), 3);
    }
    // Splitting the whole entry puts the title at index 0, so the three body paragraphs sit at 1
    // to 3 and the closing one is at 3.
    auto beforeParagraphs = textChecks::splitParagraphs(before);
    auto afterParagraphs = textChecks::splitParagraphs(after);
    // Title and the first two paragraphs are shared; the closing paragraph names Cursa.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(beforeParagraphs[i], afterParagraphs[i]);
    EXPECT_NE(beforeParagraphs[3], afterParagraphs[3]);
    EXPECT_NE(afterParagraphs[3].find("Cursa"), std::string::npos);

    // The flag was unset at first and is now set to false; both must give the same text.
    gameState.quests.theBeginning.complete = false;
    EXPECT_EQ(quest.getLogEntry(), before);
}

TEST_F(QuestLog, RepairsHasThreeParagraphsBeforeAndTwoAfter) {
    model::quests::Quest quest = model::quests::repairs();
    EXPECT_EQ(quest.functionName, "repairs");
    EXPECT_EQ(quest.name, "The Ship Needs Repairs");
    const std::string title = "The Ship Needs Repairs\n\n";

    std::string before = quest.getLogEntry();
    gameState.quests.repairs.complete = true;
    // Takes a newly built quest, where the test above reads an older one, so both ways of reaching
    // the completed text are covered.
    std::string after = model::quests::repairs().getLogEntry();

    ASSERT_TRUE(before.starts_with(title));
    ASSERT_TRUE(after.starts_with(title));
    EXPECT_TRUE(textChecks::isParagraphText(before.substr(title.size())));
    EXPECT_TRUE(textChecks::isParagraphText(after.substr(title.size())));
    EXPECT_EQ(textChecks::paragraphCount(before.substr(title.size())), 3);
    EXPECT_EQ(textChecks::paragraphCount(after.substr(title.size())), 2);
}

TEST_F(QuestLog, AllQuestsListsRepairsFirstAndEveryIdResolves) {
    const auto& ids = model::quests::allQuests();
    // The list counts from 1: with two entries, ids[1] is the first and ids[2] the last.
    ASSERT_EQ(ids.length(), 2u);
    EXPECT_EQ(ids[1], "repairs");
    EXPECT_EQ(ids[2], "theBeginning");
    for (const std::string& id : ids) {
        auto quest = model::quests::byId(id);
        ASSERT_TRUE(quest.has_value()) << id;
        EXPECT_EQ(quest->functionName, id);
        EXPECT_NE(gameState.questFlag(id, "started"), nullptr) << id;
        EXPECT_NE(gameState.questFlag(id, "complete"), nullptr) << id;
    }
    engine::LogCapture log;
    EXPECT_FALSE(model::quests::byId("malvarPlanet").has_value());
    EXPECT_TRUE(log.contains("malvarPlanet"));
}

}  // namespace
