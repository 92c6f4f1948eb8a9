/*
 * Shows one scene of a cut scene from the inputs that setScene left behind. display resets the
 * completion signal and the caption counter, then places the optional still and the first caption;
 * from there clickCallback replaces the caption text through the "captionProp" entry. setScene
 * must therefore come before each display, which reads the deck, names and captions as they are.
 */
#include "cutSceneScreen/cutSceneScreen.h"

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/TextBox.h"
#include "fonts.h"
#include "frontController.h"
#include "globals.h"
#include "screenUtil.h"

CutSceneScreen::CutSceneScreen() : Screen(std::string(frontController::CUT_SCENE_SCREEN)) {}

// Replaces all inputs together, so nothing of the previous scene's image or captions is carried
// over.
void CutSceneScreen::setScene(std::shared_ptr<engine::QuadDeck> deck, FrameNamesPtr frameNames,
                              std::optional<std::string> frame,
                              const std::vector<std::string>& sceneCaptions) {
    gfxQuads = std::move(deck);
    names = std::move(frameNames);
    sceneIndex = std::move(frame);
    captions = util::getArrayList<std::string>();
    for (const std::string& caption : sceneCaptions) captions.add(caption);
}

std::shared_ptr<engine::Layer> CutSceneScreen::layer() const {
    const auto found = layers.find("layer");
    return found == layers.end() ? nullptr : found->second;
}

void CutSceneScreen::display() {
    // Without the reset, the signal set by the previous scene would still stand and a wait on this
    // one would end at once.
    sceneComplete.reset();
    sceneWidth = 700;
    sceneHeight = 400;
    // Captions count from 1. With three captions, two releases show the second and third and the
    // next release completes the scene.
    captionIndex = 1;

    const auto screenLayer = addLayer("layer", addFullScreenViewport("viewport"));

    if (gfxQuads) {
        const int index = sceneIndex ? frameIndex(names, *sceneIndex) : 0;
        if (index == 0) engine::logError("cut scene image missing: " + sceneIndex.value_or("(none)"));
        // The still covers 700 by 400 units around y = 50, so it ends at y = -150, above the
        // caption line at -200.
        gfxQuads->setRect(index, -sceneWidth / 2, -sceneHeight / 2, sceneWidth / 2, sceneHeight / 2);
        auto scene = std::make_shared<engine::Prop>(gfxQuads, index);
        scene->setLoc(0, 50);
        screenLayer->insert(scene);
        props["sceneProp"] = scene;
    }

    // at gives a null pointer when there is no first caption; the text box is then made empty, so
    // that clickCallback still finds it.
    const std::string* first = captions.at(1);
    props["captionProp"] = screenUtil::addTextBox(*screenLayer, 0, -200, SCREEN_UNITS_X, 25,
                                                  fonts::style(25), engine::HAlign::Centre,
                                                  engine::VAlign::Top,
                                                  first ? *first : std::string());

    installInput();
}

namespace cutSceneScreen {

void load() { screens::install(std::make_shared<CutSceneScreen>()); }

CutSceneScreen* entry() {
    return screens::findAs<CutSceneScreen>(frontController::CUT_SCENE_SCREEN);
}

}  // namespace cutSceneScreen
