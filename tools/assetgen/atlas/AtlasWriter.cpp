/*
 * Turns the drawn frames of one atlas into a packed PNG, a JSON descriptor of where each frame
 * lies, and a labelled preview sheet. The writer packs the frame sizes, copies each picture into
 * its placement, then saves the image, the descriptor and the preview in that order. Frames,
 * pictures and placements are matched by index throughout, so a reordering in one of them must not
 * reach the others. A frame may be stored on its side; the copying, the descriptor and the preview
 * must agree on the direction of that turn.
 */
#include "atlas/AtlasWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <nlohmann/json.hpp>

#include "atlas/Draw.h"
#include "atlas/Packer.h"

namespace assetgen {

namespace {

// Placements need this much free space on each side, at the image's edge too, because the border
// is written without a bounds check.
constexpr int kExtrude = 2;  // border pixels repeated round each frame against bleeding

// A view into the surface's own memory, valid only while that surface lives.
struct Pixels {
    std::uint32_t* data;
    int stride;  // in pixels
    std::uint32_t& at(int x, int y) { return data[y * stride + x]; }
};

// The flush finishes pending Cairo drawing before the memory is touched directly. Dividing the
// byte stride by 4 assumes a format of four bytes per pixel.
Pixels pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)),
            cairo_image_surface_get_stride(s) / 4};
}

// Copies the picture into its place, turning it a quarter turn clockwise when rotated, then
// repeats its border outwards (wrapping round for seamless tiles).
void blit(cairo_surface_t* atlas, cairo_surface_t* picture, const Placement& p, bool tiles) {
    Pixels dst = pixelsOf(atlas), src = pixelsOf(picture);
    const int sw = p.storedWidth(), sh = p.storedHeight();
    // With a picture 3 high and rotated, stored column 0 reads source row 2 and column 2 reads row
    // 0, so the picture's top left corner lands at the top right.
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            dst.at(p.x + x, p.y + y) = p.rotated ? src.at(y, p.height - 1 - x) : src.at(x, y);
    // For a frame 10 wide, column -1 takes column 9 when tiled and column 0 otherwise. The second
    // addition of n is needed because % keeps the minus sign in C++.
    auto fold = [tiles](int v, int n) {
        if (tiles) return ((v % n) + n) % n;
        return std::clamp(v, 0, n - 1);
    };
    for (int y = -kExtrude; y < sh + kExtrude; ++y)
        for (int x = -kExtrude; x < sw + kExtrude; ++x) {
            if (x >= 0 && x < sw && y >= 0 && y < sh) continue;
            // Reads from the copy already in the atlas, so the border follows the stored
            // orientation and the picture must be in place first.
            dst.at(p.x + x, p.y + y) = dst.at(p.x + fold(x, sw), p.y + fold(y, sh));
        }
    // Tells Cairo that the pixels changed behind its back, so later drawing from the atlas sees
    // them.
    cairo_surface_mark_dirty(atlas);
}

// Sorts indices instead of the frames, which lists them by name while each index still finds its
// placement.
nlohmann::ordered_json descriptor(const CatalogueAtlas& atlas, const PackResult& packed) {
    std::vector<std::size_t> byName(atlas.frames.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(), [&](std::size_t a, std::size_t b) {
        return atlas.frames[a].name < atlas.frames[b].name;
    });
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    const double W = packed.imageWidth, H = packed.imageHeight;
    for (std::size_t i : byName) {
        const CatalogueFrame& f = atlas.frames[i];
        const Placement& p = packed.placements[i];
        nlohmann::ordered_json frame;
        frame["name"] = f.name;
        // Sizes here are those of the upright picture, while the uvRect covers the area as stored.
        // A 100 x 40 frame rotated at (2, 2) in a 256 x 256 image spans 40 x 100 there, so u1 is
        // 42/256 and v1 is 102/256.
        frame["spriteColorRect"] = {{"x", 0}, {"y", 0}, {"width", f.width}, {"height", f.height}};
        frame["uvRect"] = {{"u0", p.x / W},
                           {"v0", p.y / H},
                           {"u1", (p.x + p.storedWidth()) / W},
                           {"v1", (p.y + p.storedHeight()) / H}};
        frame["spriteSourceSize"] = {{"width", f.width}, {"height", f.height}};
        frame["spriteTrimmed"] = false;
        frame["textureRotated"] = p.rotated;
        frames.push_back(std::move(frame));
    }
    nlohmann::ordered_json root;
    root["texture"] = atlas.imageFileName();
    root["frames"] = std::move(frames);
    return root;
}

