// Synthesises every music track and sound effect of the game, in parallel, into
// audio/music/<name>.ogg and audio/sound/<name>.wav below the asset root, and prints a table of
// each track's length, keys, loudness, peak, repetition, bass against mids and loudness through a
// small speaker, as measured on the mastered mix.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "AssetGen.h"
#include "audio/Analysis.h"
#include "audio/Loudness.h"
#include "audio/OggWriter.h"
#include "audio/Sounds.h"
#include "audio/Tracks.h"
#include "audio/WavWriter.h"

namespace assetgen {

namespace {

constexpr float kVorbisQuality = 0.3f;
// The track's place in the list is added to this, so its serial doesn't depend on which thread
// runs first.
constexpr uint32_t kFirstSerial = 0x5648'0001;  // one fixed Ogg serial per track

// Runs every job, even after one has failed, and returns true only if all of them succeeded. The
// calling thread just waits.
bool runInParallel(const std::vector<std::function<bool()>>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    // hardware_concurrency may return 0 when the count is unknown, hence at least one thread; more
    // threads than jobs would have nothing to do.
    const unsigned threads = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), jobs.size()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The atomic increment hands each index to one worker only. A worker ends when the
            // index it draws is past the last job.
            for (size_t job = next++; job < jobs.size(); job = next++) {
                if (!jobs[job]()) ok = false;
            }
        });
    }
    // Joining comes before ok is read and before the locals that the workers and jobs refer to go
    // away.
    for (std::thread& worker : workers) worker.join();
    return ok;
}

// The order of the fields matters, because measure() fills them by position.
struct TrackReport {
    double seconds = 0.0;
    double loudness = 0.0;  // LUFS
    float peak = 0.0f;
    double repetition = 0.0;           // share of 2 s stretches with a near copy
    double band63Over1kDb = 0.0;
    double smallSpeakerLoudness = 0.0;  // LUFS
};

TrackReport measure(const audio::StereoBuffer& mix) {
    const audio::MixFigures figures = audio::analyseMix(mix);
    return {static_cast<double>(mix.frames()) / audio::kSampleRate, audio::integratedLoudness(mix), audio::peakOf(mix),
            audio::repetitionShare(figures.chroma), figures.band63Over1kDb, audio::smallSpeakerLoudness(mix)};
}

void printReport(const std::vector<audio::TrackDesc>& tracks, const std::vector<TrackReport>& reports) {
    std::printf("| Track | Length | Keys | Loudness (LUFS) | Peak (dBFS) | Repetition | 63 Hz / 1 kHz (dB) | "
                "Small speaker (LUFS) |\n|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TrackReport& r = reports[i];
        // Rounded before the split into minutes and seconds, so 119.7 s prints as 2:00 and never
        // as 1:60.
        const int seconds = static_cast<int>(std::lround(r.seconds));
        // The peak is floored at 1e-6, so a silent track prints -120 dB instead of minus infinity.
        std::printf("| %s | %d:%02d | %s | %.1f | %.1f | %.0f%% | %+.1f | %.1f |\n", tracks[i].name, seconds / 60,
                    seconds % 60, audio::keysOf(tracks[i]).c_str(), r.loudness,
                    20.0 * std::log10(std::max(r.peak, 1e-6f)), 100.0 * r.repetition, r.band63Over1kDb,
                    r.smallSpeakerLoudness);
    }
}

}  // namespace

bool generateAudio(const std::filesystem::path& assetRoot) {
    const std::filesystem::path musicDir = assetRoot / "audio" / "music";
    const std::filesystem::path soundDir = assetRoot / "audio" / "sound";
    std::error_code error;
    std::filesystem::create_directories(musicDir, error);
    std::filesystem::create_directories(soundDir, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", musicDir.c_str(), error.message().c_str());
        return false;
    }
    std::vector<std::function<bool()>> jobs;
    const std::vector<audio::TrackDesc>& tracks = audio::musicTracks();
    // Given its full size before the threads start: each job writes only its own element, so no
    // lock is needed and nothing reallocates.
    std::vector<TrackReport> reports(tracks.size());
    // The longest tracks first, so that no long one is left running alone at the end.
    std::vector<size_t> order(tracks.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts indices and leaves the tracks in place, so that i still matches a track with its
    // report and serial.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return audio::trackSeconds(tracks[a]) > audio::trackSeconds(tracks[b]);
    });
    for (size_t i : order) {
        // i is copied because it changes with each turn of the loop. The rest is held by
        // reference, which holds good because runInParallel returns only after all jobs have
        // ended.
        jobs.emplace_back([&, i] {
            const audio::TrackDesc& track = tracks[i];
            const audio::StereoBuffer mix = audio::renderTrack(track);
            reports[i] = measure(mix);
            return audio::writeOggVorbis(musicDir / (std::string(track.name) + ".ogg"), mix,
                                         kFirstSerial + static_cast<uint32_t>(i), kVorbisQuality);
        });
    }
    for (const audio::SoundEffect& effect : audio::soundEffects()) {
        jobs.emplace_back([&] { return audio::writeWav(soundDir / (std::string(effect.name) + ".wav"), effect.render()); });
    }
    const bool ok = runInParallel(jobs);
    // Printed in the order of the track list, whatever order the jobs ran in, and only when every
    // file was written.
    if (ok) printReport(tracks, reports);
    return ok;
}

}  // namespace assetgen
