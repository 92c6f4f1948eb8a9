/*
 * Gives the combat code access to the battle screen's pieces without handing out the screen
 * itself. Each accessor looks the screen up again on every call and answers null or an empty list
 * when it is not there, so callers need no notice of the screen opening or closing. The size and
 * dust-grid functions pass on constants of BattleScreen and work at any time.
 */
#include "battle/battleView.h"

#include "battleScreen/battleScreen.h"
#include "engine/Layer.h"
#include "engine/Prop.h"

namespace battle::view {
namespace {

// The battle screen while it is the one shown (its layers exist from display to destroy).
BattleScreen* shownBattleScreen() {
    // An entry alone is not enough: the screen counts as shown only while it has its battle layer.
    BattleScreen* screen = battleScreen::entry();
    return screen && screen->layer("battleLayer") ? screen : nullptr;
}

}  // namespace

std::shared_ptr<engine::Layer> battleLayer() {
    const BattleScreen* screen = battleScreen::entry();
    return screen ? screen->layer("battleLayer") : nullptr;
}

void insertIntoBattleLayer(const std::shared_ptr<engine::Drawable>& drawable) {
    // With the null check on the drawable, placeEnemies can pass a ship's optional props without
    // testing them first.
    if (const auto layer = battleLayer(); layer && drawable) layer->insert(drawable);
}

void removeFromBattleLayer(const std::shared_ptr<engine::Drawable>& drawable) {
    if (const auto layer = battleLayer(); layer && drawable) layer->remove(drawable);
}

std::shared_ptr<engine::CameraFitter> battleFitter() {
    const BattleScreen* screen = shownBattleScreen();
    return screen ? screen->battleFitter : nullptr;
}

std::vector<std::shared_ptr<engine::CameraFitter>> cameraFitters() {
    const BattleScreen* screen = shownBattleScreen();
    if (!screen) return {};
    std::vector<std::shared_ptr<engine::CameraFitter>> fitters;
    // Null fitters are left out, so callers such as runCombatLoop can use every element unchecked;
    // a position in the result therefore does not identify a fitter.
    for (const auto& fitter : {screen->battleFitter, screen->dustFitter, screen->middleFitter,
                               screen->backgroundFitter}) {
        if (fitter) fitters.push_back(fitter);
    }
    return fitters;
}

std::shared_ptr<engine::Prop> screenProp(const std::string& name) {
    const BattleScreen* screen = shownBattleScreen();
    return screen ? screen->prop<engine::Prop>(name) : nullptr;
}

std::vector<std::shared_ptr<engine::Prop>> dustTiles() {
    const BattleScreen* screen = shownBattleScreen();
    if (!screen) return {};
    // The list is a copy, but its pointers lead to the screen's own tiles, so moving one moves
    // what is shown.
    return {screen->dust.begin(), screen->dust.end()};
}

std::vector<distanceEmitters::ExhaustEmitter> exhaustEmitters() {
    const BattleScreen* screen = shownBattleScreen();
    if (!screen) return {};
    // Counted from 0, while the enemies list counts from 1: enemy i takes element i - 1, as in
    // placeEnemies.
    return {screen->exhaustEmitters.begin(), screen->exhaustEmitters.end()};
}

double battleFieldWidth() { return BattleScreen::battleFieldWidth; }
double battleFieldHeight() { return BattleScreen::battleFieldHeight; }
int numDustColumns() { return BattleScreen::numDustColumns; }
int numDustRows() { return BattleScreen::numDustRows; }
double dustTileSize() { return BattleScreen::dustTileSize; }
double dustZoom() { return BattleScreen::dustZoom; }

}  // namespace battle::view
