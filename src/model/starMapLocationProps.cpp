/*
 * Loads the star and planet atlases and builds props from them. loadTextures() must have run
 * before either getter, because the getters read the decks and frame names it fills; load() only
 * hands that function over and loads nothing itself.
 */
#include "model/starMapLocationProps.h"

#include "atlases.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "textureUtil.h"

namespace model::starMapLocations {

namespace {

// Centres every frame on its origin: with a base width of 300 the corners are at -150 and 150,
// whatever the frame's size in the atlas.
void sizeFrames(engine::QuadDeck& deck, const FrameNames& names) {
    const double half = propBaseWidth / 2;
    for (const auto& [frame, index] : names) deck.setRect(index, -half, -half, half, half);
}

std::shared_ptr<engine::Prop> bodyProp(const std::shared_ptr<engine::QuadDeck>& deck,
                                       const FrameNamesPtr& names, const std::string& frame,
                                       double width, double height, double scale) {
    auto prop = std::make_shared<engine::Prop>(deck, frameIndex(names, frame));
    // A body 450 wide at scale 2 gets prop scale 450 / 300 x 2 = 3 and is drawn 300 x 3 = 900
    // units wide, which is 450 x 2.
    prop->setScale(width / propBaseWidth * scale, height / propBaseWidth * scale);
    return prop;
}

}  // namespace

void loadTextures() {
    textureUtil::loadAtlas("locations");
    sizeFrames(*gfxQuadsLocations, *namesLocations);
    textureUtil::loadAtlas("planets");
    sizeFrames(*gfxQuadsPlanets, *namesPlanets);
}

std::shared_ptr<engine::Prop> getLocationProp(const StarMapLocation& location, double scale) {
    return bodyProp(gfxQuadsLocations, namesLocations, location.textureName, location.width,
                    location.height, scale);
}

std::shared_ptr<engine::Prop> getPlanetProp(const Planet& planet, double scale) {
    return bodyProp(gfxQuadsPlanets, namesPlanets, planet.textureName, planet.width,
                    planet.height, scale);
}

void load() { textureUtil::setStarMapLocationsLoader(loadTextures); }

}  // namespace model::starMapLocations
