#include "AssetGen.h"

namespace assetgen {

bool generateAudio(const std::filesystem::path&) { return true; }

}  // namespace assetgen
