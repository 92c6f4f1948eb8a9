/*
 * Checks one atlas against a fixed table of frame names. The walk skips the rows of other atlases,
 * builds each file name from its row and looks it up among the names of the atlas, which must be
 * loaded by then. The first name that is not found ends the check with an exception, so later gaps
 * stay unreported.
 */
#include "screenFrames.h"

#include <string>

#include "atlases.h"
#include "engine/AssetError.h"
#include "engine/Files.h"

namespace screenFrames {
namespace {

// One frame, base + ".png", or the numbered run base + first ... base + last (".png" each).
struct Frames {
    std::string_view atlas;
    std::string_view base;
    int first = 0;
    // 0 marks a single frame without a number, so a numbered run has to end at 1 or more.
    int last = 0;
};

constexpr Frames shown[] = {
    {"shared", "arrowLeft"},        {"shared", "arrowLeftPressed"},
    {"shared", "arrowRight"},       {"shared", "arrowRightPressed"},
    {"shared", "asteroid", 1, 5},   {"shared", "bannerBackground"},
    {"shared", "starBackground"},   {"shared", "startScreenBackground"},
    {"shared", "circuitButton"},    {"shared", "circuitButtonPressed"},
    {"shared", "checkBoxChecked"},  {"shared", "checkBoxUnchecked"},
    {"shared", "dialogOptionEven"}, {"shared", "dialogOptionOdd"},
    {"shared", "closest"},          {"shared", "closestPressed"},
    {"shared", "zoom"},             {"shared", "zoomPressed"},
    {"shared", "wheel"},            {"shared", "wheelPointer"},
    {"shared", "reticle"},          {"shared", "directionIndicator"},
    {"shared", "defeat", 1, 10},    {"stars", "stars", 1, 4},
    {"stars", "dust", 1, 2},        {"ships", "pcShipNoOutline"},
    {"ships", "pcShipForBattle", 1, 20},
};

}  // namespace

void check(std::string_view atlasName) {
    const FrameNamesPtr& names = atlas(atlasName).names;
    for (const Frames& frames : shown) {
        if (frames.atlas != atlasName) continue;
        // With first and last both 0 the body runs once and adds no number: "zoom" gives zoom.png,
        // while "dust", 1, 2 gives dust1.png and dust2.png.
        for (int i = frames.first; i <= frames.last; ++i) {
            const std::string frame =
                std::string(frames.base) + (frames.last > 0 ? std::to_string(i) : "") + ".png";
            if (frameIndex(names, frame) != 0) continue;
            const std::string descriptor =
                std::string(atlasCatalogue[atlasIndex(atlasName)].descriptorPath) + ".json";
            throw engine::AssetError(engine::assetPath(descriptor), "it has no frame " + frame);
        }
    }
}

}  // namespace screenFrames
