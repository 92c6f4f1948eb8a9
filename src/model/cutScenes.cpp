#include "model/cutScenes.h"

#include <map>
#include <utility>

#include "atlases.h"
#include "cutSceneScreen/cutSceneScreen.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "frontController.h"
#include "screenUtil.h"
#include "textureUtil.h"

namespace model::cutScenes {

namespace {

// The deck and frame names that an image set publishes.
std::pair<std::shared_ptr<engine::QuadDeck>, FrameNamesPtr> imageSetAtlas(std::string_view set) {
    if (set == textureUtil::INTRO) return {introGfxQuads, introNames};
    if (set == textureUtil::TUTORIAL) return {tutorialGfxQuads, tutorialNames};
    if (set == textureUtil::OUTRO) return {outroGfxQuads, outroNames};
    engine::logError("not an image set for cut scenes: " + std::string(set));
    return {};
}

engine::Task<> play(CutSceneDefinition definition) {
    CutSceneScreen* found = cutSceneScreen::entry();
    if (!found) {
        complete.set();
        co_return;
    }
    CutSceneScreen& screen = *found;  // screen entries live from start-up to the end
    std::pair<std::shared_ptr<engine::QuadDeck>, FrameNamesPtr> atlas;
    if (definition.imageSet) {
        co_await textureUtil::prepareTextures(*definition.imageSet);
        textureUtil::loadTextures(*definition.imageSet);
        atlas = imageSetAtlas(*definition.imageSet);
    }
    // In a window the last still keeps only its own rows once it shows, and the story's set
    // comes back beside them rather than beside every still.
    const std::size_t scenes = definition.scenes.size();
    const bool lastStillAlone = definition.imageSet && engine::Texture::decodesImages() &&
                                scenes > 1 && definition.scenes.back().image;
    for (std::size_t i = 0; i < scenes; ++i) {
        const Scene& scene = definition.scenes[i];
        if (definition.imageSet && i + 1 == scenes) {
            if (lastStillAlone) {
                textureUtil::keepOnlyLastStill();
                atlas = imageSetAtlas(*definition.imageSet);
            }
            textureUtil::prefetchTextures(textureUtil::NON_COMBAT);
        }
        screen.setScene(atlas.first, atlas.second,
                        definition.imageSet ? scene.image : std::nullopt, scene.captions);
        frontController::dispatch(frontController::CUT_SCENE_SCREEN);
        if (lastStillAlone && i + 2 == scenes)
            textureUtil::prefetchLastStill(*definition.imageSet, *definition.scenes.back().image);
        co_await screen.sceneComplete.wait();
        if (definition.fadeBetweenScenes && i + 1 < scenes)
            co_await screenUtil::fadeScreen(screen.layer(), 3);
    }
    if (definition.imageSet) {
        // The last still stays up while the story's set, prefetched as it showed, finishes.
        co_await textureUtil::prepareTextures(textureUtil::NON_COMBAT);
        textureUtil::loadTextures(textureUtil::NON_COMBAT);
    }
    complete.set();
}

std::map<std::string, CutSceneDefinition, std::less<>>& definitions() {
    static std::map<std::string, CutSceneDefinition, std::less<>> byId;
    return byId;
}

}  // namespace

engine::Task<> playCutScene(std::shared_ptr<engine::Layer> layerToFade, std::string cutScene) {
    const CutScene* found = cutScenes.find(cutScene);
    if (!found) co_return;
    const CutScene start = *found;
    if (layerToFade) {
        co_await screenUtil::fadeScreen(std::move(layerToFade), 3);
        // Behind the black, the caller's set goes before a cut scene's images are decoded and
        // uploaded, so that the two sets are never in memory together (their end loads the
        // story's set again). Apps that decode no images keep theirs, as ever.
        const CutSceneDefinition* scene = definition(cutScene);
        if (scene && scene->imageSet && engine::Texture::decodesImages())
            textureUtil::releaseSwappableTextures();
    }
    start();
    co_await complete.wait();
}

void registerDefinition(CutSceneDefinition definition) {
    std::string id = definition.id;
    definitions().insert_or_assign(id, definition);
    cutScenes.add(id, [id, definition = std::move(definition)] {
        complete.reset();
        engine::spawn(play(definition), "cutScene " + id);
    });
}

const CutSceneDefinition* definition(std::string_view id) {
    const auto found = definitions().find(id);
    return found == definitions().end() ? nullptr : &found->second;
}

}  // namespace model::cutScenes
