#pragma once
// The display side of the star systems: the locations and planets atlases and the props that
// show a star or a planet at a requested scale. Every star and planet frame is drawn as a square
// of propBaseWidth units at prop scale 1, so a body of size w at scale s is a square of w x s.
#include <memory>

#include "model/starMapLocations.h"

namespace engine {
class Prop;
}

namespace model::starMapLocations {

// Loads the locations and planets atlases into gfxQuadsLocations/namesLocations and
// gfxQuadsPlanets/namesPlanets (textures in starMapLocationsTex and planetsTex) and sizes every
// frame to a propBaseWidth square centred on its origin. Called by the non-combat texture set.
void loadTextures();

// A new prop showing the star, or the planet, at prop scale (width / propBaseWidth x scale).
// The caller places it and adds it to a layer.
std::shared_ptr<engine::Prop> getLocationProp(const StarMapLocation& location, double scale = 1);
std::shared_ptr<engine::Prop> getPlanetProp(const Planet& planet, double scale = 1);

// The module load: hands loadTextures to the non-combat texture set.
void load();

}  // namespace model::starMapLocations
