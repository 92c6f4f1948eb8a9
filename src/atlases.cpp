/*
 * Holds the single table of loaded atlases, constant-initialized before dynamic initializers run.
 */
#include "atlases.h"

#include "engine/QuadDeck.h"
#include "engine/Texture.h"

constinit std::array<LoadedAtlas, std::size(atlasCatalogue)> atlases{};
