// The star and planet props on the loaded atlases: every frame the star systems name exists,
// and each body is drawn as a square of its size times the requested scale.
#include "explorationHarness.h"
#include "atlases.h"
#include "engine/QuadDeck.h"
#include "model/starMapLocationProps.h"

namespace exploration {
namespace {

using namespace model::starMapLocations;

TEST_F(ExplorationTest, StarAndPlanetPropsShowTheirFramesAsSquaresOfSizeTimesScale) {
    boot();
    gameState.quests.yepp.foundOutAntsAttackingTheGrove = true;  // the hive is in Heron
    for (const char* id : {"artemis", "cursa", "vulpecula", "pollux", "chara", "alya", "hydra",
                           "lepus", "syrma", "castor", "heron", "antares"}) {
        const auto location = byId(id);
        ASSERT_TRUE(location) << id;
        const auto star = getLocationProp(*location);
        EXPECT_GT(star->index(), 0) << location->textureName;
        EXPECT_NEAR(star->worldRect()->width(), location->width, 1e-9) << id;
        EXPECT_NEAR(getLocationProp(*location, 5)->worldRect()->height(), 5 * location->height,
                    1e-9);
        for (const auto& [planetId, planet] : location->planets) {
            const auto prop = getPlanetProp(planet);
            EXPECT_GT(prop->index(), 0) << planet.textureName;
            EXPECT_DOUBLE_EQ(prop->scale().x, planet.width / 300);
            EXPECT_DOUBLE_EQ(getPlanetProp(planet, 4)->scale().y, planet.height * 4 / 300);
            EXPECT_NEAR(getPlanetProp(planet, 4)->worldRect()->width(), planet.width * 4, 1e-9);
        }
    }
}

TEST_F(ExplorationTest, AnotherTextureSetReleasesTheBodyAtlases) {
    boot();
    ASSERT_TRUE(gfxQuadsPlanets);
    textureUtil::loadTextures(textureUtil::COMBAT);
    EXPECT_FALSE(gfxQuadsPlanets);
    EXPECT_FALSE(gfxQuadsLocations);
    textureUtil::loadTextures(textureUtil::NON_COMBAT);
    EXPECT_TRUE(gfxQuadsPlanets);
}

}  // namespace
}  // namespace exploration
