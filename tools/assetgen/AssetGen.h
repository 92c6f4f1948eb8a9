#pragma once
// The asset generator: draws every atlas, synthesises every track and sound, installs the font.
// Each part writes below the asset root it is given and returns false (after a line on stderr)
// when it cannot.
#include <filesystem>

namespace assetgen {

bool generateAtlases(const std::filesystem::path& assetRoot);
bool generateAudio(const std::filesystem::path& assetRoot);
bool installFont(const std::filesystem::path& assetRoot);

}  // namespace assetgen
