/*
 * Decodes and measures the music files on first use and hands out the results by name. A call to
 * track() triggers library(), whose worker threads each take a name, decode the file and compute
 * its figures; the finished map then stays unchanged for the life of the process. A file that
 * fails to decode still gets an entry, marked as not decoded, and the failure is reported in
 * whichever test asks for it.
 */
#include "TrackLibrary.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>

#include "audio/Loudness.h"

namespace music_test {

// Each name is a file name without ".ogg" and a key of the library, so a track missing here is
// neither measured nor found. The header's extern declaration gives this const vector external
// linkage.
const std::vector<std::string> kMusicNames = {
    "background", "charlie",         "clarence",   "oleg",   "pirate", "llaxon",       "takataka",
    "frank",      "proctor",         "lepus",      "syrmaConsultant",  "magistrate", "jarvis", "yepp",
    "malvarBefore", "malvarAfter",   "ants",       "ungiri", "intro",  "encounter",    "battle",
};

bool loops(const std::string& name) { return name == "battle"; }

namespace {

using assetgen::audio::StereoBuffer;

const std::filesystem::path kMusicDir = std::filesystem::path(VARNHOLT_ASSET_DIR) / "audio" / "music";

// An empty `error` means success; otherwise `samples` may be empty or hold only part of the music.
struct Decoded {
    std::string error;
    int channels = 0;
    long rate = 0;
    StereoBuffer samples;
};

Decoded decodeOgg(const std::filesystem::path& path) {
    Decoded decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        decoded.error = "not an Ogg Vorbis file";
        return decoded;
    }
    // From here on the file is open, so every way out has to pass ov_clear.
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    const ogg_int64_t expected = ov_pcm_total(&file, -1);
    // Must come before the reading loop, which takes pcm[1] for the right channel; a mono stream
    // has no such array.
    if (decoded.channels != 2) {
        decoded.error = "not stereo";
        ov_clear(&file);
        return decoded;
    }
    decoded.samples.left.reserve(static_cast<size_t>(expected));
    decoded.samples.right.reserve(static_cast<size_t>(expected));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            decoded.error = "decoding error " + std::to_string(frames);
            break;
        }
        // ov_read_float hands out the decoder's own buffers, valid only until the next read, and
        // often fewer frames than asked for, so exactly `frames` samples are copied each time.
        decoded.samples.left.insert(decoded.samples.left.end(), pcm[0], pcm[0] + frames);
        decoded.samples.right.insert(decoded.samples.right.end(), pcm[1], pcm[1] + frames);
    }
    ov_clear(&file);
    // Looks at the length only when nothing failed before, so that a decoding error keeps its own
    // message.
    if (decoded.error.empty() && decoded.samples.frames() != expected) decoded.error = "shorter than its header says";
    return decoded;
}

