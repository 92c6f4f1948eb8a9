#pragma once
// Writes one atlas: packs the painted frames into one image, writes the PNG, the descriptor
// and a labelled contact sheet for review.
#include <cairo.h>

#include <filesystem>
#include <vector>

#include "atlas/FrameCatalogue.h"

namespace assetgen {

// frames[i] is the painted picture of atlas.frames[i]. Returns false after a line on stderr.
bool writeAtlas(const CatalogueAtlas& atlas, const std::vector<cairo_surface_t*>& frames,
                const std::filesystem::path& assetRoot);

}  // namespace assetgen
