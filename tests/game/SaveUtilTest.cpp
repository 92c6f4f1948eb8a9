/*
 * Saves the global gameState to numbered slot files and loads it back, inside a temporary folder
 * created for each test. Most tests save a seeded game, then change the state or the file behind
 * the slot, and compare what loadGame() and readSlot() make of it. Two rules run through them: a
 * load either replaces the whole record or leaves the running game untouched, and a failed save
 * leaves the earlier slot as it was. Log captures check that a refusal is reported and for which
 * reason. Since gameState and the documents directory are global, both are set again before each
 * test.
 */
#include "saveUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "support/newGame.h"

namespace {

using nlohmann::json;

// Owns the folder that serves as the documents directory, and offers raw access to slot files so
// that tests can plant contents saveGame() would not write.
class SaveUtil : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("varnholt-saves-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown() and may have left a folder of the same
        // name, whose slots would spoil the tests that expect empty ones.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::setDocumentsDirectory(folder_.string());
        // gameState outlives the tests, so a blank record goes in before the new game is seeded. A
        // save date left from an earlier test would matter, for instance, since newGameState()
        // keeps it.
        gameState = GameState{};
        testing_support::seedNewGame();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A failed ASSERT returns from this helper only. The calling test carries on with the failure
    // recorded.
    static void writeSlot(int slot, const std::string& text) {
        ASSERT_TRUE(engine::writeFileAtomically(saveUtil::slotPath(slot), text));
    }
    // The slot has to exist, because the read result is dereferenced unchecked. Malformed text
    // makes the parser throw, which fails the test.
    static json slotJson(int slot) { return json::parse(*engine::readFile(saveUtil::slotPath(slot))); }

    std::filesystem::path folder_;
};

TEST_F(SaveUtil, SlotFilesLiveInTheDocumentsDirectory) {
    EXPECT_EQ(saveUtil::slotPath(3), folder_.string() + "/save3");
    ASSERT_TRUE(saveUtil::saveGame(2));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "save2"));
    // Slot 2 has to be the sole entry, so a temporary file used while writing must be gone once
    // the save returns.
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename(), "save2") << "a file left beside the slot";
}

