// The reference check over everything the game registers, and the ids that the scripts name in
// their steps, read from the sources: neither list is written here.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/dialogBuilder.h"
#include "model/cutScenes.h"
#include "model/references.h"
#include "model/registries.h"
#include "support/GameHarness.h"

#ifndef VARNHOLT_SOURCE_DIR
#error "the test binary defines VARNHOLT_SOURCE_DIR"
#endif

namespace {

using model::references::Kind;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct NamedId {
    Kind kind;
    std::string id;
    std::string where;
};

// The text inside the parentheses that open at `open`, or empty when they never close.
std::string callArguments(const std::string& text, std::size_t open) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return text.substr(open + 1, i - open - 1);
        }
    }
    return {};
}

// The arguments split at their top-level commas.
std::vector<std::string> splitArguments(const std::string& arguments) {
    std::vector<std::string> parts(1);
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        if (inString) {
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if (c == ')' || c == '}') {
            --depth;
        } else if (c == ',' && depth == 0) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

std::vector<std::string> literals(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        found.push_back(text.substr(at + 1, end - at - 1));
        at = end;
    }
    return found;
}

// A step that names ids: which argument names them (-1: every argument) and as what.
struct Step {
    const char* call;
    int argument;
    Kind kind;
};

constexpr Step STEPS[] = {
    {"music", 0, Kind::music},
    {"playMusic", 0, Kind::music},
    {"runDialog", -1, Kind::dialog},
    {"crewTalk", 0, Kind::music},
    {"crewTalk", 1, Kind::dialog},
    {"runCutScene", 1, Kind::cutScene},
    {"playCutScene", 1, Kind::cutScene},
    {"getTriggeredEncounter", -1, Kind::encounter},
    {"always", 0, Kind::encounter},
    {"offer", 0, Kind::encounter},
    {"reveal", -1, Kind::starSystem},
    {"crewPortrait", -1, Kind::crewFrame},
    {"characterPortrait", -1, Kind::characterFrame},
};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every literal id that a step of `text` names.
std::vector<NamedId> namedIds(const std::string& text, const std::string& where) {
    std::vector<NamedId> found;
    for (const Step& step : STEPS) {
        const std::string call = std::string(step.call) + "(";
        for (std::size_t at = text.find(call); at != std::string::npos;
             at = text.find(call, at + 1)) {
            if (at > 0 && isNameChar(text[at - 1])) continue;
            const std::vector<std::string> arguments =
                splitArguments(callArguments(text, at + call.size() - 1));
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                if (step.argument >= 0 && std::size_t(step.argument) != i) continue;
                for (std::string& id : literals(arguments[i]))
                    found.push_back({step.kind, std::move(id), where});
            }
        }
    }
    return found;
}

std::vector<std::string> undefined(const std::vector<NamedId>& ids) {
    std::vector<std::string> faults;
    for (const NamedId& named : ids) {
        if (!model::references::isDefined(named.kind, named.id))
            faults.push_back(named.where + ": " + std::string(model::references::kindName(named.kind)) +
                             " " + named.id);
    }
    return faults;
}

class References : public ::testing::Test {
protected:
    harness::Game game{{.width = harness::SMALL_WINDOW_WIDTH,
                        .height = harness::SMALL_WINDOW_HEIGHT}};
};

TEST_F(References, EveryRegisteredDialogCutScenePlanetAndTravelEncounterHolds) {
    EXPECT_THAT(model::references::faults(), IsEmpty());
}

TEST_F(References, EveryIdTheScriptsNameIsDefined) {
    std::vector<NamedId> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VARNHOLT_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::vector<NamedId> named = namedIds(text.str(), entry.path().filename().string());
        ids.insert(ids.end(), named.begin(), named.end());
    }
    EXPECT_GT(ids.size(), 100u) << "the scan reads the story scripts";
    EXPECT_THAT(undefined(ids), IsEmpty());
}

TEST_F(References, AMisspeltIdInAScriptIsFound) {
    const std::string script = R"(
        music("charlie");
        co_await runDialog(won ? "scanAlyaI" : "scanAlyal");
        co_await runCutScene(dialogLayer(), "landOnAlyaI");
        co_await crewTalk("clarense", "clarenceDefault");
    )";
    EXPECT_THAT(undefined(namedIds(script, "script")),
                ::testing::UnorderedElementsAre("script: music clarense", "script: dialog scanAlyal"));
}

TEST_F(References, AMisspeltFrameAndADanglingOptionLinkAreFound) {
    using namespace model::dialog;
    registerDefinition({.id = "testLinks",
                        .portrait = crewPortrait("olge.png"),
                        .speakers = {{"nowhere", crewPortrait("charlie.png")}},
                        .terminalOptions = {"leave"},
                        .options = {{.name = "ask", .question = "?"},
                                    {.name = "more", .parent = "aks", .question = "?"},
                                    {.name = "late", .wasSelected = "more2", .question = "?"}}});
    model::cutScenes::registerDefinition(
        {.id = "testStill", .imageSet = "tutorial", .scenes = {{.image = "navigaton.png",
                                                                .captions = {"Look."}}}});
    const std::vector<std::string> faults = model::references::faults();
    const auto mentions = [&faults](const std::string& words) {
        return ::testing::Contains(HasSubstr(words));
    };
    EXPECT_THAT(faults, mentions("dialog testLinks: crew portrait olge.png is referred to"));
    EXPECT_THAT(faults, mentions("dialog testLinks: option more follows aks"));
    EXPECT_THAT(faults, mentions("dialog testLinks: option late waits for more2"));
    EXPECT_THAT(faults, mentions("dialog testLinks: terminal option leave"));
    EXPECT_THAT(faults, mentions("dialog testLinks: speaker option nowhere"));
    EXPECT_THAT(faults, mentions("cut scene testStill: image navigaton.png"));
    EXPECT_EQ(faults.size(), 6u);
    EXPECT_THROW(model::references::check(), std::logic_error);
}

TEST_F(References, ARegistrationUnderATakenIdIsAnError) {
    EXPECT_THROW(model::encounter::triggeredEncounters.add("startGame", [] {}), std::logic_error);
    EXPECT_THROW(model::dialog::registerDefinition({.id = "olegIntro"}), std::logic_error);
    EXPECT_THROW(model::cutScenes::registerDefinition({.id = "howToNavigate"}), std::logic_error);
}

}  // namespace
