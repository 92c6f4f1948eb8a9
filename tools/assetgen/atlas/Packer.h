#pragma once
// Places frame pictures in one image of the least area, skyline bottom-left, with a padded border
// round every frame. Tall pictures are laid on their side (a quarter turn clockwise), which
// packs them tighter and gives the loader's rotated path real data.
#include <optional>
#include <vector>

namespace assetgen {

struct PackInput {
    int width;
    int height;
};

struct Placement {
    int x, y;          // top-left of the stored picture, inside its padding
    bool rotated;      // stored a quarter turn clockwise: width and height swap in the image
    int storedWidth() const;
    int storedHeight() const;
    int width, height;  // the picture's own size
};

struct PackResult {
    int imageWidth, imageHeight;
    std::vector<Placement> placements;  // one per input, same order
};

inline constexpr int kPackPadding = 3;  // pixels round each frame; the inner two repeat its edge
inline constexpr int kMaxImageSide = 4096;

// The image of least area (any width, as high as its lowest frame reaches) that holds every
// picture, or nothing if none up to 4096 x 4096 does. The result depends only on the inputs.
std::optional<PackResult> pack(const std::vector<PackInput>& pictures);

}  // namespace assetgen
