/*
 * Maps crew ids to atlas frames and grid positions and makes the props for them. The frames belong
 * to one shared deck, so a screen calls sizePortraitFrames first and adds portraits only if it
 * returned true; addPortrait itself checks nothing. Outlines draw themselves and do not need the
 * atlas.
 */
#include "crewPortraits.h"

#include "atlases.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Prop.h"
#include "engine/QuadDeck.h"
#include "engine/ScriptDeck.h"
#include "globals.h"

namespace crewPortraits {

namespace {

// Finds the flag by its key through a pointer to member; an id without a flag counts as not
// aboard.
bool isAboard(const GameState& state, std::string_view crewId) {
    for (const auto& [key, member] : CrewFlags::keys()) {
        if (crewId == key) return state.crew.*member;
    }
    return false;
}

}  // namespace

std::string portraitFrame(std::string_view crewId, const GameState& state) {
    if (crewId == "clarence") {
        return state.francisDead ? "clarenceWithoutGoat.png" : "clarenceWithGoat.png";
    }
    return std::string(crewId) + ".png";
}

// Slot 4 gives column (4 % 3 - 1) * 300 = 0 and row -125, so with an offset of 30 its centre is
// (0, -155).
engine::Vec2 slotCentre(int slot, double yOffset) {
    const double column = (slot % 3 - 1) * 300.0;
    const double row = slot < 3 ? 125 : -125;
    return {column, row - yOffset};
}

std::vector<GridEntry> crewGrid(const GameState& state, double yOffset) {
    std::vector<GridEntry> grid;
    for (int slot = 0; slot < int(CREW_IDS.size()); ++slot) {
        const std::string_view id = CREW_IDS[slot];
        // A skipped member leaves a gap: the slot number still advances, so with charlie absent
        // clarence keeps slot 2 at x = 300.
        if (!isAboard(state, id)) continue;
        grid.push_back({std::string(id), portraitFrame(id, state), slotCentre(slot, yOffset)});
    }
    return grid;
}

bool sizePortraitFrames(const std::vector<std::string>& frames) {
    if (!crewGfxQuads) {
        engine::logError("the crew atlas is not loaded: no crew portraits");
        return false;
    }
    for (const std::string& frame : frames) {
        // This changes the shared deck, so the size holds until some other screen sizes the same
        // frame.
        crewGfxQuads->setRect(frameIndex(crewNames, frame),
                              engine::Rect::centred(0, 0, PORTRAIT_SIZE, PORTRAIT_SIZE));
    }
    return true;
}

std::shared_ptr<engine::Prop> addPortrait(engine::Layer& layer, std::string_view frame, double x,
                                          double y) {
    auto prop = std::make_shared<engine::Prop>(crewGfxQuads, frameIndex(crewNames, frame));
    prop->setLoc(x, y);
    layer.insert(prop);
    return prop;
}

std::shared_ptr<engine::Prop> addOutline(engine::Layer& layer, double x, double y) {
    constexpr double half = PORTRAIT_SIZE / 2;
    // The deck's function runs at drawing time, after this call has returned. It can use half
    // without a capture because half is a compile-time constant.
    auto deck = std::make_shared<engine::ScriptDeck>(
        [](engine::Pen& pen, int) {
            pen.setColor(bannerHRColorR, bannerHRColorG, bannerHRColorB, 1);
            pen.setWidth(3);
            pen.drawRect(-half, -half, half, half);
        },
        engine::Rect{-half, -half, half, half});
    auto prop = std::make_shared<engine::Prop>(deck, 1);
    prop->setLoc(x, y);
    layer.insert(prop);
    return prop;
}

}  // namespace crewPortraits