bool writePng(cairo_surface_t* s, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// A labelled sheet of every frame, read back out of the packed image so that placement and
// rotation are checked by eye as well.
bool writePreview(const CatalogueAtlas& atlas, cairo_surface_t* image, const PackResult& packed,
                  const std::filesystem::path& path) {
    constexpr int kCell = 200, kLabel = 34, kGap = 12, kTitle = 44;
    const int n = static_cast<int>(atlas.frames.size());
    // Rounds the rows up: 10 frames give 8 columns and 2 rows, on a sheet 1708 x 548.
    const int columns = std::min(n, 8), rows = (n + columns - 1) / columns;
    const int w = kGap + columns * (kCell + kGap);
    const int h = kTitle + rows * (kCell + kLabel + kGap) + kGap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(sheet);
    draw::setColor(cr, draw::hex(0x15171d));
    cairo_paint(cr);
    draw::text(cr,
               atlas.name + "  (" + atlas.imagePath() + ", " + std::to_string(packed.imageWidth) +
                   " x " + std::to_string(packed.imageHeight) + ")",
               kGap, 28, 18, draw::hex(0xe8ecf4), false);
    for (int i = 0; i < n; ++i) {
        const CatalogueFrame& f = atlas.frames[i];
        const Placement& p = packed.placements[i];
        const double cx = kGap + (i % columns) * (kCell + kGap);
        const double cy = kTitle + (i / columns) * (kCell + kLabel + kGap);
        for (int ty = 0; ty < kCell; ty += 20)  // checkerboard shows transparency
            for (int tx = 0; tx < kCell; tx += 20) {
                draw::setColor(cr, ((tx + ty) / 20) % 2 ? draw::hex(0x2a2d36) : draw::hex(0x22252d));
                cairo_rectangle(cr, cx + tx, cy + ty, 20, 20);
                cairo_fill(cr);
            }
        // Shrinks large frames to the cell but never enlarges small ones: 400 x 100 is drawn at
        // 0.5 as 200 x 50, with 75 pixels above and below.
        const double s = std::min(1.0, std::min(double(kCell) / f.width, double(kCell) / f.height));
        cairo_save(cr);
        cairo_translate(cr, cx + (kCell - f.width * s) / 2, cy + (kCell - f.height * s) / 2);
        cairo_scale(cr, s, s);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
        // A pattern matrix maps from the drawing to the image, so it takes frame coordinates to
        // atlas pixels. For a rotated frame (x, y) goes to (p.x + height - y, p.y + x), matching
        // the turn made in blit.
        cairo_matrix_t m;
        if (p.rotated)
            cairo_matrix_init(&m, 0, 1, -1, 0, p.x + f.height, p.y);
        else
            cairo_matrix_init(&m, 1, 0, 0, 1, p.x, p.y);
        cairo_pattern_set_matrix(pattern, &m);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        cairo_set_source(cr, pattern);
        cairo_rectangle(cr, 0, 0, f.width, f.height);
        cairo_fill(cr);
        cairo_pattern_destroy(pattern);
        cairo_restore(cr);
        // Drops the last four characters, so "ship.png" is labelled "ship".
        const std::string label = f.name.substr(0, f.name.size() - 4);
        draw::text(cr, label, cx, cy + kCell + 14, 12, draw::hex(0xe8ecf4), false);
        draw::text(cr,
                   std::to_string(f.width) + " x " + std::to_string(f.height) +
                       (p.rotated ? "  rotated" : ""),
                   cx, cy + kCell + 29, 11, draw::hex(0x8f9bb3), false, false);
    }
    cairo_destroy(cr);
    const bool ok = writePng(sheet, path);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace

// Each surface in frames must be the picture of the atlas frame with the same index. They are only
// read here and stay the caller's to destroy.
bool writeAtlas(const CatalogueAtlas& atlas, const std::vector<cairo_surface_t*>& frames,
                const std::filesystem::path& assetRoot) {
    std::vector<PackInput> inputs;
    for (const CatalogueFrame& f : atlas.frames) inputs.push_back({f.width, f.height});
    // Packing comes before any output, so a set that does not fit leaves no files written.
    const auto packed = pack(inputs);
    if (!packed) {
        std::fprintf(stderr, "assetgen: the frames of %s do not fit in one image\n",
                     atlas.name.c_str());
        return false;
    }
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packed->imageWidth, packed->imageHeight);
    for (std::size_t i = 0; i < frames.size(); ++i)
        blit(image, frames[i], packed->placements[i], atlas.frames[i].tiles);

    bool ok = writePng(image, assetRoot / atlas.imagePath());
    const std::filesystem::path descriptorPath = assetRoot / atlas.descriptorFile();
    std::ofstream out(descriptorPath, std::ios::binary);
    out << descriptor(atlas, *packed).dump(1) << '\n';
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", descriptorPath.c_str());
        ok = false;
    }
    // The call stands before && ok so that the preview is still attempted after an earlier write
    // has failed.
    ok = writePreview(atlas, image, *packed, assetRoot / "preview" / (atlas.name + ".png")) && ok;
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace assetgen
