// The star-field and dust tiles are laid side by side in random order: any two of a run join
// without a visible edge, left to right and top to bottom.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string kPack = std::string(VARNHOLT_ASSET_DIR) + "/texturePacks/stars/starsPack";

// A tile's brightness over black space, per pixel.
struct Tile {
    std::string name;
    int width = 0, height = 0;
    std::vector<double> light;
    double at(int x, int y) const { return light[std::size_t(y) * width + x]; }
};

std::vector<Tile> readTiles(const std::string& run, int count) {
    std::ifstream in(kPack + ".json");
    if (!in) throw std::runtime_error("cannot read " + kPack + ".json");
    const nlohmann::json descriptor = nlohmann::json::parse(in);
    SDL_Surface* loaded = IMG_Load((kPack + ".png").c_str());
    if (loaded == nullptr) throw std::runtime_error(IMG_GetError());
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Tile> tiles;
    for (int i = 1; i <= count; ++i) {
        Tile tile;
        tile.name = run + std::to_string(i);
        for (const auto& frame : descriptor["frames"]) {
            if (frame["name"] != tile.name + ".png") continue;
            EXPECT_FALSE(frame["textureRotated"].get<bool>()) << tile.name;
            const auto& uv = frame["uvRect"];
            const int x0 = int(std::lround(uv["u0"].get<double>() * image->w));
            const int y0 = int(std::lround(uv["v0"].get<double>() * image->h));
            tile.width = int(std::lround(uv["u1"].get<double>() * image->w)) - x0;
            tile.height = int(std::lround(uv["v1"].get<double>() * image->h)) - y0;
            for (int y = 0; y < tile.height; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(image->pixels) + (y0 + y) * image->pitch;
                for (int x = 0; x < tile.width; ++x) {
                    const std::uint8_t* p = row + (x0 + x) * 4;
                    tile.light.push_back((p[0] + p[1] + p[2]) / 3.0 * p[3] / 255.0);
                }
            }
        }
        EXPECT_FALSE(tile.light.empty()) << tile.name << " is not in the stars pack";
        tiles.push_back(std::move(tile));
    }
    SDL_FreeSurface(image);
    return tiles;
}

// Mean brightness step between column x of `left` and column 0 of `right` (or, across, between
// row y of `top` and row 0 of `bottom`), over the whole edge.
double columnStep(const Tile& left, int x, const Tile& right, int rightX) {
    double sum = 0;
    for (int y = 0; y < left.height; ++y) sum += std::abs(left.at(x, y) - right.at(rightX, y));
    return sum / left.height;
}
double rowStep(const Tile& top, int y, const Tile& bottom, int bottomY) {
    double sum = 0;
    for (int x = 0; x < top.width; ++x) sum += std::abs(top.at(x, y) - bottom.at(x, bottomY));
    return sum / top.width;
}

struct RunCase {
    const char* run;
    int count;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.run; }

class TileRun : public testing::TestWithParam<RunCase> {};

TEST_P(TileRun, AnyTwoTilesJoinAsSmoothlyAsATileChangesInside) {
    const std::vector<Tile> tiles = readTiles(GetParam().run, GetParam().count);
    for (const Tile& a : tiles) {
        ASSERT_EQ(a.width, tiles.front().width);
        ASSERT_EQ(a.height, tiles.front().height);
    }
    const int w = tiles.front().width, h = tiles.front().height;
    // How much the picture changes from one column (or row) to the next inside the tiles.
    double inside = 0;
    int steps = 0;
    for (const Tile& t : tiles) {
        for (int x = 0; x + 1 < w; ++x, ++steps) inside += columnStep(t, x, t, x + 1);
        for (int y = 0; y + 1 < h; ++y, ++steps) inside += rowStep(t, y, t, y + 1);
    }
    inside /= steps;
    ASSERT_GT(inside, 0);
    for (const Tile& a : tiles)
        for (const Tile& b : tiles) {
            EXPECT_LE(columnStep(a, w - 1, b, 0), 2 * inside) << a.name << " left of " << b.name;
            EXPECT_LE(rowStep(a, h - 1, b, 0), 2 * inside) << a.name << " above " << b.name;
        }
}

INSTANTIATE_TEST_SUITE_P(Runs, TileRun, testing::Values(RunCase{"stars", 4}, RunCase{"dust", 2}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.run); });

}  // namespace
