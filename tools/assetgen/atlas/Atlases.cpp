#include "AssetGen.h"

namespace assetgen {

bool generateAtlases(const std::filesystem::path&) { return true; }

}  // namespace assetgen
