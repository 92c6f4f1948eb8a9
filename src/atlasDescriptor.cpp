// The atlas descriptor parser (texturePack.h), apart from the loader so that it can be checked
// alone, without a renderer.
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/AssetError.h"
#include "texturePack.h"

// Both cases list the corners in the same cyclic order; a rotated frame only starts one corner
// later, at (u1, v0) instead of (u0, v0), which turns the picture by a quarter turn.
engine::UVQuad atlasFrameUV(double u0, double v0, double u1, double v1, bool textureRotated) {
    if (textureRotated) return {{{u1, v0}, {u1, v1}, {u0, v1}, {u0, v0}}};
    return {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
}

namespace {

// A size or place of a frame: finite, and for sizes not negative.
double finiteNumber(const nlohmann::json& object, const char* key, bool size) {
    const double value = object.at(key).get<double>();
    // A size of 0 passes and -1 is refused; a coordinate may have either sign.
    if (!std::isfinite(value) || (size && value < 0))
        throw std::invalid_argument(std::string(key) + " is " + object.at(key).dump());
    return value;
}

// A texture coordinate: a frame lies inside its image, from 0 to 1 both ways.
double textureCoordinate(const nlohmann::json& uv, const char* key) {
    const double value = uv.at(key).get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused too;
    // exactly 0 and 1 pass.
    if (!(value >= 0 && value <= 1))
        throw std::invalid_argument(std::string("its rectangle lies outside the image (") + key +
                                    " is " + uv.at(key).dump() + ")");
    return value;
}

}  // namespace

// All or nothing: one bad frame throws and no partial list is returned. Frames keep the order of
// the descriptor, and an empty list gives an empty result.
std::vector<AtlasFrame> parseAtlasDescriptor(std::string_view text,
                                             const std::string& fileForErrors) {
    std::vector<AtlasFrame> frames;
    try {
        const auto descriptor = nlohmann::json::parse(text);
        const auto& list = descriptor.at("frames");
        if (!list.is_array()) throw std::invalid_argument("frames is not a list");
        for (const auto& frame : list) {
            // Read before the inner try so that the handler below can name the frame.
            const std::string name = frame.at("name").get<std::string>();
            try {
                const auto& rect = frame.at("spriteColorRect");
                const auto& uv = frame.at("uvRect");
                const double x = finiteNumber(rect, "x", false);
                const double y = finiteNumber(rect, "y", false);
                // Width and height become far edges: x = -10 with width 20 gives a rectangle from
                // -10 to 10. A frame without textureRotated counts as unrotated.
                frames.push_back(AtlasFrame{
                    name,
                    engine::Rect{x, y, x + finiteNumber(rect, "width", true),
                                 y + finiteNumber(rect, "height", true)},
                    atlasFrameUV(textureCoordinate(uv, "u0"), textureCoordinate(uv, "v0"),
                                 textureCoordinate(uv, "u1"), textureCoordinate(uv, "v1"),
                                 frame.value("textureRotated", false))});
            } catch (const std::invalid_argument& e) {
                // Adds only the frame's name; the outer handler then adds the file. Missing keys
                // and wrong types raise json exceptions, which skip this handler.
                throw std::invalid_argument("frame " + name + ": " + e.what());
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw engine::AssetError(fileForErrors, std::string("not an atlas descriptor: ") + e.what());
    } catch (const std::invalid_argument& e) {
        throw engine::AssetError(fileForErrors, std::string("not an atlas descriptor: ") + e.what());
    }
    return frames;
}
