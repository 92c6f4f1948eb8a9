// Hostile saved games: every field of a real save made wrong in every way, files cut short,
// garbage, wrong encodings, wrong shapes, huge and deeply nested files, and things that are no
// file at all in place of a slot. For each, through the slot lists as a player sees them: the
// slot lists as it must (empty, saved or unusable); a load either works and the game plays on
// (the star map takes input, the menu opens, and the story's next battle starts and its fight
// lasts) or is refused with the game kept; saving over it works; no other slot changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/battle.h"
#include "battle/ships.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "menuHarness.h"

namespace {

using nlohmann::ordered_json;
using Status = saveUtil::SlotStatus;
namespace fs = std::filesystem;

constexpr int HOSTILE = 2;  // the slot each case is written to

struct Case {
    std::string what;
    // Puts the case in place of the slot's file.
    std::function<void(const fs::path&)> make;
    Status expected;  // how the slot lists
    bool saveOverWorks = true;
};

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

Case textCase(std::string what, std::string text, Status expected) {
    return {std::move(what), [text = std::move(text)](const fs::path& file) { writeBytes(file, text); },
            expected};
}

// The record's leaves as JSON pointers, nested maps and the list included.
void leaves(const ordered_json& value, const std::string& at, std::vector<std::string>& into) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) leaves(child, at + "/" + key, into);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) leaves(value[i], at + "/" + std::to_string(i), into);
    } else {
        into.push_back(at);
    }
}

std::string with(const ordered_json& base, const std::string& pointer, const ordered_json& value) {
    ordered_json record = base;
    record[ordered_json::json_pointer(pointer)] = value;
    return record.dump(2);
}

// The record's text with the value at `pointer` replaced by raw text (NaN, Infinity, 1e400).
std::string withRaw(const ordered_json& base, const std::string& pointer, const std::string& raw) {
    const std::string marker = "\"@@raw@@\"";
    std::string text = with(base, pointer, "@@raw@@");
    return text.replace(text.find(marker), marker.size(), raw);
}

// The fields every game in play holds, from its first seeding on: a save without one, or
// without a part of one, is unusable.
bool required(const std::string& pointer) {
    static const std::set<std::string> fields = {
        "currentLocation",        "visibleStarMapLocations", "shipTotalEnergy",
        "shipTotalArmor",         "pcShipEquippedWeapon",    "pcShipEquippedEngines",
        "pcShipEquippedComputer", "pcShipEquippedShields"};
    return fields.count(pointer.substr(1, pointer.find('/', 1) - 1)) > 0;
}

