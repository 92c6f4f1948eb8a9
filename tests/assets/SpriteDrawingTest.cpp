// Every atlas of the catalogue, loaded as the game loads it in a window, draws its own art at
// every size it is drawn at: frames at their full size match the PNG, and drawn at 1/2 ... 1/16
// of it they match the full-size drawing averaged down.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Audio.h"
#include "support/spriteDrawing.h"

namespace {

TEST(SpriteDrawing, EveryAtlasLoadedAsInAWindowDrawsItsOwnArtAtEverySize) {
    engine::setAssetDirectory(VARNHOLT_ASSET_DIR);
    engine::useSilentAudio();
    engine::AppConfig config = engine::headlessConfig();
    config.drawOnlyForScreenshots = false;  // images decoded on workers, as in a window
    config.width = 1280;
    config.height = 1024;
    engine::App app(config);
    std::vector<std::string_view> seen;
    std::vector<harness::SpriteDrawing> drawings;
    harness::loadAtlasesAsInAWindow(app, [&](const std::vector<std::string_view>& set) {
        for (const std::string_view name : set) {
            seen.push_back(name);
            const auto drawn = harness::drawAtlas(app, name);
            drawings.insert(drawings.end(), drawn.begin(), drawn.end());
        }
    });
    EXPECT_EQ(std::set<std::string_view>(seen.begin(), seen.end()).size(), std::size(atlasCatalogue))
        << "every atlas";
    for (const harness::SpriteDrawing& drawing : drawings) {
        EXPECT_LT(drawing.error, harness::kSoftwareTolerance)
            << drawing.atlas << " " << drawing.frame << " at 1/" << drawing.scale;
    }
    harness::printWorstDrawings(drawings);
    engine::dropAllTasks();
}

}  // namespace
