#include "texturePack.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/AssetError.h"
#include "engine/Files.h"
#include "engine/QuadDeck.h"
#include "engine/Texture.h"

int frameIndex(const FrameNamesPtr& names, std::string_view frame) {
    if (!names) return 0;
    const auto found = names->find(frame);
    return found == names->end() ? 0 : found->second;
}

engine::UVQuad atlasFrameUV(double u0, double v0, double u1, double v1, bool textureRotated) {
    if (textureRotated) return {{{u1, v0}, {u1, v1}, {u0, v1}, {u0, v0}}};
    return {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
}

std::vector<AtlasFrame> parseAtlasDescriptor(std::string_view text,
                                             const std::string& fileForErrors) {
    std::vector<AtlasFrame> frames;
    try {
        const auto descriptor = nlohmann::json::parse(text);
        for (const auto& frame : descriptor.at("frames")) {
            const auto& rect = frame.at("spriteColorRect");
            const auto& uv = frame.at("uvRect");
            const double x = rect.at("x").get<double>();
            const double y = rect.at("y").get<double>();
            frames.push_back(AtlasFrame{
                frame.at("name").get<std::string>(),
                engine::Rect{x, y, x + rect.at("width").get<double>(),
                             y + rect.at("height").get<double>()},
                atlasFrameUV(uv.at("u0").get<double>(), uv.at("v0").get<double>(),
                             uv.at("u1").get<double>(), uv.at("v1").get<double>(),
                             frame.value("textureRotated", false))});
        }
    } catch (const nlohmann::json::exception& e) {
        throw engine::AssetError(fileForErrors, std::string("not an atlas descriptor: ") + e.what());
    }
    return frames;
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
                            ImageLoading loading) {
    const auto frames = readDescriptor(descriptorPath);
    TexturePack pack;
    const std::string image = engine::assetPath(imagePath);
    pack.texture = loading == ImageLoading::now
                       ? engine::Texture::load(image, usedHeight(frames))
                       : engine::Texture::loadInBackground(image, usedHeight(frames));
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

void prefetchTexturePack(std::string_view descriptorPath, std::string_view imagePath) {
    engine::Texture::prefetch(engine::assetPath(imagePath), usedHeight(readDescriptor(descriptorPath)));
}

}  // namespace util
