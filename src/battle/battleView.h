#pragma once
// The battle screen's pieces that the combat mechanics move: the battle layer, the four camera
// fitters, the control wheels' pointers, the dust tiles, the enemies' exhaust emitters and the
// battlefield's size. While no battle screen is displayed there are none, and the mechanics
// leave the view alone (a spark or shot that outlives its screen only hides its prop).
#include <memory>
#include <string>
#include <vector>

#include "particles/distanceEmitters.h"

namespace engine {
class CameraFitter;
class Drawable;
class Layer;
class Prop;
}  // namespace engine

namespace battle::view {

// The battle layer while the battle screen shows it, else null.
std::shared_ptr<engine::Layer> battleLayer();
// Into or out of the battle layer; nothing without one.
void insertIntoBattleLayer(const std::shared_ptr<engine::Drawable>& drawable);
void removeFromBattleLayer(const std::shared_ptr<engine::Drawable>& drawable);

// The battle layer's fitter, and all four (battle, dust, middle, background) while shown.
std::shared_ptr<engine::CameraFitter> battleFitter();
std::vector<std::shared_ptr<engine::CameraFitter>> cameraFitters();

// A prop of the battle screen by its name ("movePointerProp"), or null.
std::shared_ptr<engine::Prop> screenProp(const std::string& name);

// The dust tiles and the enemies' exhaust emitters (list position i for enemy i); empty while
// no battle screen is shown.
std::vector<std::shared_ptr<engine::Prop>> dustTiles();
std::vector<distanceEmitters::ExhaustEmitter> exhaustEmitters();

// The battlefield, centred on the origin.
double battleFieldWidth();
double battleFieldHeight();

// The dust grid: tiles across and down, a tile's side before scaling and its scale.
int numDustColumns();
int numDustRows();
double dustTileSize();
double dustZoom();

}  // namespace battle::view
