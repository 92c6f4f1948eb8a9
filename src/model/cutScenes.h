#pragma once
// Cut scenes: captioned stills shown on the cut-scene screen. A cut scene is registered under its
// id; playCutScene fades the caller's layer, starts the cut scene and returns once the cut scene
// has set `complete`. Most cut scenes are written as a CutSceneDefinition:
//
//   model::cutScenes::registerDefinition({
//       .id = "howToNavigate",
//       .imageSet = textureUtil::TUTORIAL,
//       .scenes = {{.image = "navigation.png", .captions = {"...", "...", "..."}},
//                  {.image = "goToMenu.png", .captions = {"..."}}}});
//
//   co_await model::cutScenes::playCutScene(dialogScreenLayer(), "howToNavigate");
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks.h"
#include "model/registries.h"

namespace engine {
class Layer;
}

namespace model::cutScenes {

// The registry is `cutScenes` with the hand-over signal `complete` (model/registries.h).

// Fades `layerToFade` to black (none: no fade), runs the cut scene and returns when it is
// complete. In a window, a cut scene with an image set frees the caller's set once the fade is
// black (releaseSwappableTextures), before its own set decodes. An unknown id is logged and returns at once. Only inside a task.
engine::Task<> playCutScene(std::shared_ptr<engine::Layer> layerToFade, std::string cutScene);

struct Scene {
    std::optional<std::string> image{};   // frame of the image set; none for captions only
    std::vector<std::string> captions{};  // one or more
};

struct CutSceneDefinition {
    std::string id{};
    // textureUtil::INTRO, TUTORIAL or OUTRO; none for captions only.
    std::optional<std::string_view> imageSet{};
    std::vector<Scene> scenes{};
    bool fadeBetweenScenes = false;  // fade the cut-scene screen's layer before each next scene
};

// Registers the cut scene that plays the definition: it loads the image set (when it has one),
// shows each scene on the cut-scene screen until the player has tapped through its captions,
// loads the non-combat set again (when it loaded one) and sets `complete`.
void registerDefinition(CutSceneDefinition definition);

// The definition last registered under `id`, or null for a cut scene written another way.
const CutSceneDefinition* definition(std::string_view id);

}  // namespace model::cutScenes
