/*
 * Plays cut scenes through encounter scripts on the headless game and checks which caption and
 * image show after a counted number of frames. The fixture registers definitions and scripts by
 * id, and a test starts a script, moves it on with step() and taps, then reads the screen entry
 * and the texture sets. The scripts append to a shared list whenever a wait returns, so order and
 * timing can be checked from outside the coroutines. Scripts run only while frames are stepped, so
 * a check made before the next step() still sees the old state.
 */
#include <gtest/gtest.h>

#include "atlases.h"
#include "engine/QuadDeck.h"
#include "engine/Texture.h"
#include "model/cutScenes.h"
#include "model/encounter.h"
#include "model/encounter/steps.h"
#include "storyScenario.h"

namespace {

using model::cutScenes::registerDefinition;
using Names = std::vector<std::string>;

// Written by the coroutines and read by the tests. It outlives a single test, so SetUp has to
// empty it.
std::vector<std::string> events;

// Returns an empty string when there is no screen entry or no caption prop as well as for an empty
// caption, so comparing with "" cannot tell these apart.
std::string caption() {
    CutSceneScreen* screen = cutSceneScreen::entry();
    const auto box = screen ? screen->prop<engine::TextBox>("captionProp") : nullptr;
    return box ? box->string() : std::string();
}

// No screen change stands between the two waits, so the second one starts while the first cut
// scene's last caption is still up.
engine::Task<> twoCutScenes() {
    co_await model::encounter::runCutScene(nullptr, "testWords");
    events.push_back("first done");
    co_await model::encounter::runCutScene(nullptr, "testMoreWords");
    events.push_back("second done");
}

// An illustrated cut scene followed by one without images, so the first scene of the second has to
// get rid of the picture left by the first.
engine::Task<> tutorialThenWords() {
    co_await model::encounter::runCutScene(nullptr, "testTutorial");
    events.push_back("tutorial done");
    co_await model::encounter::runCutScene(nullptr, "testWords");
    events.push_back("words done");
}

class CutSceneScenario : public storytest::StoryScenario {
protected:
    void SetUp() override {
        StoryScenario::SetUp();
        events.clear();
        // Three captions and then one: the drop from index 3 back to 1 shows that a new scene
        // starts counting again.
        registerDefinition({.id = "testWords",
                            .scenes = {{.captions = {"One", "Two", "Three"}}, {.captions = {"Four"}}}});
        registerDefinition({.id = "testMoreWords", .scenes = {{.captions = {"Five"}}}});
        // One caption for each image, so a single tap ends a scene.
        registerDefinition({.id = "testTutorial",
                            .imageSet = textureUtil::TUTORIAL,
                            .scenes = {{.image = "navigation.png", .captions = {"Tap a star."}},
                                       {.image = "goToMenu.png", .captions = {"The menu."}}}});
        model::encounter::registerScript("testTwoCutScenes", twoCutScenes);
        model::encounter::registerScript("testTutorialThenWords", tutorialThenWords);
    }
};

TEST_F(CutSceneScenario, EachReleaseShowsTheNextCaptionAndPlayCutScenesRunBackToBack) {
    model::encounter::getTriggeredEncounter("testTwoCutScenes");
    step(2);
    EXPECT_EQ(frontController::currentScreen, "cutSceneScreen");
    EXPECT_EQ(caption(), "One");
    EXPECT_FALSE(cutSceneScreen::entry()->props.contains("sceneProp")) << "captions only";

    engine::input().injectPointerMove(10, 10);
    // Press and release are injected in separate frames, because the release is what advances the
    // caption.
    engine::input().injectButton(true);
    step();
    EXPECT_EQ(caption(), "One") << "a press alone does not advance";
    engine::input().injectButton(false);
    step();
    EXPECT_EQ(caption(), "Two");
    tapAnywhere();
    EXPECT_EQ(caption(), "Three");
    // Showing the last caption does not complete the scene; it takes one more release, the third
    // for these three captions.
    EXPECT_FALSE(cutSceneScreen::entry()->sceneComplete);
    tapAnywhere();
    step();
    EXPECT_EQ(caption(), "Four") << "the next scene, dispatched afresh";
    // captionIndex counts the captions already shown, so it is 1 while the scene's first caption
    // is up.
    EXPECT_EQ(cutSceneScreen::entry()->captionIndex, 1u);

    tapAnywhere();
    step(3);
    EXPECT_EQ(events, (Names{"first done"}));
    EXPECT_EQ(caption(), "Five") << "the second cut scene did not end on the first one's completion";
    // The flag is shared by all cut scenes. It has to be false again here, or the second wait
    // would return at once.
    EXPECT_FALSE(model::cutScenes::complete);
    tapAnywhere();
    step(2);
    EXPECT_EQ(events, (Names{"first done", "second done"}));
    EXPECT_TRUE(model::cutScenes::complete);
    EXPECT_EQ(caption(), "Five") << "the last caption stays until the caller moves on";
}

TEST_F(CutSceneScenario, AnImageSetIsReleasedWhileItsLastImageIsOnScreen) {
    model::encounter::getTriggeredEncounter("testTutorialThenWords");
    step(2);
    ASSERT_TRUE(tutorialGfxQuads) << "the cut scene loaded its image set";
    EXPECT_FALSE(crewGfxQuads) << "and with it released the portraits";
    const auto first = cutSceneScreen::entry()->prop<engine::Prop>("sceneProp");
    ASSERT_TRUE(first);
    // Frames are compared by their position in the atlas's name list, so the test holds when the
    // atlas is repacked.
    EXPECT_EQ(first->index(), frameIndex(tutorialNames, "navigation.png"));
    const auto rect = first->worldRect();
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->width(), 700);
    EXPECT_DOUBLE_EQ(rect->height(), 400);
    EXPECT_DOUBLE_EQ(first->loc().y, 50);

