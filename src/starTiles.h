#pragma once
// The star field of the star map and the solar system screen: square tiles of starTileSize
// units, each showing one of the four star frames drawn at random.
#include <string>

namespace engine {
class Layer;
}
struct Screen;

// Lays `columns` x `rows` tiles into `layer`, row by row from the bottom and column by column
// from the left, the first centred on (firstX, firstY) and the others starTileSize apart. Each
// is kept in the screen's props under starTileKey(row, column), rows and columns from 1.
void layStarTiles(Screen& screen, engine::Layer& layer, int columns, int rows, double firstX,
                  double firstY);

std::string starTileKey(int row, int column);