// Every case derived from one real save, `text`, whose record is `base`.
std::vector<Case> hostileCases(const std::string& text, const ordered_json& base) {
    std::vector<Case> cases;
    const std::vector<ordered_json> kinds = {"text", 7, true, nullptr, ordered_json::array(),
                                             ordered_json::object()};

    // Each leaf with a value of every other kind, gone, and beside an unknown key.
    std::vector<std::string> paths;
    leaves(base, "", paths);
    std::set<std::string> extended;
    for (const std::string& path : paths) {
        const ordered_json& value = base[ordered_json::json_pointer(path)];
        for (const ordered_json& kind : kinds) {
            if (kind.type() == value.type() ||
                (kind.is_number() && value.is_number()))  // 7 for 1000 is a range case
                continue;
            cases.push_back(textCase(path + " as " + kind.dump(), with(base, path, kind), Status::unusable));
        }
        ordered_json without = base;
        const auto parent = ordered_json::json_pointer(path).parent_pointer();
        const std::string last = ordered_json::json_pointer(path).back();
        if (without[parent].is_object()) without[parent].erase(last);
        else without[parent].erase(std::stoul(last));
        cases.push_back(textCase(path + " missing", without.dump(2),
                                 required(path) ? Status::unusable : Status::saved));
        if (base[parent].is_object() && extended.insert(parent.to_string()).second)
            cases.push_back(textCase(path + " beside an extra key",
                                     with(base, parent.to_string() + "/extraKey", 1), Status::saved));
    }

    // Numbers out of range, at both ends, and numbers JSON cannot hold, as text.
    const std::vector<std::pair<std::string, ordered_json>> numbers = {
        {"/shipTotalArmor", -1}, {"/shipTotalArmor", 0}, {"/shipTotalArmor", 5e-324},
        {"/shipTotalArmor", 4.49}, {"/shipTotalArmor", 1000.5},
        {"/shipTotalArmor", 1e308}, {"/shipTotalArmor", -1e308},
        {"/shipTotalEnergy", -1}, {"/shipTotalEnergy", INT_MIN}, {"/shipTotalEnergy", INT_MAX},
        {"/shipTotalEnergy", 101}, {"/shipTotalEnergy", 4.5}, {"/shipTotalEnergy", 1e12},
        {"/travelingX", 3000.5}, {"/travelingX", -1e6}, {"/travelingX", 1e308},
        {"/travelingY", 2000.5}, {"/travelingY", -1e308},
        {"/visibleStarMapLocations/length", -1}, {"/visibleStarMapLocations/length", 2},
        {"/visibleStarMapLocations/length", 1e19},
    };
    for (const auto& [path, value] : numbers)
        cases.push_back(textCase(path + " = " + value.dump(), with(base, path, value), Status::unusable));
    for (const char* path : {"/shipTotalArmor", "/shipTotalEnergy", "/travelingX", "/travelingRot"})
        for (const char* raw : {"NaN", "Infinity", "-Infinity", "1e400", "-1e400"})
            cases.push_back(textCase(std::string(path) + " = " + raw, withRaw(base, path, raw),
                                     Status::unusable));
    ordered_json longList = base;
    longList["visibleStarMapLocations"] = {{"length", 1001},
                                           {"items", std::vector<std::string>(1001, "artemis")}};
    cases.push_back(textCase("1001 visible stars", longList.dump(), Status::unusable));
    cases.push_back(textCase("no star visible",
                             with(base, "/visibleStarMapLocations",
                                  {{"length", 0}, {"items", ordered_json::array()}}),
                             Status::unusable));
    cases.push_back(textCase("the ship at a star the map hides", with(base, "/currentLocation", "cursa"),
                             Status::unusable));
    cases.push_back(textCase("a save date of 100000 bytes",
                             with(base, "/saveDate", std::string(100000, '9')), Status::unusable));

    // Ids the game does not know, and ids in the wrong place.
    const std::vector<std::pair<std::string, ordered_json>> ids = {
        {"/currentLocation", "earth"}, {"/currentLocation", ""}, {"/currentLocation", "cursaI"},
        {"/visibleStarMapLocations/items/0", "earth"}, {"/destination", "../../etc/passwd"},
        {"/currentPlanet", "artemis"}, {"/crewDetailsViewing", "francis"},
        {"/pcShipEquippedWeapon", "photonTorpedoes"}, {"/pcShipEquippedWeapon", "shieldsLevel1"},
        {"/pcShipEquippedEngines", "coilGun"}, {"/pcShipEquippedComputer", ""},
        {"/pcShipEquippedShields", "shieldsLevel4"},
    };
    for (const auto& [path, value] : ids)
        cases.push_back(textCase(path + " = " + value.dump(), with(base, path, value), Status::unusable));
    // Ids nothing reads for safety: the game plays on with them.
    cases.push_back(textCase("an unknown dialog", with(base, "/dialog", "noSuchDialog"), Status::saved));
    cases.push_back(textCase("an unknown profession", with(base, "/profession", "bard"), Status::saved));

    // Trips: a valid one resumes and arrives; one that can never arrive is called off.
    ordered_json trip = base;
    trip["traveling"] = true;
    trip["destination"] = "artemis";
    trip["travelingX"] = -1300;
    trip["travelingY"] = 0;
    trip["travelingRot"] = 135;
    cases.push_back(textCase("a trip under way", trip.dump(), Status::saved));
    ordered_json corner = trip;
    corner["travelingX"] = 3000;
    corner["travelingY"] = -2000;
    cases.push_back(textCase("a trip from the map's far corner", corner.dump(), Status::saved));
    cases.push_back(textCase("a trip to a star not on the map", with(trip, "/destination", "lepus"),
                             Status::saved));
    cases.push_back(textCase("a trip of an extreme heading", with(trip, "/travelingRot", -1e308),
                             Status::saved));
    for (const auto& [far, name] : {std::pair{1e6, "1e6"}, {1e308, "1e308"}, {-1e308, "-1e308"}})
        cases.push_back(textCase(std::string("a trip from x ") + name,
                                 with(trip, "/travelingX", far), Status::unusable));
    ordered_json noPlace = trip;
    noPlace.erase("travelingX");
    noPlace.erase("travelingY");
    cases.push_back(textCase("a trip without the ship's place", noPlace.dump(), Status::saved));

    // Cut short at many points.
    for (std::size_t cut = 0; cut < text.size(); cut += std::max<std::size_t>(1, text.size() / 40))
        cases.push_back(textCase("cut at " + std::to_string(cut), text.substr(0, cut), Status::unusable));
    cases.push_back(textCase("the last byte gone", text.substr(0, text.size() - 2), Status::unusable));

    // Bytes that are no saved game.
    engine::Random random;
    random.seed(15);
    for (int n = 0; n < 8; ++n) {
        std::string garbage(std::size_t(random.intInRange(1, 4000)), '\0');
        for (char& byte : garbage) byte = char(random.intInRange(0, 255));
        cases.push_back(textCase("garbage " + std::to_string(n), garbage, Status::unusable));
    }
    std::string withNul = text;
    withNul[text.size() / 2] = '\0';
    cases.push_back(textCase("a NUL byte inside", withNul, Status::unusable));
    cases.push_back(textCase("NUL bytes only", std::string(4096, '\0'), Status::unusable));
    // The reader takes a NUL byte for the end of the text.
    cases.push_back(textCase("a NUL byte after the record", text + std::string(1, '\0'), Status::saved));
    cases.push_back(textCase("a UTF-8 byte order mark", "\xEF\xBB\xBF" + text, Status::saved));
    cases.push_back(textCase("Latin-1 in the save date", withRaw(base, "/saveDate", "\"D\xE9\x63 05\""),
                             Status::unusable));
    cases.push_back(textCase("Latin-1 in a key", "{\"caf\xE9\": 1, " + text.substr(1), Status::unusable));
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (const char c : text) {
        utf16le += c;
        utf16le += '\0';
        utf16be += '\0';
        utf16be += c;
    }
    cases.push_back(textCase("UTF-16 little-endian", utf16le, Status::unusable));
    cases.push_back(textCase("UTF-16 big-endian", utf16be, Status::unusable));

    // JSON of the wrong shape.
    for (const char* shape : {"[]", "{}", "null", "true", "42", "\"save\"", "[1, 2, 3]"})
        cases.push_back(textCase(std::string("the JSON ") + shape, shape, Status::unusable));
    cases.push_back(textCase("the record inside a list", "[" + text + "]", Status::unusable));
    cases.push_back(textCase("the record inside a record", "{\"game\": " + text + "}", Status::unusable));
    cases.push_back(textCase("two records", text + text, Status::unusable));
    // The later of two values counts, and is checked like any other.
    cases.push_back(textCase("a key twice", "{\"shipTotalEnergy\": -5, " + text.substr(1),
                             Status::saved));
    cases.push_back(textCase("a key twice, the later wrong",
                             text.substr(0, text.rfind('}')) + ", \"shipTotalEnergy\": -5}",
                             Status::unusable));

    // Deep nesting, inside a record and alone.
    cases.push_back(textCase("deep nesting alone", std::string(200000, '['), Status::unusable));
    cases.push_back(textCase("deeply nested extra key",
                             "{\"deep\": " + std::string(400000, '[') + std::string(400000, ']') + ", " +
                                 text.substr(1),
                             Status::saved));
    cases.push_back(textCase("deeply nested crew",
                             withRaw(base, "/crew", std::string(20000, '[') + std::string(20000, ']')),
                             Status::unusable));

    // Things that are no save of ours in place of the file.
    cases.push_back({"a file of 200 MB",
                     [text](const fs::path& file) {
                         std::ofstream out(file, std::ios::binary | std::ios::trunc);
                         out << text.substr(0, text.size() - 2) << ", \"pad\": \"";
                         const std::string chunk(1 << 20, 'x');
                         for (int mb = 0; mb < 200; ++mb) out << chunk;
                         out << "\"}\n";
                     },
                     Status::unusable});
    cases.push_back({"a directory",
                     [](const fs::path& file) { fs::create_directory(file); }, Status::unusable,
                     /*saveOverWorks=*/false});
    // A link is never followed, wherever it leads.
    cases.push_back({"a dangling symbolic link",
                     [](const fs::path& file) { fs::create_symlink(file.string() + "-gone", file); },
                     Status::unusable});
    cases.push_back({"a link to a real save",
                     [text](const fs::path& file) {
                         writeBytes(file.string() + "-real", text);
                         fs::create_symlink(file.string() + "-real", file);
                     },
                     Status::unusable});
    cases.push_back({"a link to a /proc file that never ends",
                     [](const fs::path& file) { fs::create_symlink("/proc/self/pagemap", file); },
                     Status::unusable});
    cases.push_back({"a link to a device",
                     [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                     Status::unusable});
    cases.push_back({"a named pipe",
                     [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
                     Status::unusable});
    // Run as root, a file without permissions is still read, so it lists as saved then.
    cases.push_back({"a file no one may read",
                     [text](const fs::path& file) {
                         writeBytes(file, text);
                         fs::permissions(file, fs::perms::none);
                     },
                     ::geteuid() == 0 ? Status::saved : Status::unusable});
    return cases;
}

// The cases run in shards of their own, side by side.
constexpr int SHARDS = 4;

class HostileSaves : public menutest::MenuScenario, public ::testing::WithParamInterface<int> {
protected:
    std::string label(int slot) { return slotLabel(slot); }

    // The game is playable: from wherever the load led, the trip (if any) ends, the star map
    // shows and takes input, and its Menu opens the menu.
    void expectPlayable(const std::string& what) {
        ASSERT_TRUE(game().stepUntil([] { return !gameState.traveling; }, 60 * 60)) << what;
        if (current() == "solarSystemScreen") {
            ASSERT_TRUE(game().stepUntil([&] { return game().findButton("back").has_value(); }, 600));
            game().step(30);
            tap("back");
            ASSERT_TRUE(game().stepUntilScreen("starMapScreen", 600)) << what;
        }
        ASSERT_EQ(current(), "starMapScreen") << what;
        tap("options");
        ASSERT_EQ(current(), "optionsScreen") << what << ": the star map took no input";
    }

    // Saves the game in progress over the hostile slot through the save list.
    void saveOver(const Case& c, Status listed) {
        tap("save");
        ASSERT_EQ(current(), "saveScreen");
        tap("save2");
        if (listed != Status::empty) {
            ASSERT_EQ(current(), "saveConfirmScreen") << c.what;
            tap("yes");
        }
        if (!c.saveOverWorks) {
            EXPECT_EQ(current(), "saveScreen") << c.what;
            EXPECT_EQ(label(HOSTILE), "--Save Failed--") << c.what;
            return;
        }
        ASSERT_EQ(current(), "starMapScreen") << c.what;
        std::string error;
        const auto saved = saveUtil::parseGameState(readSlotFile(HOSTILE), error);
        ASSERT_TRUE(saved) << c.what << ": " << error;
        EXPECT_EQ(*saved, gameState) << c.what;
    }

    // The story goes on from the loaded game: the battle it starts next (every case is a new
    // game's, so the four Llaxon fighters at Cursa) is fought by the loaded ship, which stands
    // through the first seconds of the fight. The case ends there: its tasks go, and the
    // menus' textures come back.
    void expectTheNextBattleLasts(const std::string& what) {
        engine::spawn(
            []() -> engine::Task<> {
                co_await battle::startABattle(battle::GENERIC_BATTLE_FIELD,
                                              std::vector<std::string_view>(4, ships::LLAXON_FIGHTER));
            }(),
            "nextBattle");
        ASSERT_TRUE(game().stepUntilScreen("prepareBattleScreen", 600)) << what;
        tap("fight");
        ASSERT_TRUE(game().stepUntilScreen("battleScreen", 120)) << what;
        game().step(FIGHT_SECONDS * 60);
        EXPECT_EQ(current(), "battleScreen") << what << ": the fight did not last";
        EXPECT_GT(battle::currentBattle->pcShip->currentHitPoints, 0) << what;
        engine::dropAllTasks();
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
    }

    static constexpr int FIGHT_SECONDS = 2;
};

TEST_P(HostileSaves, EverySlotListsLoadsOrIsRefusedAndCanBeSavedOverWithoutHarmToTheOthers) {
    // The real saves the game writes: the slot under attack derives from slot 1's.
    gameState.crew.oleg = true;
    ASSERT_TRUE(saveUtil::saveGame(1));
    const std::string real = readSlotFile(1);
    gameState.shipTotalEnergy = 12;
    gameState.visibleStarMapLocations->add("cursa");
    ASSERT_TRUE(saveUtil::saveGame(3));
    const std::string other = readSlotFile(3);
    const GameState playing = gameState;

    const auto cases = hostileCases(real, ordered_json::parse(real));
    std::map<Status, int> listed;
    for (std::size_t n = std::size_t(GetParam()); n < cases.size(); n += SHARDS) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.what);
        gameState = playing;
        const fs::path file = slotFile(HOSTILE);
        std::error_code ignored;
        fs::remove_all(file);
        fs::remove(file.string() + "-real", ignored);
        c.make(file);

        game().show(frontController::OPTIONS_SCREEN);
        tap("load");
        ASSERT_EQ(current(), "loadScreen");
        const Status status = saveUtil::readSlot(HOSTILE).status;
        ++listed[status];
        EXPECT_EQ(status, c.expected);
        const std::string shown = label(HOSTILE);
        switch (status) {
        case Status::empty: EXPECT_EQ(shown, "--Empty--"); break;
        case Status::unusable: EXPECT_EQ(shown, "--Unusable--"); break;
        case Status::saved: EXPECT_NE(shown, "--Empty--"); EXPECT_NE(shown, "--Unusable--"); break;
        }

        tap("save2");
        if (status == Status::saved) {
            ASSERT_EQ(current(), "loadConfirmScreen");
            tap("yes");
            ASSERT_EQ(current(), "starMapScreen") << "the load was refused";
            expectPlayable(c.what);
        } else {
            EXPECT_EQ(current(), "loadScreen") << "a slot that is not saved is not offered";
            EXPECT_EQ(gameState, playing) << "the game in progress is kept";
            tap("back");
            ASSERT_EQ(current(), "optionsScreen");
        }
        saveOver(c, status);
        if (status == Status::saved && !HasFatalFailure()) expectTheNextBattleLasts(c.what);

        EXPECT_EQ(readSlotFile(1), real) << "slot 1 changed";
        EXPECT_EQ(readSlotFile(3), other) << "slot 3 changed";
        EXPECT_FALSE(fs::exists(fs::symlink_status(slotFile(4)))) << "slot 4 changed";
        if (HasFatalFailure()) return;
    }
    fs::remove_all(slotFile(HOSTILE));
    // The figures the README quotes, summed over the shards.
    std::cout << "shard " << GetParam() + 1 << " of " << SHARDS << " (" << cases.size()
              << " hostile saves in all): " << listed[Status::saved] << " saved, "
              << listed[Status::unusable] << " unusable, " << listed[Status::empty] << " empty\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, HostileSaves, ::testing::Range(0, SHARDS));

}  // namespace
