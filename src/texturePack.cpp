/*
 * Builds a deck, a name map and a texture from an atlas descriptor and its image. The descriptor
 * is read first, because its frames decide which rows of the image are kept. Loading and
 * prefetching work out those rows the same way, and the index stored under a frame's name is that
 * of its deck entry.
 */
#include "texturePack.h"

#include <algorithm>

#include "engine/AssetError.h"
#include "engine/Files.h"
#include "engine/QuadDeck.h"
#include "engine/Texture.h"

int frameIndex(const FrameNamesPtr& names, std::string_view frame) {
    if (!names) return 0;
    const auto found = names->find(frame);
    return found == names->end() ? 0 : found->second;
}

namespace {

std::vector<AtlasFrame> readDescriptor(std::string_view descriptorPath) {
    const std::string descriptorFile = engine::assetPath(std::string(descriptorPath) + ".json");
    const auto text = engine::readFile(descriptorFile);
    if (!text) throw engine::AssetError(descriptorFile, "the file cannot be read");
    return parseAtlasDescriptor(*text, descriptorFile);
}

// The rows of the image that the frames reach (or `onlyFrame` alone, none when the atlas has no
// such frame), as fractions of its height: the rest is not kept.
engine::UsedRows usedRows(const std::vector<AtlasFrame>& frames,
                          std::optional<std::string_view> onlyFrame) {
    // The bounds start inverted, so when no frame matches, lowest stays 0 and the min in the
    // return gives the empty range 0 to 0. For a frame spanning 0.2 to 0.5, asking for it alone
    // gives 0.2 to 0.5; without onlyFrame the range starts at 0 regardless.
    double highest = 1, lowest = 0;
    for (const AtlasFrame& frame : frames) {
        if (onlyFrame && frame.name != *onlyFrame) continue;
        for (const engine::Vec2& corner : frame.uv) {
            highest = std::min(highest, corner.y);
            lowest = std::max(lowest, corner.y);
        }
    }
    return {onlyFrame ? std::min(highest, lowest) : 0.0, lowest};
}

}  // namespace

namespace util {

TexturePack loadTexturePack(std::string_view descriptorPath, std::string_view imagePath,
                            ImageLoading loading, bool smallerCopies,
                            std::optional<std::string_view> onlyFrame) {
    const auto frames = readDescriptor(descriptorPath);
    TexturePack pack;
    const std::string image = engine::assetPath(imagePath);
    const engine::UsedRows used = usedRows(frames, onlyFrame);
    pack.texture = loading == ImageLoading::now
                       ? engine::Texture::load(image, used, smallerCopies)
                       : engine::Texture::loadInBackground(image, used, smallerCopies);
    pack.deck = std::make_shared<engine::QuadDeck>(pack.texture, int(frames.size()));
    auto names = std::make_shared<FrameNames>();
    for (int i = 1; i <= int(frames.size()); ++i) {
        const AtlasFrame& frame = frames[std::size_t(i - 1)];
        // emplace keeps the first entry, so a name listed twice leads to its first frame, while
        // the later one still fills its own deck index.
        names->emplace(frame.name, i);
        pack.deck->setUVQuad(i, frame.uv);
        pack.deck->setRect(i, frame.rect);
    }
    pack.names = std::move(names);
    return pack;
}

void prefetchTexturePack(std::string_view descriptorPath, std::string_view imagePath,
                         bool smallerCopies, std::optional<std::string_view> onlyFrame) {
    // The descriptor is read within this call, so a missing or malformed one throws here and not
    // in the background.
    engine::Texture::prefetch(engine::assetPath(imagePath),
                              usedRows(readDescriptor(descriptorPath), onlyFrame), smallerCopies);
}

}  // namespace util
