// Decoding PNG files to RGBA pixels: every colour type and depth the format allows, interlaced
// or not, whole or only the top rows a texture keeps; what decodes hold while their pixels wait;
// and the decodes an App holds back until its first frame is presented.
#include "SceneFixture.h"

#include "engine/App.h"
#include "engine/AssetError.h"
#include "engine/ImageDecode.h"

#include <SDL.h>
#include <png.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using engine::detail::ImageDecode;
using enginetest::TempFolder;

constexpr int kWidth = 7;
constexpr int kHeight = 9;  // odd sizes, so that every interlace pass has rows and columns

// The test image, as RGBA bytes; in grey images the grey level of each pixel.
std::array<std::uint8_t, 4> rgbaAt(int x, int y) {
    return {std::uint8_t(x * 30), std::uint8_t(y * 25), std::uint8_t((x + y) * 10),
            std::uint8_t(255 - y * 20)};
}
std::uint8_t greyAt(int x, int y) { return std::uint8_t(x * 20 + y * 5); }
// Palette images use four colours, the last one half transparent.
constexpr std::array<png_color, 4> kPalette{{{10, 20, 30}, {200, 0, 0}, {0, 200, 0}, {0, 0, 200}}};
constexpr std::array<png_byte, 4> kPaletteAlpha{255, 255, 255, 128};
int paletteIndexAt(int x, int y) { return (x + 2 * y) % 4; }

struct Format {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced;
};

// The pixel as the decoder should give it: RGBA bytes.
std::array<std::uint8_t, 4> expectedAt(const Format& format, int x, int y) {
    switch (format.colorType) {
        case PNG_COLOR_TYPE_GRAY: {
            const std::uint8_t grey = greyAt(x, y);
            return {grey, grey, grey, 255};
        }
        case PNG_COLOR_TYPE_PALETTE: {
            const int i = paletteIndexAt(x, y);
            return {kPalette[i].red, kPalette[i].green, kPalette[i].blue, kPaletteAlpha[i]};
        }
        case PNG_COLOR_TYPE_RGB: {
            const auto rgba = rgbaAt(x, y);
            return {rgba[0], rgba[1], rgba[2], 255};
        }
        default: return rgbaAt(x, y);
    }
}