double rmsOf(const std::vector<float>& samples, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// A click is a sample step that stands out from the music around it: the second difference at
// one sample against its level over the 10 ms either side (the few samples next to it left out,
// so that a lone step cannot hide itself). Steps below an audible size are no clicks.
// Silence is a run of 50 ms stretches below -60 dBFS, counted until the ending's tail.
ChannelFigures measureChannel(const std::vector<float>& channel, long rate) {
    ChannelFigures figures;
    const size_t n = channel.size();
    const auto window = static_cast<size_t>(rate / 100);
    // Below 40 ms (1764 samples at 44100 Hz) the figures stay zero.
    if (n < 4 * window) return figures;
    double sum = 0.0;
    for (float s : channel) {
        figures.peak = std::max(figures.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    figures.rms = std::sqrt(sum / static_cast<double>(n));
    constexpr double kLeastAudibleStep = 0.01;
    // Entry k holds the sum for all samples before k, so the energy of any stretch is one
    // subtraction and the scan below stays linear in the track's length.
    std::vector<double> sumOfSquares(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double d2 = i < 2 ? 0.0 : channel[i] - 2.0 * channel[i - 1] + channel[i - 2];
        sumOfSquares[i + 1] = sumOfSquares[i] + d2 * d2;
    }
    for (size_t i = window + 2; i + window < n; ++i) {
        const double d2 = channel[i] - 2.0 * channel[i - 1] + channel[i - 2];
        if (std::fabs(d2) < kLeastAudibleStep) continue;
        // Adds samples i+5 to i+window-1 and i-window to i-5, leaving out the nine around i. At
        // 44100 Hz the window is 441, which gives 436 + 437 = 873 samples, the same as 2 * 441 -
        // 9.
        const double around = (sumOfSquares[i + window] - sumOfSquares[i + 5] + sumOfSquares[i - 4] -
                               sumOfSquares[i - window]) / static_cast<double>(2 * window - 9);
        // The floor avoids a division by zero when a step stands in digital silence.
        const double standOut = std::fabs(d2) / std::max(std::sqrt(around), 1e-9);
        if (standOut > figures.clickStandOut) {
            figures.clickStandOut = standOut;
            figures.clickSeconds = static_cast<double>(i) / rate;
        }
    }
    const auto stretch = static_cast<size_t>(rate / 20);
    const size_t tail = static_cast<size_t>(rate) * 4;
    size_t quiet = 0;
    // Stops four seconds before the end, so a fade-out does not count as a hole.
    for (size_t at = 0; at + stretch + tail <= n; at += stretch) {
        quiet = rmsOf(channel, at, stretch) < 0.001 ? quiet + 1 : 0;
        const double seconds = static_cast<double>(quiet * stretch) / rate;
        if (seconds > figures.longestQuietSeconds) {
            figures.longestQuietSeconds = seconds;
            // The run's end minus its length: quiet stretches at 1.00, 1.05 and 1.10 s end at 1.15
            // s and last 0.15 s, so the silence starts at 1.00 s.
            figures.quietSeconds = static_cast<double>(at + stretch) / rate - seconds;
        }
    }
    return figures;
}

Track measure(const std::string& name) {
    Track track;
    track.name = name;
    Decoded decoded = decodeOgg(kMusicDir / (name + ".ogg"));
    track.channels = decoded.channels;
    track.rate = decoded.rate;
    // The name is already set, so the failed track can still be filed under it; `decoded` stays
    // false.
    if (!decoded.error.empty() || decoded.rate <= 0) return track;
    track.decoded = true;
    track.seconds = static_cast<double>(decoded.samples.frames()) / decoded.rate;
    track.channelFigures = {measureChannel(decoded.samples.left, decoded.rate),
                            measureChannel(decoded.samples.right, decoded.rate)};
    track.loudness = assetgen::audio::integratedLoudness(decoded.samples);
    track.smallSpeakerLoudness = assetgen::audio::smallSpeakerLoudness(decoded.samples);
    track.mix = assetgen::audio::analyseMix(decoded.samples);
    track.repetitionShare = assetgen::audio::repetitionShare(track.mix.chroma);
    // Comes last because the move empties the samples that the measurements above read. Other
    // tracks drop theirs on return to save memory.
    if (loops(name)) track.samples = std::move(decoded.samples);
    return track;
}

const std::map<std::string, Track>& library() {
    static const std::map<std::string, Track> tracks = [] {
        std::vector<Track> measured(kMusicNames.size());
        // Each increment hands an index to just one worker, and `measured` has its full size
        // beforehand, so workers write separate elements without a lock.
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        // hardware_concurrency may return 0 when the count is unknown; at least one worker is
        // needed to fill the list.
        const unsigned threads = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (size_t i = next++; i < kMusicNames.size(); i = next++) measured[i] = measure(kMusicNames[i]);
            });
        }
        for (std::thread& worker : workers) worker.join();
        std::map<std::string, Track> byName;
        for (Track& t : measured) byName.emplace(t.name, std::move(t));
        return byName;
    }();
    return tracks;
}

}  // namespace

// A name outside kMusicNames makes at() throw. The failure added here is not fatal and the track
// is returned all the same, so callers check `decoded` before they use its figures.
const Track& track(const std::string& name) {
    const Track& found = library().at(name);
    if (!found.decoded) ADD_FAILURE() << name << ".ogg did not decode as stereo music";
    return found;
}

}  // namespace music_test
