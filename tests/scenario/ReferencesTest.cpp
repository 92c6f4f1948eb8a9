// The reference check over everything the game registers, and the ids that the scripts name in
// their steps, read from the sources by the build: neither list is written here.
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/dialogBuilder.h"
#include "model/cutScenes.h"
#include "model/references.h"
#include "model/registries.h"
#include "ScriptScan.h"
#include "support/GameHarness.h"

namespace {

using model::references::Kind;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Checks that ids naming dialogs, cut scenes, music, images and options lead to something defined.
// Two tests run the checks over the game's own content and expect empty fault lists; the others
// feed in misspelt ids or taken ones, to prove that the checks do report them. Script ids take two
// steps: the scanner turns source text into named ids with their lines, and scriptFaults() looks
// each of them up. The scanner test works on plain text and needs no running game.
class References : public ::testing::Test {
protected:
    harness::Game game{{.width = harness::SMALL_WINDOW_WIDTH,
                        .height = harness::SMALL_WINDOW_HEIGHT}};
};

TEST_F(References, EveryRegisteredDialogCutScenePlanetAndTravelEncounterHolds) {
    EXPECT_THAT(model::references::faults(), IsEmpty());
}

TEST_F(References, EveryIdTheScriptsNameIsDefined) {
    // An empty list would pass the next check without testing anything, so the number of ids is
    // checked first.
    EXPECT_GT(model::references::scriptReferences().size(), 100u)
        << "the build reads the story scripts";
    EXPECT_THAT(model::references::scriptFaults(model::references::scriptReferences()), IsEmpty());
}

TEST(ScriptScan, EveryStepNamesItsIdsWithTheirLines) {
    const std::string script = R"(
        music("charlie");
        co_await runDialog(won ? "scanAlyaI" : "scanAlyal");
        co_await runCutScene(dialogLayer(), "landOnAlyaI");
        co_await crewTalk("clarense", "clarenceDefault");
        reveal("alya"); remusic("notAStep");
    )";
    // Each find is joined into one string of place, kind and id, so one comparison covers all
    // three. The order of the finds does not matter.
    std::vector<std::string> found;
    for (const scriptrefs::NamedId& named : scriptrefs::namedIds(script, "script.cpp"))
        found.push_back(named.where + " " + named.kind + " " + named.id);
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(
                           "script.cpp:2 music charlie", "script.cpp:3 dialog scanAlyaI",
                           "script.cpp:3 dialog scanAlyal", "script.cpp:4 cutScene landOnAlyaI",
                           "script.cpp:5 music clarense", "script.cpp:5 dialog clarenceDefault",
                           "script.cpp:6 starSystem alya"));
}

TEST_F(References, AMisspeltIdInAScriptIsFound) {
    const std::vector<model::references::ScriptReference> named = {
        {Kind::music, "charlie", "a.cpp:1"},     {Kind::dialog, "scanAlyal", "a.cpp:2"},
        {Kind::cutScene, "landOnAlyaI", "a.cpp:3"}, {Kind::music, "clarense", "a.cpp:4"},
        {Kind::dialog, "clarenceDefault", "a.cpp:4"}};
    EXPECT_THAT(model::references::scriptFaults(named),
                ::testing::UnorderedElementsAre(
                    "a.cpp:2: dialog scanAlyal is named by a step, but not defined",
                    "a.cpp:4: music clarense is named by a step, but not defined"));
}

TEST_F(References, AMisspeltFrameAndADanglingOptionLinkAreFound) {
    using namespace model::dialog;
    // Plants five faults in one dialog: the portrait olge.png, the speaker option nowhere, the
    // terminal option leave, the parent aks and the awaited option more2. The option ask and the
    // portrait charlie.png are valid.
    registerDefinition({.id = "testLinks",
                        .portrait = crewPortrait("olge.png"),
                        .speakers = {{"nowhere", crewPortrait("charlie.png")}},
                        .terminalOptions = {"leave"},
                        .options = {{.name = "ask", .question = "?"},
                                    {.name = "more", .parent = "aks", .question = "?"},
                                    {.name = "late", .wasSelected = "more2", .question = "?"}}});
    // Adds the sixth fault, an image name with a letter missing.
    model::cutScenes::registerDefinition(
        {.id = "testStill", .imageSet = "tutorial", .scenes = {{.image = "navigaton.png",
                                                                .captions = {"Look."}}}});
    const std::vector<std::string> faults = model::references::faults();
    // Matches on part of a message, so the tests don't depend on how each sentence ends.
    const auto mentions = [&faults](const std::string& words) {
        return ::testing::Contains(HasSubstr(words));
    };
    EXPECT_THAT(faults, mentions("dialog testLinks: crew portrait olge.png is referred to"));
    EXPECT_THAT(faults, mentions("dialog testLinks: option more follows aks"));
    EXPECT_THAT(faults, mentions("dialog testLinks: option late waits for more2"));
    EXPECT_THAT(faults, mentions("dialog testLinks: terminal option leave"));
    EXPECT_THAT(faults, mentions("dialog testLinks: speaker option nowhere"));
    EXPECT_THAT(faults, mentions("cut scene testStill: image navigaton.png"));
    // Five faults from the dialog and one from the cut scene: the exact count shows that none is
    // reported twice and that the valid parts raise none.
    EXPECT_EQ(faults.size(), 6u);
    // faults() lists the problems, while check() throws as soon as there are some.
    EXPECT_THROW(model::references::check(), std::logic_error);
}

TEST_F(References, ARegistrationUnderATakenIdIsAnError) {
    // The three ids are already in use by the game's own content. A second registration has to
    // throw rather than silently replace the first.
    EXPECT_THROW(model::encounter::triggeredEncounters.add("startGame", [] {}), std::logic_error);
    EXPECT_THROW(model::dialog::registerDefinition({.id = "olegIntro"}), std::logic_error);
    EXPECT_THROW(model::cutScenes::registerDefinition({.id = "howToNavigate"}), std::logic_error);
}

}  // namespace
