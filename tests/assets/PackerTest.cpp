// The atlas packer: the image of least area at any width, pictures apart with their padding,
// tall ones on their side, and the same result every run.
#include "atlas/Packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using assetgen::kPackPadding;
using assetgen::PackInput;
using assetgen::PackResult;

long long area(const PackResult& r) { return 1ll * r.imageWidth * r.imageHeight; }

// Every picture inside the image with its padding, and no two padded cells overlapping.
void expectApartAndInside(const PackResult& r) {
    const auto& ps = r.placements;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const auto& a = ps[i];
        EXPECT_GE(a.x, kPackPadding) << i;
        EXPECT_GE(a.y, kPackPadding) << i;
        EXPECT_LE(a.x + a.storedWidth() + kPackPadding, r.imageWidth) << i;
        EXPECT_LE(a.y + a.storedHeight() + kPackPadding, r.imageHeight) << i;
        for (std::size_t j = i + 1; j < ps.size(); ++j) {
            const auto& b = ps[j];
            const bool apart = a.x + a.storedWidth() + 2 * kPackPadding <= b.x ||
                               b.x + b.storedWidth() + 2 * kPackPadding <= a.x ||
                               a.y + a.storedHeight() + 2 * kPackPadding <= b.y ||
                               b.y + b.storedHeight() + 2 * kPackPadding <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(Packer, OnePictureFillsItsImageWithItsPadding) {
    const auto r = assetgen::pack({{1502, 1002}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->imageWidth, 1502 + 2 * kPackPadding);  // no power of two
    EXPECT_EQ(r->imageHeight, 1002 + 2 * kPackPadding);
    EXPECT_FALSE(r->placements[0].rotated);
}

// Four backdrops fill two columns or one at the same area; one column keeps a single backdrop's
// rows as narrow as the backdrop.
TEST(Packer, AmongEqualAreasTheNarrowerImageWins) {
    const auto r = assetgen::pack(std::vector<PackInput>(4, {1024, 600}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->imageWidth, 1024 + 2 * kPackPadding);
    EXPECT_EQ(r->imageHeight, 4 * (600 + 2 * kPackPadding));
    expectApartAndInside(*r);
}

// Mixed sizes as the atlases have them: no padded cell overlaps another, the image ends where
// the lowest cell does, the tall pictures lie on their side, and little of the image is empty.
TEST(Packer, MixedPicturesPackTightlyAndApart) {
    std::vector<PackInput> pictures;
    for (int i = 0; i < 10; ++i) pictures.push_back({650, 496});
    pictures.push_back({300, 300});
    for (int i = 0; i < 3; ++i) pictures.push_back({123, 150});
    for (int i = 0; i < 20; ++i) pictures.push_back({199, 485});
    const auto r = assetgen::pack(pictures);
    ASSERT_TRUE(r);
    expectApartAndInside(*r);
    int lowest = 0;
    long long cells = 0;
    for (const auto& p : r->placements) {
        lowest = std::max(lowest, p.y + p.storedHeight() + kPackPadding);
        cells += 1ll * (p.width + 2 * kPackPadding) * (p.height + 2 * kPackPadding);
    }
    EXPECT_EQ(r->imageHeight, lowest);
    for (std::size_t i = 14; i < pictures.size(); ++i) EXPECT_TRUE(r->placements[i].rotated) << i;
    for (std::size_t i = 0; i < 14; ++i) EXPECT_FALSE(r->placements[i].rotated) << i;
    EXPECT_LE(area(*r), cells * 110 / 100);  // within a tenth of the cells themselves
}

TEST(Packer, TheSameInputsGiveTheSamePack) {
    std::vector<PackInput> pictures;
    for (int i = 0; i < 40; ++i) pictures.push_back({60 + (i * 37) % 200, 50 + (i * 53) % 180});
    const auto a = assetgen::pack(pictures), b = assetgen::pack(pictures);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->imageWidth, b->imageWidth);
    EXPECT_EQ(a->imageHeight, b->imageHeight);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(a->placements[i].x, b->placements[i].x);
        EXPECT_EQ(a->placements[i].y, b->placements[i].y);
        EXPECT_EQ(a->placements[i].rotated, b->placements[i].rotated);
    }
    expectApartAndInside(*a);
}

TEST(Packer, PicturesThatFitNoImageGiveNothing) {
    EXPECT_FALSE(assetgen::pack({{4096, 100}}));  // too wide with its padding
    EXPECT_FALSE(assetgen::pack(std::vector<PackInput>(5, {2000, 2000})));
    EXPECT_TRUE(assetgen::pack({{4096 - 2 * kPackPadding, 100}}));
}

}  // namespace
