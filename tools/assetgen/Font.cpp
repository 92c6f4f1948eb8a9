#include "AssetGen.h"

namespace assetgen {

bool installFont(const std::filesystem::path&) { return true; }

}  // namespace assetgen
