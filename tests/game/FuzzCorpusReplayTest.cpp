// The fuzzers' kept corpus, crash inputs included, fed again to the saved-game and atlas
// descriptor parsers: what held while fuzzing still holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/parserChecks.h"

namespace {

namespace fs = std::filesystem;

// Feeds every file under the corpus folders of `target` (corpus/<target>, crashes/<target>) to
// `holds`; returns how many there were.
template <class Check>
int replay(const std::string& target, Check holds) {
    int files = 0;
    for (const char* folder : {"corpus", "crashes"}) {
        const fs::path root = fs::path(VARNHOLT_FUZZ_DIR) / folder / target;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            EXPECT_TRUE(holds(bytes)) << entry.path();
            ++files;
        }
    }
    return files;
}

TEST(FuzzCorpusReplay, EverySavedGameInputIsReadOrRefusedAndReadsBackEqual) {
    EXPECT_GT(replay("saves", parserChecks::saveParserHolds), 0);
}

TEST(FuzzCorpusReplay, EveryAtlasDescriptorInputGivesFramesInsideTheImageOrAnAssetError) {
    EXPECT_GT(replay("atlas", parserChecks::atlasParserHolds), 0);
}

}  // namespace
