/*
 * Fills a layer with a grid of randomly chosen star tiles and files each one in the screen's props
 * under a key made from its row and column.
 */
#include "starTiles.h"

#include <memory>

#include "atlases.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/Random.h"
#include "screenUtil.h"
#include "screens.h"

void layStarTiles(Screen& screen, engine::Layer& layer, int columns, int rows, double firstX,
                  double firstY) {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const auto frame = "stars" + std::to_string(engine::random().intInRange(1, 4)) + ".png";
            auto tile = std::make_shared<engine::Prop>(starsGfxQuads, frameIndex(starsNames, frame));
            // Rows and columns count from 1, hence the - 1: column 1 lies exactly on firstX and
            // column 3 two tile sizes to its right.
            tile->setLoc(firstX + starTileSize * (column - 1), firstY + starTileSize * (row - 1));
            layer.insert(tile);
            screen.props[starTileKey(row, column)] = tile;
        }
    }
}

// Row 2, column 3 gives "starTile2_3". The underscore keeps row 1, column 12 apart from row 11,
// column 2.
std::string starTileKey(int row, int column) {
    return "starTile" + std::to_string(row) + "_" + std::to_string(column);
}
