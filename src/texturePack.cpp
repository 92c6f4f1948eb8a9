#include "texturePack.h"

#include "engine/AssetError.h"
#include "engine/Files.h"
#include "engine/QuadDeck.h"
#include "engine/Texture.h"

int frameIndex(const FrameNamesPtr& names, std::string_view frame) {
    if (!names) return 0;
    const auto found = names->find(frame);
    return found == names->end() ? 0 : found->second;
}

namespace util {

TexturePack loadTexturePack(std::string_view descriptorPath, std::string_view imagePath) {
    const std::string descriptorFile = engine::assetPath(std::string(descriptorPath) + ".json");
    const auto text = engine::readFile(descriptorFile);
    if (!text) throw engine::AssetError(descriptorFile, "the file cannot be read");
    const auto frames = parseAtlasDescriptor(*text, descriptorFile);

    TexturePack pack;
    pack.texture = engine::Texture::load(engine::assetPath(imagePath));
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

}  // namespace util
