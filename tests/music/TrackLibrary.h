#pragma once
// The generated music, decoded once for every test in the process: all files are decoded in
// parallel on first use and measured, and only the figures are kept (and the samples of the
// looping track, whose seam is checked sample by sample).
#include <string>
#include <vector>

#include "audio/Analysis.h"

namespace music_test {

extern const std::vector<std::string> kMusicNames;

struct ChannelFigures {
    float peak = 0.0f;
    double rms = 0.0;
    double clickStandOut = 0.0;  // the largest step against the music around it (see TrackLibrary.cpp)
    double clickSeconds = 0.0;   // where it is
    double longestQuietSeconds = 0.0;  // before the ending's tail
    double quietSeconds = 0.0;         // where that silence starts
};

struct Track {
    std::string name;
    bool decoded = false;
    int channels = 0;
    long rate = 0;
    double seconds = 0.0;
    std::vector<ChannelFigures> channelFigures;
    double loudness = 0.0;              // LUFS
    double smallSpeakerLoudness = 0.0;  // LUFS
    assetgen::audio::MixFigures mix;
    double repetitionShare = 0.0;
    assetgen::audio::StereoBuffer samples;  // only of the looping track
};

bool loops(const std::string& name);

// The decoded and measured track of that name; fails the calling test when it did not decode.
const Track& track(const std::string& name);

}  // namespace music_test
