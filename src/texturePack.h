#pragma once
// The atlas loader: one descriptor and its image become a TexturePack, a quad deck with one
// entry per frame (numbered from 1 in descriptor order), the frame-name map and the texture.
//
// A descriptor is the JSON file "<descriptor path>.json":
//   { "texture": "crewPack.png",
//     "frames": [ { "name": "oleg.png",
//                   "spriteColorRect": { "x": 0, "y": 0, "width": 300, "height": 300 },
//                   "uvRect": { "u0": 0.1, "v0": 0.2, "u1": 0.4, "v1": 0.5 },
//                   "spriteSourceSize": { "width": 300, "height": 300 },
//                   "spriteTrimmed": false, "textureRotated": false }, ... ] }
// A rotated frame is stored a quarter turn clockwise; its UV quad turns it back upright.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class QuadDeck;
class Texture;
}  // namespace engine

// Frame file name ("oleg.png") to deck index (from 1).
using FrameNames = std::map<std::string, int, std::less<>>;
using FrameNamesPtr = std::shared_ptr<const FrameNames>;

// The deck index of `frame`, or 0 (which shows nothing) when the map is unset or lacks it.
int frameIndex(const FrameNamesPtr& names, std::string_view frame);

struct TexturePack {
    std::shared_ptr<engine::QuadDeck> deck;
    FrameNamesPtr names;
    std::shared_ptr<engine::Texture> texture;
};

// One frame of a descriptor, as the loader reads it.
struct AtlasFrame {
    std::string name;
    engine::Rect rect;  // spriteColorRect: (x, y) to (x + width, y + height)
    engine::UVQuad uv;  // upper-left, upper-right, lower-right, lower-left (world y up)
};

// The UV quad of a region u0..u1 by v0..v1, stored upright or a quarter turn clockwise.
engine::UVQuad atlasFrameUV(double u0, double v0, double u1, double v1, bool textureRotated);

// The frames of a descriptor's text, in order. Throws engine::AssetError naming `fileForErrors`
// when the text is not a descriptor: malformed, of another shape, a frame without its name or
// rectangles, a size or place that is no finite number, or a frame outside its image.
std::vector<AtlasFrame> parseAtlasDescriptor(std::string_view text,
                                             const std::string& fileForErrors);

namespace util {

// Whether the pack's texture is loaded when the loader returns, or later in the background.
enum class ImageLoading { now, inBackground };

// Reads "<descriptorPath>.json" and the image `imagePath`, both relative to the asset root,
// and builds the pack; with `smallerCopies`, its texture keeps halved copies for frames drawn
// far below their size. With `onlyFrame`, the texture keeps only the rows of that frame (none
// when the atlas has no such frame): for an atlas of which one frame is shown, the others
// draw wrong rows. Throws engine::AssetError naming the file that is missing or unreadable.
TexturePack loadTexturePack(std::string_view descriptorPath, std::string_view imagePath,
                            ImageLoading loading = ImageLoading::now, bool smallerCopies = true,
                            std::optional<std::string_view> onlyFrame = std::nullopt);

// Starts loading the pack's image in the background for a later loadTexturePack of it, with
// the same `smallerCopies` and `onlyFrame`.
void prefetchTexturePack(std::string_view descriptorPath, std::string_view imagePath,
                         bool smallerCopies = true,
                         std::optional<std::string_view> onlyFrame = std::nullopt);

}  // namespace util
