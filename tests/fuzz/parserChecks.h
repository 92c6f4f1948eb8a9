#pragma once
// What the two parsers of files from outside must hold for any bytes at all, checked by the fuzz
// targets and by the replay of their kept corpus in the game tests:
// - the saved-game parser gives a record or a reason; a record it accepts writes out as text
//   that it reads back as the same record;
// - the atlas descriptor parser gives frames or throws an AssetError; every frame it gives has
//   finite sizes and lies inside its image.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/AssetError.h"
#include "saveUtil.h"
#include "texturePack.h"

namespace parserChecks {

inline bool saveParserHolds(std::string_view bytes) {
    std::string error;
    const auto state = saveUtil::parseGameState(bytes, error);
    if (!state) return !error.empty();
    const auto again = saveUtil::parseGameState(saveUtil::serializeGameState(*state), error);
    return again && *again == *state;
}

inline bool atlasParserHolds(std::string_view bytes) {
    try {
        for (const AtlasFrame& frame : parseAtlasDescriptor(bytes, "fuzz.json")) {
            if (!std::isfinite(frame.rect.xMin) || !std::isfinite(frame.rect.xMax) ||
                !std::isfinite(frame.rect.yMin) || !std::isfinite(frame.rect.yMax) ||
                frame.rect.xMax < frame.rect.xMin || frame.rect.yMax < frame.rect.yMin)
                return false;
            for (const auto& corner : frame.uv)
                if (!(corner.x >= 0 && corner.x <= 1 && corner.y >= 0 && corner.y <= 1)) return false;
        }
    } catch (const engine::AssetError& error) {
        return error.file() == "fuzz.json";
    }
    return true;
}

}  // namespace parserChecks
