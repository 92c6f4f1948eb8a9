#pragma once
// Shared set-up of the engine's scene tests: a headless App, PNG fixtures made on the spot and
// pixel reads of screenshots.
#include "engine/App.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

// A temporary folder, removed with the fixture.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Writes a PNG of `width` x `height` pixels (0xRRGGBBAA, rows from the top).
void writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgba);

// A width x height PNG whose four quadrants are solid: upper-left, upper-right, lower-right,
// lower-left in that order.
void writeQuadrantPng(const std::string& path, int size, std::uint32_t ul, std::uint32_t ur,
                      std::uint32_t lr, std::uint32_t ll);

// A screenshot read back as 0xRRGGBBAA pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};
Image readPng(const std::string& path);

// Solid colours of fixture images, 0xRRGGBBAA.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF,
                        kWhite = 0xFFFFFFFF;

inline std::uint8_t red(std::uint32_t p) { return std::uint8_t(p >> 24); }
inline std::uint8_t green(std::uint32_t p) { return std::uint8_t(p >> 16); }
inline std::uint8_t blue(std::uint32_t p) { return std::uint8_t(p >> 8); }

}  // namespace enginetest