void writePng(const std::string& path, const Format& format) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, format.bitDepth, format.colorType,
                 format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (format.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, kPalette.data(), int(kPalette.size()));
        png_set_tRNS(png, info, kPaletteAlpha.data(), int(kPaletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    const int channels = format.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : format.colorType == PNG_COLOR_TYPE_RGB     ? 3
                                                                      : 1;
    const int bytesPerSample = format.bitDepth / 8;
    std::vector<std::vector<png_byte>> rows(kHeight, std::vector<png_byte>(std::size_t(kWidth) * channels * bytesPerSample));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::array<std::uint8_t, 4> samples = rgbaAt(x, y);
            if (format.colorType == PNG_COLOR_TYPE_GRAY) samples[0] = greyAt(x, y);
            if (format.colorType == PNG_COLOR_TYPE_PALETTE) samples[0] = std::uint8_t(paletteIndexAt(x, y));
            for (int c = 0; c < channels; ++c) {
                png_byte* at = &rows[std::size_t(y)][std::size_t((x * channels + c) * bytesPerSample)];
                at[0] = samples[std::size_t(c)];
                if (bytesPerSample == 2) at[1] = samples[std::size_t(c)];  // v * 257: v in 16 bits
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void expectPixels(const SDL_Surface& pixels, const Format& format, int rows) {
    ASSERT_EQ(pixels.w, kWidth);
    ASSERT_EQ(pixels.h, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto* at = static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch + x * 4;
            const std::array<std::uint8_t, 4> got{at[0], at[1], at[2], at[3]};
            ASSERT_EQ(got, expectedAt(format, x, y)) << format.name << " at " << x << ", " << y;
        }
    }
}

// What decodes hold, once the workers have let go of the decodes they ran.
std::size_t heldOnceWorkersLetGo() {
    for (int wait = 0; wait < 500 && ImageDecode::heldBytes() != 0; ++wait) SDL_Delay(10);
    return ImageDecode::heldBytes();
}

class ImageDecodeFormats : public testing::TestWithParam<Format> {};

TEST_P(ImageDecodeFormats, DecodeToRgbaWholeOrOnlyTheKeptRows) {
    const TempFolder folder;
    const std::string path = folder.file("image.png");
    writePng(path, GetParam());
    expectPixels(ImageDecode::now(path)->pixels(), GetParam(), kHeight);
    expectPixels(ImageDecode::start(path, kWidth, {0, 4})->pixels(), GetParam(), 4);
    EXPECT_EQ(heldOnceWorkersLetGo(), 0u);  // the pixels went with their decodes
}

INSTANTIATE_TEST_SUITE_P(
    Png, ImageDecodeFormats,
    testing::Values(Format{"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
                    Format{"rgbaInterlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
                    Format{"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
                    Format{"rgb", PNG_COLOR_TYPE_RGB, 8, false},
                    Format{"grey", PNG_COLOR_TYPE_GRAY, 8, false},
                    Format{"greyInterlaced", PNG_COLOR_TYPE_GRAY, 8, true},
                    Format{"palette", PNG_COLOR_TYPE_PALETTE, 8, false}),
    [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

TEST(ImageDecodeTest, ACutShortOrMissingFileIsAnAssetErrorNamingIt) {
    const TempFolder folder;
    const std::string whole = folder.file("whole.png");
    writePng(whole, {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false});
    const auto size = std::filesystem::file_size(whole);
    std::vector<char> bytes(size);
    std::ifstream(whole, std::ios::binary).read(bytes.data(), std::streamsize(size));
    const std::string cut = folder.file("cut.png");
    std::ofstream(cut, std::ios::binary).write(bytes.data(), std::streamsize(size / 2));

    for (const std::string& path : std::vector<std::string>{cut, folder.file("missing.png")}) {
        const auto decode = ImageDecode::start(path, kWidth, {0, kHeight});
        try {
            decode->pixels();
            ADD_FAILURE() << path;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.file(), path);
        }
    }
    EXPECT_EQ(heldOnceWorkersLetGo(), 0u);
}

TEST(ImageDecodeTest, DecodesHoldTheirPixelsUntilDropped) {
    const TempFolder folder;
    const std::string path = folder.file("image.png");
    writePng(path, {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false});
    std::vector<std::shared_ptr<ImageDecode>> decodes;
    for (int rows = 1; rows <= 3; ++rows) decodes.push_back(ImageDecode::start(path, kWidth, {0, rows}));
    for (const auto& decode : decodes) decode->pixels();
    EXPECT_EQ(ImageDecode::heldBytes(), std::size_t(kWidth * 4) * (1 + 2 + 3));
    decodes.clear();
    EXPECT_EQ(heldOnceWorkersLetGo(), 0u);
    // One dropped at once holds nothing once a worker that took it up meanwhile is done.
    ImageDecode::start(path, kWidth, {0, kHeight}).reset();
    EXPECT_EQ(heldOnceWorkersLetGo(), 0u);
}

// Whether a worker has run `decode` within about `ms` milliseconds.
bool decodedWithin(const std::shared_ptr<ImageDecode>& decode, int ms) {
    for (int waited = 0; waited < ms && !decode->done(); waited += 5) SDL_Delay(5);
    return decode->done();
}

// An App that draws every frame, as a window does.
engine::AppConfig drawingConfig() {
    engine::AppConfig config = engine::headlessConfig();
    config.drawOnlyForScreenshots = false;
    return config;
}

constexpr Format kRgba{"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, false};

TEST(ImageDecodeTest, DecodesStartedBeforeAnAppsFirstFrameWaitForItUnlessNeededSooner) {
    const TempFolder folder;
    const std::string path = folder.file("image.png");
    writePng(path, kRgba);
    // Queued before the App: decoded while it starts, as the first frame's image is.
    const auto early = ImageDecode::start(path, kWidth, {0, kHeight});
    engine::App app(drawingConfig());
    EXPECT_TRUE(decodedWithin(early, 5000));

    const auto later = ImageDecode::start(path, kWidth, {0, kHeight});
    const auto needed = ImageDecode::start(path, kWidth, {0, kHeight});
    EXPECT_FALSE(decodedWithin(later, 200)) << "a worker decoded it before the first frame";
    expectPixels(needed->pixels(), kRgba, kHeight);  // on this thread, now
    app.step();
    EXPECT_TRUE(decodedWithin(later, 5000)) << "still held back after the first frame";
    expectPixels(later->pixels(), kRgba, kHeight);
}

TEST(ImageDecodeTest, AnAppGoneBeforeItsFirstFrameLetsTheDecodesItHeldBackGo) {
    const TempFolder folder;
    const std::string path = folder.file("image.png");
    writePng(path, kRgba);
    std::shared_ptr<ImageDecode> decode;
    {
        engine::App app(drawingConfig());
        decode = ImageDecode::start(path, kWidth, {0, kHeight});
    }
    EXPECT_TRUE(decodedWithin(decode, 5000));
}

// The texels of larger RGBA images, for the tests of the halved copies and of rows let go.
std::array<std::uint8_t, 4> noisyTexel(int x, int y) {
    const unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
    return {std::uint8_t(h), std::uint8_t(h >> 8), std::uint8_t(h >> 16),
            std::uint8_t((h >> 24) % 3 == 0 ? 0 : h >> 24)};  // a third fully transparent
}

void writeRgbaPng(const std::string& path, int width, int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(std::size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto texel = noisyTexel(x, y);
            std::copy(texel.begin(), texel.end(), row.begin() + std::ptrdiff_t(x) * 4);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::array<std::uint8_t, 4> texelOf(const SDL_Surface& surface, int x, int y) {
    const auto* at = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {at[0], at[1], at[2], at[3]};
}

// The copies are made row by row as the image decodes: each texel must still be the alpha
// weighted mean of its 2 x 2 block, an odd side's last column or row counted twice, at every
// level.
TEST(ImageDecodeTest, HalvedCopiesAreTheAlphaWeightedMeansOfTheirBlocksAtEveryLevel) {
    const TempFolder folder;
    const std::string path = folder.file("odd.png");
    writeRgbaPng(path, 131, 70);  // halves 66 x 35, then 33 x 18
    const auto decode = ImageDecode::now(path, {}, true);
    const std::vector<SDL_Surface*>& halves = decode->halves();
    ASSERT_EQ(halves.size(), 2u);
    const SDL_Surface* from = &decode->pixels();
    for (const SDL_Surface* half : halves) {
        ASSERT_EQ(half->w, (from->w + 1) / 2);
        ASSERT_EQ(half->h, (from->h + 1) / 2);
        for (int y = 0; y < half->h; ++y) {
            for (int x = 0; x < half->w; ++x) {
                unsigned sum[3] = {0, 0, 0};
                unsigned alpha = 0;
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                    const auto in = texelOf(*from, std::min(2 * x + dx, from->w - 1),
                                            std::min(2 * y + dy, from->h - 1));
                    for (int c = 0; c < 3; ++c) sum[c] += unsigned(in[c]) * in[3];
                    alpha += in[3];
                }
                std::array<std::uint8_t, 4> expected{};
                for (int c = 0; c < 3; ++c)
                    expected[c] = std::uint8_t(alpha > 0 ? (sum[c] + alpha / 2) / alpha : 0);
                expected[3] = std::uint8_t((alpha + 2) / 4);
                ASSERT_EQ(texelOf(*half, x, y), expected) << half->w << " x " << half->h << " at " << x << ", " << y;
            }
        }
        from = half;
    }
}

// Rows already on the renderer go back to the system in whole pages; the decode then holds
// that much less, and the rows after them still read as decoded.
TEST(ImageDecodeTest, RowsLetGoOfAreNoLongerHeldAndTheRestStayAsDecoded) {
    const TempFolder folder;
    const std::string path = folder.file("tall.png");
    constexpr int kSide = 256;  // a row of 1 KiB: 256 rows are 64 whole pages
    writeRgbaPng(path, kSide, 2 * kSide);
    const auto decode = ImageDecode::start(path, kSide, {0, 2 * kSide});
    const SDL_Surface& pixels = decode->pixels();
    ASSERT_EQ(decode->rowsSoFar().rows, 2 * kSide);
    const std::size_t whole = ImageDecode::heldBytes();
    EXPECT_EQ(whole, std::size_t(kSide) * 2 * kSide * 4);

    decode->letGoOfRowsAbove(kSide);
    EXPECT_EQ(ImageDecode::heldBytes(), whole / 2);
    decode->letGoOfRowsAbove(kSide / 2);  // rows already gone stay gone, counted once
    decode->letGoOfRowsAbove(kSide + 1);  // less than a page more
    EXPECT_EQ(ImageDecode::heldBytes(), whole / 2);
    for (int y = kSide + 1; y < 2 * kSide; ++y)
        for (int x = 0; x < kSide; ++x) ASSERT_EQ(texelOf(pixels, x, y), noisyTexel(x, y)) << x << ", " << y;
}

}  // namespace