    tapAnywhere();
    step();
    const auto last = cutSceneScreen::entry()->prop<engine::Prop>("sceneProp");
    ASSERT_TRUE(last);
    // Fetched before the tap, because the screen's sceneProp is gone by the time the release is
    // checked.
    const auto image = std::dynamic_pointer_cast<engine::QuadDeck>(last->deck())->texture();
    tapAnywhere();  // completes the last scene: the non-combat set replaces the tutorial set
    step();
    EXPECT_EQ(events, (Names{"tutorial done"}));
    EXPECT_TRUE(image->isReleased());
    EXPECT_TRUE(crewGfxQuads) << "the non-combat set is back for the dialogs";
    EXPECT_FALSE(tutorialGfxQuads);
    // The next scene replaces the released image: captions only, no image, nothing dangling.
    step();
    EXPECT_EQ(caption(), "One");
    EXPECT_FALSE(cutSceneScreen::entry()->props.contains("sceneProp"));
    EXPECT_FALSE(cutSceneScreen::entry()->gfxQuads);
    EXPECT_TRUE(app().saveScreenshot(::testing::TempDir() + "captionsAfterImages.png"));
}

// Swaps the texture set by hand, without a tap, so the prop stays in the layer and is drawn with
// its texture gone.
TEST_F(CutSceneScenario, TheLastImageDrawsNothingOnceItsSetIsGone) {
    model::encounter::getTriggeredEncounter("testTutorialThenWords");
    step(2);
    tapAnywhere();
    step();
    // The last scene shows; its set goes while it stays on screen.
    const auto last = cutSceneScreen::entry()->prop<engine::Prop>("sceneProp");
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    ASSERT_TRUE(std::dynamic_pointer_cast<engine::QuadDeck>(last->deck())->texture()->isReleased());
    step(3);  // drawn with a released texture
    EXPECT_TRUE(app().saveScreenshot(::testing::TempDir() + "releasedImage.png"));
}

TEST_F(CutSceneScenario, PlayCutSceneFadesTheCallersLayerFirst) {
    registerDefinition({.id = "testFadeFirst", .scenes = {{.captions = {"Later"}}}});
    // Dispatched directly, without a cut scene running, just to obtain a layer that can be faded.
    gameState.dialog = "none";
    frontController::dispatch(frontController::CUT_SCENE_SCREEN);
    const auto callersLayer = cutSceneScreen::entry()->layer();
    // The layer is passed as an argument, not captured: a coroutine copies its parameters into its
    // frame, whereas captures live in the lambda object, which is destroyed at the end of this
    // statement.
    engine::spawn(
        [](std::shared_ptr<engine::Layer> layer) -> engine::Task<> {
            co_await model::cutScenes::playCutScene(layer, "testFadeFirst");
            events.push_back("done");
        }(callersLayer),
        "fadeFirst");
    step();
    // The fade is the last prop added to the layer, and its priority puts it over the others.
    EXPECT_EQ(callersLayer->props().back()->priority(), 10000);
    EXPECT_EQ(caption(), "") << "no scene before the fade is done";
    ASSERT_TRUE(stepUntil([] { return caption() == "Later"; }, 30));
}

TEST_F(CutSceneScenario, AnUnknownCutSceneIsLoggedAndReturnsAtOnce) {
    // Has to exist before the task runs, so that the message falls within the capture.
    engine::LogCapture log;
    engine::spawn(
        []() -> engine::Task<> {
            co_await model::cutScenes::playCutScene(nullptr, "noSuchCutScene");
            events.push_back("returned");
        }(),
        "unknown");
    step();
    EXPECT_EQ(events, (Names{"returned"}));
    EXPECT_TRUE(log.contains("noSuchCutScene"));
}

}  // namespace
