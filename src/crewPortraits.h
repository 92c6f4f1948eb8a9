#pragma once
// The crew portraits of the crew list and crew details: which frame of the crew atlas shows a
// crew member, where the list's grid puts each member, and the outline drawn around a portrait.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "gameState.h"

namespace engine {
class Layer;
class Prop;
}  // namespace engine

namespace crewPortraits {

inline constexpr double PORTRAIT_SIZE = 200;

// The crew ids in the grid's order: the top row left to right, then the bottom row.
inline constexpr std::array<std::string_view, 6> CREW_IDS = {"oleg",   "charlie", "clarence",
                                                             "jarvis", "frank",   "yepp"};

// The crew atlas frame of a member: Clarence with his goat until francisDead, without it after;
// everyone else under their crew id followed by ".png".
std::string portraitFrame(std::string_view crewId, const GameState& state);

// The centre of grid slot 0 to 5 (the position of its crew id in CREW_IDS), `yOffset` below the
// nominal rows at y = 125 and y = -125.
engine::Vec2 slotCentre(int slot, double yOffset);

struct GridEntry {
    std::string crewId;
    std::string frame;
    engine::Vec2 centre;
};
// The portraits of the crew list: one per member aboard, in grid order, each in its own slot.
std::vector<GridEntry> crewGrid(const GameState& state, double yOffset);

// Sizes the frames to PORTRAIT_SIZE square, centred; false (logged) when the crew atlas is not
// loaded.
bool sizePortraitFrames(const std::vector<std::string>& frames);
// A prop of a crew atlas frame at (x, y) of `layer`.
std::shared_ptr<engine::Prop> addPortrait(engine::Layer& layer, std::string_view frame, double x,
                                          double y);
// The outline of a PORTRAIT_SIZE square centred at (x, y) of `layer`: a pen 3 units wide in the
// banner rule colour.
std::shared_ptr<engine::Prop> addOutline(engine::Layer& layer, double x, double y);

}  // namespace crewPortraits
