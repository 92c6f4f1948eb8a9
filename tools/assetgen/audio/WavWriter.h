#pragma once
// 16-bit PCM WAV files, mono, at the synthesiser's sample rate.
#include <filesystem>
#include <vector>

namespace assetgen::audio {

bool writeWav(const std::filesystem::path& path, const std::vector<float>& mono);

}  // namespace assetgen::audio
