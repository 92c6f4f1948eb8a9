#pragma once
// One painter per group of atlases. A painter draws the frame of the given name into a context
// whose surface is exactly the frame's picture size (origin top-left, y down).
#include <cairo.h>

#include <string>

namespace assetgen {

struct FrameCanvas {
    cairo_t* cr;
    cairo_surface_t* surface;
    const std::string& name;  // without ".png"
    int width;
    int height;
};

using Painter = void (*)(const FrameCanvas& canvas);

void paintInterface(const FrameCanvas& canvas);   // shared
void paintSpace(const FrameCanvas& canvas);       // stars, starMap, locations, planets, battle fields
void paintShips(const FrameCanvas& canvas);       // ships and every enemy ship atlas
void paintWeapons(const FrameCanvas& canvas);     // weapons, particles
void paintPortraits(const FrameCanvas& canvas);   // crew, characters
void paintSplash(const FrameCanvas& canvas);      // splash
void paintScenes(const FrameCanvas& canvas);      // intro, tutorial, outro

// The number at the end of a frame name ("antHive7" gives 7), or 0 when there is none.
int trailingNumber(const std::string& name);
// Whether name is prefix followed only by digits.
bool isRun(const std::string& name, const std::string& prefix);

}  // namespace assetgen
