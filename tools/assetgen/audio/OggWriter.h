#pragma once
// Ogg Vorbis encoding of a stereo buffer, with a fixed stream serial number so that the same
// audio always gives the same file.
#include <cstdint>
#include <filesystem>

#include "audio/Dsp.h"

namespace assetgen::audio {

bool writeOggVorbis(const std::filesystem::path& path, const StereoBuffer& audio, uint32_t serial,
                    float quality);

}  // namespace assetgen::audio