TEST_F(SaveUtil, SavingMakesTheDocumentsFolderAgainWhenItWasDeleted) {
    std::filesystem::remove_all(folder_);
    ASSERT_TRUE(saveUtil::saveGame(1));
    EXPECT_EQ(saveUtil::readSlot(1).status, saveUtil::SlotStatus::saved);
    // The mask keeps the read, write and execute bits of owner, group and others. Equality with
    // owner_all therefore means that the new folder gives nothing to group and others.
    EXPECT_EQ(std::filesystem::status(folder_).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(SaveUtil, EveryKindOfFieldSurvivesARoundTrip) {
    GameState& s = gameState;
    s.traveling = false;
    // These values show lost digits: 0.1 and -1/3 have no exact binary form, and
    // 359.99999999999994 is the last double below 360, so writing it with six digits would bring
    // back 360.
    s.travelingX = 0.1;
    s.travelingY = -1.0 / 3.0;
    s.travelingRot = 359.99999999999994;
    s.destination = "heron";
    s.currentLocation = "vulpecula";
    s.currentPlanet = "artemis1_1";
    // Cursa is added twice on purpose. After the seeded artemis the list reads artemis, cursa,
    // vulpecula, cursa, and a save must not merge the duplicates.
    for (const char* id : {"cursa", "vulpecula", "cursa"}) s.visibleStarMapLocations->add(id);
    s.crew.clarence = true;
    s.crewDetailsViewing = "clarence";
    s.shipTotalEnergy = 12;
    s.shipTotalArmor = 1000 * 0.9;
    s.pcWeapons.coilGun = false;
    s.pcShields.level2 = false;
    s.quests.theBeginning.complete = true;
    s.quests.jarvisCoordinates.comlete = true;
    s.quests.yepp.humanDestroyerKilled = true;
    s.AlyaILlaxonProvoked = true;
    s.alyaIMetMary = true;
    s.dialog = "proctorTheBeginning";
    s.gender = "female";
    s.profession = "doctor";
    s.metLlaxon.unset();  // an unset flag stays unset, not false

    ASSERT_TRUE(saveUtil::saveGame(1));
    // Copied after saving, because saveGame() stamps the save date into gameState and the
    // comparison includes it.
    const GameState saved = gameState;
    // The record is blanked so that a field the load fails to restore shows up as a difference.
    gameState = GameState{};
    ASSERT_TRUE(saveUtil::loadGame(1));
    EXPECT_EQ(gameState, saved);
    EXPECT_EQ(gameState.shipTotalArmor, 900);
    EXPECT_EQ(gameState.travelingX, 0.1);
    EXPECT_EQ(gameState.travelingY, -1.0 / 3.0);
    EXPECT_FALSE(gameState.metLlaxon.isSet());
    ASSERT_EQ(gameState.visibleStarMapLocations->length(), 4u);
    // The list counts from 1, so the two cursa entries are at 2 and 4.
    EXPECT_EQ((*gameState.visibleStarMapLocations)[2], "cursa");
    EXPECT_EQ((*gameState.visibleStarMapLocations)[4], "cursa");
    gameState.visibleStarMapLocations->add("lepus");  // the loaded list works
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 5u);
}

// An unset field has no key at all, while a flag set to false is written as false. The difference
// has to survive, since unset and false are separate states of a flag.
TEST_F(SaveUtil, FileHoldsOnlySetFieldsUnderTheirOwnKeys) {
    gameState.quests.jarvisCoordinates.comlete = true;
    gameState.AlyaILlaxonDefeated = true;
    ASSERT_TRUE(saveUtil::saveGame(1));
    const json file = slotJson(1);
    for (const char* absent : {"currentPlanet", "destination", "travelingX", "travelingRot",
                               "dialog", "crewDetailsViewing", "gender", "profession"})
        EXPECT_FALSE(file.contains(absent)) << absent;
    EXPECT_FALSE(file["quests"]["theBeginning"].contains("complete"));
    EXPECT_EQ(file["quests"]["theBeginning"]["started"], true);
    // File keys equal the member names letter for letter, so this flag is stored as comlete.
    // Renaming a key would orphan the value in existing slots.
    EXPECT_EQ(file["quests"]["jarvisCoordinates"]["comlete"], true);
    EXPECT_FALSE(file["quests"]["jarvisCoordinates"].contains("complete"));
    EXPECT_EQ(file["AlyaILlaxonDefeated"], true);
    EXPECT_EQ(file["AlyaILlaxonProvoked"], false);
    EXPECT_EQ(file["shipTotalArmor"], 1000);
    EXPECT_EQ(file["shipTotalEnergy"], 4);
    // The list is stored as an object with its length beside its items, not as a bare array. The
    // loader checks the two against each other.
    EXPECT_EQ(file["visibleStarMapLocations"], json::parse(R"({"length": 1, "items": ["artemis"]})"));

    gameState = GameState{};
    ASSERT_TRUE(saveUtil::loadGame(1));
    // A key missing from the file comes back as unset, not as an empty string or false.
    EXPECT_FALSE(gameState.currentPlanet);
    EXPECT_FALSE(gameState.quests.theBeginning.complete.isSet());
}

TEST_F(SaveUtil, LoadingReplacesTheWholeRecord) {
    ASSERT_TRUE(saveUtil::saveGame(1));
    // The slot has no keys for the planet and the finished quest. A load that merely copied the
    // keys it finds into the running game would leave these values standing.
    gameState.currentPlanet = "cursaI";
    gameState.quests.theBeginning.complete = true;
    gameState.metLepus = true;
    gameState.visibleStarMapLocations->add("cursa");
    ASSERT_TRUE(saveUtil::loadGame(1));
    EXPECT_FALSE(gameState.currentPlanet);
    EXPECT_FALSE(gameState.quests.theBeginning.complete.isSet());
    EXPECT_FALSE(gameState.metLepus);
    EXPECT_EQ(gameState.visibleStarMapLocations->length(), 1u);

    // A return to the start screen afterwards resets the loaded game but for its save date.
    const auto date = gameState.saveDate;
    newGameState();
    EXPECT_FALSE(gameState.currentLocation);
    EXPECT_EQ(gameState.saveDate, date);
}

TEST_F(SaveUtil, SavingAgainReplacesTheSlotAndStampsAFreshDate) {
    gameState.shipTotalEnergy = 5;
    ASSERT_TRUE(saveUtil::saveGame(1));
    // A marker instead of the first date: two saves within the same second get equal stamps, so
    // comparing real dates could fail by chance.
    gameState.saveDate = "stale";
    gameState.shipTotalEnergy = 12;
    ASSERT_TRUE(saveUtil::saveGame(1));
    EXPECT_NE(gameState.saveDate, "stale");
    EXPECT_EQ(slotJson(1)["shipTotalEnergy"], 12);
    EXPECT_EQ(slotJson(1)["saveDate"], *gameState.saveDate);

    // Loading one slot and saving it under another writes an equal record.
    ASSERT_TRUE(saveUtil::loadGame(1));
    ASSERT_TRUE(saveUtil::saveGame(3));
    json first = slotJson(1), third = slotJson(3);
    // The two saves may fall in different seconds, so the dates are left out of the comparison.
    first.erase("saveDate");
    third.erase("saveDate");
    EXPECT_EQ(first, third);
}

TEST_F(SaveUtil, SaveDateIsFormattedInTheCLocale) {
    const char* previousTz = std::getenv("TZ");
    // Copied into a string because the pointer from getenv() may no longer be valid once setenv()
    // has changed the variable.
    const std::string savedTz = previousTz ? previousTz : "";
    // With the local zone set to UTC, the formatted time equals the fields below on any machine.
    // tzset() makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and 11 is December.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    // The single-digit day, minute and second show the padding: 5, 7 and 9 become 05, 07 and 09.
    EXPECT_EQ(saveUtil::formatSaveDate(timegm(&when)), "Mar 05, 2026 at 14:07:09");
    when.tm_mon = 11;
    when.tm_mday = 31;
    when.tm_hour = 0;
    when.tm_min = 0;
    when.tm_sec = 0;
    EXPECT_EQ(saveUtil::formatSaveDate(timegm(&when)), "Dec 31, 2026 at 00:00:00");
    // The zone belongs to the whole process, so it is put back for later tests, or removed if it
    // was not set. The checks above are EXPECTs, which do not return early, so a mismatch still
    // gets here.
    if (previousTz) setenv("TZ", savedTz.c_str(), 1);
    else unsetenv("TZ");
    tzset();

    ASSERT_TRUE(saveUtil::saveGame(4));
    // This date comes from the real clock, so only its shape can be checked.
    EXPECT_TRUE(std::regex_match(*gameState.saveDate,
                                 std::regex(R"([A-Z][a-z]{2} \d{2}, \d{4} at \d{2}:\d{2}:\d{2})")))
        << *gameState.saveDate;
}

TEST_F(SaveUtil, SlotListsTellEmptySavedAndUnusableApart) {
    ASSERT_TRUE(saveUtil::saveGame(1));
    writeSlot(2, "{ not a game");
    std::filesystem::create_directory(folder_ / "save3");  // a folder where a file should be
    // Starts after the slots are prepared, so it holds only what the reads below report.
    engine::LogCapture log;
    const auto one = saveUtil::readSlot(1);
    EXPECT_EQ(one.status, saveUtil::SlotStatus::saved);
    EXPECT_EQ(one.saveDate, gameState.saveDate);
    EXPECT_EQ(saveUtil::readSlot(2).status, saveUtil::SlotStatus::unusable);
    EXPECT_EQ(saveUtil::readSlot(3).status, saveUtil::SlotStatus::unusable);
    EXPECT_EQ(saveUtil::readSlot(4).status, saveUtil::SlotStatus::empty);
    // A number outside the range is unusable rather than empty, so it does not pass for a free
    // slot.
    EXPECT_EQ(saveUtil::readSlot(0).status, saveUtil::SlotStatus::unusable);
    EXPECT_TRUE(log.contains("save slot 2"));
    EXPECT_TRUE(log.contains("save slot 3"));
    // An empty slot is an ordinary state and is not logged, unlike a damaged one.
    EXPECT_FALSE(log.contains("save slot 4"));
    // Reading a slot never changes it.
    EXPECT_EQ(engine::readFile(saveUtil::slotPath(2)), "{ not a game");
}

TEST_F(SaveUtil, InvalidSlotFilesAreRejectedWholeAndTheGameIsKept) {
    ASSERT_TRUE(saveUtil::saveGame(1));
    const std::string valid = *engine::readFile(saveUtil::slotPath(1));
    const json base = json::parse(valid);
    // Returns the valid save with one value replaced at a JSON pointer, so that a case fails for
    // that value alone. The pointer also creates a missing member, such as travelingX, which a new
    // game does not write, and can reach a list element by its index.
    auto with = [&](const std::string& pointer, const json& value) {
        json j = base;
        j[json::json_pointer(pointer)] = value;
        return j.dump();
    };
    // Removes a top-level key. It serves the cases in which a field the game cannot do without is
    // missing.
    auto without = [&](const std::string& key) {
        json j = base;
        j.erase(key);
        return j.dump();
    };
    // 50000 lists opened and none closed, which a parser that recurses for each level could answer
    // by running out of stack.
    const std::string nested(50000, '[');

    // Some values guard against a careless conversion. The length 4294967297 is 2^32 + 1 and would
    // become 1 in 32 bits, matching the single item; 1e12 and 10000000000 do not fit an int.
    // Others sit just past a limit: energy 101, armour 4.49 and 1000.5, travelingY 2000.5 and 1001
    // stars are refused here, while 100, 4.5, 1000, 2000 and 1000 stars load in the test of the
    // edges further down.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"cut before the last brace", valid.substr(0, valid.rfind('}'))},
        {"garbage", "\x01\x02\xff\xfe garbage \x7f"},
        {"not a record", "[1, 2, 3]"},
        {"null", "null"},
        {"a number", "42"},
        {"deep nesting", nested},
        {"flag as a string", with("/traveling", "false")},
        {"flag as a number", with("/metLepus", 1)},
        {"number as a string", with("/shipTotalArmor", "1000")},
        {"number as a boolean", with("/travelingX", true)},
        {"fractional energy", with("/shipTotalEnergy", 4.5)},
        {"energy as a large real", with("/shipTotalEnergy", 1e12)},
        {"energy beyond a whole number", with("/shipTotalEnergy", 10000000000LL)},
        {"string as a number", with("/dialog", 7)},
        {"crew as a list", with("/crew", json::array({true}))},
        {"crew flag as a string", with("/crew/oleg", "true")},
        {"quests as a flag", with("/quests", true)},
        {"quest as a list", with("/quests/repairs", json::array())},
        {"quest flag as null", with("/quests/jarvisCoordinates/comlete", nullptr)},
        {"list as a plain array", with("/visibleStarMapLocations", json::array({"artemis"}))},
        {"list longer than its items", with("/visibleStarMapLocations/length", 2)},
        {"list shorter than its items", with("/visibleStarMapLocations/length", 0)},
        {"negative list length", with("/visibleStarMapLocations/length", -1)},
        {"huge list length", with("/visibleStarMapLocations/length", 4294967297.0)},
        {"list length as a string", with("/visibleStarMapLocations/length", "1")},
        {"list without items", with("/visibleStarMapLocations", json{{"length", 0}})},
        {"list item not an id", with("/visibleStarMapLocations/items/0", 3)},
        {"unknown star in the list", with("/visibleStarMapLocations/items/0", "earth")},
        {"unknown current star", with("/currentLocation", "earth")},
        {"unknown destination", with("/destination", "../../etc")},
        {"unknown planet", with("/currentPlanet", "artemis")},
        {"no current star", without("currentLocation")},
        {"no visible stars", without("visibleStarMapLocations")},
        {"no energy budget", without("shipTotalEnergy")},
        {"no weapon fitted", without("pcShipEquippedWeapon")},
        {"no shields fitted", without("pcShipEquippedShields")},
        {"no armour", without("shipTotalArmor")},
        {"no star visible", with("/visibleStarMapLocations", json{{"length", 0}, {"items", json::array()}})},
        {"the ship's own star hidden", with("/currentLocation", "cursa")},
        {"the home colony hidden",
         [&] {
             // Two fields change together. Moving the ship alone would be refused because its star
             // is hidden, so cursa is made visible too, and what remains wrong is that artemis is
             // not.
             json j = base;
             j["currentLocation"] = "cursa";
             j["visibleStarMapLocations"] = {{"length", 1}, {"items", {"cursa"}}};
             return j.dump();
         }()},
        {"trip without destination", with("/traveling", true)},
        {"energy at the least whole number", with("/shipTotalEnergy", -2147483648LL)},
        {"negative energy", with("/shipTotalEnergy", -1)},
        {"energy no story gives", with("/shipTotalEnergy", 101)},
        {"no armour left", with("/shipTotalArmor", 0)},
        {"the least armour above 0", with("/shipTotalArmor", 5e-324)},
        {"armour below a made character's after Hydra I", with("/shipTotalArmor", 4.49)},
        {"armour above a new hull's", with("/shipTotalArmor", 1000.5)},
        {"the ship far off the map", with("/travelingX", 1e6)},
        {"the ship at the edge of a double", with("/travelingY", -1e308)},
        {"the ship just off the map", with("/travelingY", 2000.5)},
        {"an unknown weapon", with("/pcShipEquippedWeapon", "photonTorpedoes")},
        {"shields fitted as engines", with("/pcShipEquippedEngines", "shieldsLevel2")},
        {"an unknown crew member viewed", with("/crewDetailsViewing", "francis")},
        {"a far too long save date", with("/saveDate", std::string(257, 'x'))},
        {"a thousand and one visible stars",
         with("/visibleStarMapLocations",
              json{{"length", 1001}, {"items", std::vector<std::string>(1001, "artemis")}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSlot(2, c.text);
        gameState.metTakataka = true;  // the game in progress, different from any slot
        const GameState before = gameState;
        // A new capture for each case, so that a message from an earlier one cannot satisfy the
        // check for slot 2.
        engine::LogCapture log;
        EXPECT_FALSE(saveUtil::loadGame(2));
        EXPECT_EQ(gameState, before);
        EXPECT_TRUE(log.contains("save slot 2")) << c.what;
        // The slot list has to agree with the loader: a file that cannot be loaded must not be
        // shown as a saved game.
        EXPECT_EQ(saveUtil::readSlot(2).status, saveUtil::SlotStatus::unusable);
        EXPECT_EQ(engine::readFile(saveUtil::slotPath(2)), c.text) << "the file is left alone";
    }
}

// A slot that is a link is not followed, wherever it leads, and nothing that is no regular file
// is read: a /proc file that reports no size and never ends, a pipe, a device. Saving over such
// a slot replaces the link itself, never what it leads to.
TEST_F(SaveUtil, ASlotThatIsNoRegularFileIsUnusableAndNeverRead) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(saveUtil::saveGame(1));
    const std::string valid = *engine::readFile(saveUtil::slotPath(1));
    // Lies beside the test folder, not in it, so TearDown() does not reach it and the test removes
    // it at the end.
    const fs::path outside = folder_.string() + "-outside";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a link points to it.
    std::ofstream(outside) << valid;
    const fs::path slot = saveUtil::slotPath(2);
    // Two of the links lead to a perfectly valid save. They are unusable because they are links,
    // which a check of the contents would miss. The target "save1" is relative and resolves from
    // the folder that holds the link.
    const struct {
        const char* what;
        std::function<bool()> make;  // false: this machine cannot make it
    } cases[] = {
        {"a link to a /proc file", [&] { fs::create_symlink("/proc/self/pagemap", slot); return true; }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", slot); return true; }},
        {"a link out of the folder", [&] { fs::create_symlink(outside, slot); return true; }},
        {"a link to another slot", [&] { fs::create_symlink("save1", slot); return true; }},
        {"a named pipe", [&] { return ::mkfifo(slot.c_str(), 0600) == 0; }},
        {"a device", [&] { return ::mknod(slot.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left in the slot. Removing a link deletes the link and not
        // its target, and a missing slot, as in the first pass, is no error.
        fs::remove(slot);
        // Making a device node usually takes special rights, so an ordinary user's run skips that
        // case instead of failing.
        if (!c.make()) {
            std::cout << "cannot make " << c.what << " here: not tried\n";
            continue;
        }
        gameState.metTakataka = true;
        const GameState before = gameState;
        engine::LogCapture log;
        EXPECT_EQ(saveUtil::readSlot(2).status, saveUtil::SlotStatus::unusable);
        EXPECT_FALSE(saveUtil::loadGame(2));
        EXPECT_EQ(gameState, before);
        EXPECT_TRUE(log.contains("save slot 2")) << c.what;

        ASSERT_TRUE(saveUtil::saveGame(2));
        // symlink_status() looks at the entry itself. status() would follow a link to a regular
        // file and report regular even if the link were still there.
        EXPECT_EQ(fs::symlink_status(slot).type(), fs::file_type::regular);
        EXPECT_EQ(saveUtil::readSlot(2).status, saveUtil::SlotStatus::saved);
        // Both link targets have to keep their bytes, which they would lose if the save wrote
        // through the link.
        EXPECT_EQ(*engine::readFile(outside.string()), valid);
        EXPECT_EQ(*engine::readFile(saveUtil::slotPath(1)), valid);
    }
    fs::remove(outside);
}

TEST_F(SaveUtil, HugeFileIsRejectedUnread) {
    // The filler alone reaches the limit, and the 14 characters around it push the file over. The
    // text is well-formed JSON, so the "too large" message below shows that size was the reason
    // and not the syntax.
    std::string huge = R"({"dialog": ")" + std::string(saveUtil::MAX_SAVE_FILE_BYTES, 'x') + R"("})";
    writeSlot(1, huge);
    engine::LogCapture log;
    EXPECT_FALSE(saveUtil::loadGame(1));
    EXPECT_TRUE(log.contains("too large"));
    EXPECT_EQ(saveUtil::readSlot(1).status, saveUtil::SlotStatus::unusable);
}

TEST_F(SaveUtil, NumbersAtTheEdgesOfWhatAGameReachesLoad) {
    // A trip needs a destination: the flag on its own is among the refused files above.
    gameState.traveling = true;
    gameState.destination = "artemis";
    gameState.travelingX = -3000;
    gameState.travelingY = 2000;
    gameState.travelingRot = 1e300;  // any finite heading: the trip turns the ship anew
    gameState.shipTotalArmor = 1000;
    gameState.shipTotalEnergy = 0;
    gameState.crewDetailsViewing = "yepp";
    // Adds 999 to the seeded artemis, which makes 1000 entries, the longest list shown to load.
    for (int n = 1; n < 1000; ++n) gameState.visibleStarMapLocations->add("cursa");
    ASSERT_TRUE(saveUtil::saveGame(1));
    const GameState saved = gameState;
    ASSERT_TRUE(saveUtil::loadGame(1));
    EXPECT_EQ(gameState, saved);
    // The second save tests the opposite ends: the energy goes from 0 to 100 and the armour from
    // 1000 down to 4.5.
    gameState.shipTotalEnergy = 100;
    gameState.shipTotalArmor = 5 * 0.9;  // a made character's hull after the landing on Hydra I
    ASSERT_TRUE(saveUtil::saveGame(1));
    EXPECT_TRUE(saveUtil::loadGame(1));
}

TEST_F(SaveUtil, UnknownKeysAreIgnored) {
    ASSERT_TRUE(saveUtil::saveGame(1));
    json j = slotJson(1);
    // Unknown keys are planted at the top level and inside the crew, the quests, a single quest
    // and the star list. Their values have types a known field there would not accept, so an
    // unknown key's value must not be checked either.
    j["shipName"] = "Wanderer";
    j["crew"]["francis"] = "aboard";
    j["quests"]["sideQuest"] = json::array();
    j["quests"]["repairs"]["extra"] = 3;
    j["visibleStarMapLocations"]["note"] = "ignored";
    writeSlot(1, j.dump());
    const GameState saved = gameState;
    gameState = GameState{};
    ASSERT_TRUE(saveUtil::loadGame(1));
    EXPECT_EQ(gameState, saved);
}

TEST_F(SaveUtil, AnUnknownKeyNestedNearlyAsDeepAsTheFileAllowsIsIgnoredToo) {
    ASSERT_TRUE(saveUtil::saveGame(1));
    const std::string valid = *engine::readFile(saveUtil::slotPath(1));
    // Each level costs two characters, one to open and one to close. With this depth the file
    // comes to the size limit less the length of the valid save plus 10, so it stays below the
    // limit and is judged by its contents.
    const std::size_t depth = saveUtil::MAX_SAVE_FILE_BYTES / 2 - valid.size();
    // Dropping the save's own opening brace lets the deep key become the first member of the same
    // object.
    writeSlot(1, "{\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + ", " +
                     valid.substr(1));
    const GameState saved = gameState;
    gameState = GameState{};
    ASSERT_TRUE(saveUtil::loadGame(1));
    EXPECT_EQ(gameState, saved);
}

TEST_F(SaveUtil, FailedWriteKeepsThePreviousSaveAndIsReported) {
    // Slot 1 holds energy 5 while the game moves on to 12, so the value loaded at the end tells
    // which of the two saves the file contains.
    gameState.shipTotalEnergy = 5;
    ASSERT_TRUE(saveUtil::saveGame(1));
    // The raw bytes are kept, since a partly overwritten file could differ in ways the loaded
    // fields do not show.
    const auto before = engine::readFile(saveUtil::slotPath(1));
    gameState.shipTotalEnergy = 12;
    const auto dated = gameState.saveDate;
    ASSERT_TRUE(dated);
    engine::LogCapture log;
    // Armed only now, so that the first save succeeds and there is an earlier file to protect.
    engine::failNextWriteAfter(20);
    EXPECT_FALSE(saveUtil::saveGame(1));
    EXPECT_EQ(gameState.saveDate, dated) << "only a save that was written dates the game";
    EXPECT_TRUE(log.contains("cannot save the game to save slot 1"));
    EXPECT_EQ(engine::readFile(saveUtil::slotPath(1)), before);
    // The unfinished temporary file has to be cleaned up as well.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "save1.tmp"));
    ASSERT_TRUE(saveUtil::loadGame(1));
    EXPECT_EQ(gameState.shipTotalEnergy, 5);

    // A failed first save leaves the slot empty, and a game never saved undated.
    gameState.saveDate.reset();
    engine::failNextWriteAfter(0);
    EXPECT_FALSE(saveUtil::saveGame(2));
    EXPECT_FALSE(gameState.saveDate);
    // Empty rather than unusable: no partial file may appear under the slot's name.
    EXPECT_EQ(saveUtil::readSlot(2).status, saveUtil::SlotStatus::empty);
}

TEST_F(SaveUtil, SlotsOutsideOneToFourAreRefused) {
    engine::LogCapture log;
    // 0 and 5 are the nearest numbers outside the range, and -1 stands for the negative ones.
    for (int slot : {0, 5, -1}) {
        EXPECT_FALSE(saveUtil::saveGame(slot));
        EXPECT_FALSE(saveUtil::loadGame(slot));
    }
    // A refused save must not create a file under another name either, such as save0 or save5.
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(SaveUtil, EmptySlotCannotBeLoaded) {
    const GameState before = gameState;
    engine::LogCapture log;
    EXPECT_FALSE(saveUtil::loadGame(3));
    EXPECT_EQ(gameState, before);
    // The log has to name the reason, since loadGame() returns the same false for an empty slot as
    // for a damaged one.
    EXPECT_TRUE(log.contains("empty"));
}

}  // namespace
