#pragma once
// The cut-scene screen: one scene of a cut scene, an optional still and one caption at a time.
// Each release anywhere shows the next caption; the release after the last caption sets
// sceneComplete, which the running cut scene awaits before it dispatches the next scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections.h"
#include "engine/Tasks.h"
#include "screens.h"
#include "texturePack.h"

namespace engine {
class QuadDeck;
}

struct CutSceneScreen : Screen {
    CutSceneScreen();

    // What the next display shows: the image set's deck and frame names (both null for captions
    // only), the frame of the still (none for captions only) and the captions. The cut scene
    // calls it before each dispatch.
    void setScene(std::shared_ptr<engine::QuadDeck> deck, FrameNamesPtr frameNames,
                  std::optional<std::string> frame, const std::vector<std::string>& sceneCaptions);

    // Inputs, set through setScene and kept by destroy.
    std::shared_ptr<engine::QuadDeck> gfxQuads;  // the image set's deck; null for captions only
    FrameNamesPtr names;                          // its frame names
    std::optional<std::string> sceneIndex;        // the frame of the scene image
    util::ArrayList<std::string> captions;        // one or more

    // Output: unset from each display until the release after the last caption.
    engine::Signal sceneComplete;
    std::size_t captionIndex = 1;  // the caption shown, from 1
    double sceneWidth = 700;
    double sceneHeight = 400;

    void display() override;
    // A release shows the next caption or completes the scene (cutSceneSc.cpp).
    void clickCallback(bool down) override;
    // Each press shows the next caption, however quickly it follows, also across scenes.
    bool everyPressCounts() const override { return true; }

    // The screen's one layer while it is displayed, else null.
    std::shared_ptr<engine::Layer> layer() const;
};

namespace cutSceneScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
CutSceneScreen* entry();

}  // namespace cutSceneScreen
