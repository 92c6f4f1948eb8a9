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

// How far down the image the frames reach, as a fraction of its height: the rest is not kept.
double usedHeight(const std::vector<AtlasFrame>& frames) {
    double lowest = 0;
    for (const AtlasFrame& frame : frames) {
        for (const engine::Vec2& corner : frame.uv) lowest = std::max(lowest, corner.y);
    }
    return lowest;
}

}  // namespace

namespace util {

TexturePack loadTexturePack(std::string_view descriptorPath, std::string_view imagePath,
                            ImageLoading loading, bool smallerCopies) {
    const auto frames = readDescriptor(descriptorPath);
    TexturePack pack;
    const std::string image = engine::assetPath(imagePath);
    pack.texture = loading == ImageLoading::now
                       ? engine::Texture::load(image, usedHeight(frames), smallerCopies)
                       : engine::Texture::loadInBackground(image, usedHeight(frames), smallerCopies);
    pack.deck = std::make_shared<engine::QuadDeck>(pack.texture, int(frames.size()));
    auto names = std::make_shared<FrameNames>();
    for (int i = 1; i <= int(frames.size()); ++i) {
        const AtlasFrame& frame = frames[std::size_t(i - 1)];
        names->emplace(frame.name, i);
        pack.deck->setUVQuad(i, frame.uv);
        pack.deck->setRect(i, frame.rect);
    }
    pack.names = std::move(names);
    return pack;
}

void prefetchTexturePack(std::string_view descriptorPath, std::string_view imagePath,
                         bool smallerCopies) {
    engine::Texture::prefetch(engine::assetPath(imagePath), usedHeight(readDescriptor(descriptorPath)),
                              smallerCopies);
}

}  // namespace util
