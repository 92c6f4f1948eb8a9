#pragma once
// The battle screen: the view of one battle attempt. Five layers on one full-window viewport,
// back to front: the background stretched over the whole battlefield, a field of asteroids, a
// drifting dust field, the battle itself (exhaust trails, ships, their effects, shots, the
// reticle and the direction indicator) and the fixed HUD (the two wheels, the four buttons and
// the health and shield bar). Each world layer has a camera that a fitter keeps on the player's
// ship at its own fit scale, so the layers scroll at different speeds and give depth.
//
// Display hands the enemies to battle::placeEnemies and starts the combat loop
// (battle::doBattle); from then on the combat code drives the screen through the fields below.
// The screen has no exit of its own: the battle run replaces it once the loop reports the
// attempt complete.
#include <memory>
#include <string>
#include <vector>

#include "collections.h"
#include "engine/Geometry.h"
#include "particles/distanceEmitters.h"
#include "screens.h"

namespace engine {
class Animation;
class AnimationCurve;
class Camera;
class CameraFitter;
class Layer;
class Pen;
class Prop;
}  // namespace engine

struct BattleScreen : Screen {
    BattleScreen();

    // The battlefield: x from -battleFieldWidth / 2 to battleFieldWidth / 2, y likewise.
    static constexpr double battleFieldWidth = 102400;
    static constexpr double battleFieldHeight = 60000;
    // Fit scales of the four world layers at zoom steps 1, 2 and 3 (a larger fit scale shows
    // more of the world).
    util::ArrayList<double> zoomScales;        // 4, 7, 10: the battle layer
    util::ArrayList<double> dustZoomScales;    // 2, 3, 4
    util::ArrayList<double> middleZoomScales;  // 10, 30, 50: the asteroids
    util::ArrayList<double> bgZoomScales;      // 50, 60, 70: the background
    // The current zoom step, 1 to 3. Only the zoom button changes it, and it carries over from
    // one battle to the next for as long as the game runs.
    int zoomScale = 1;

    // The background, "generic1" to "generic5": the battle run sets it before each dispatch.
    void setBattleField(std::string field) { battleField = std::move(field); }
    std::string battleField;

    // Side of the reticle frame; the targeting code scales the reticle against it.
    static constexpr double reticleSize = 200;
    // Dust tiles: frames of dustTileSize units, each scaled by dustZoom, in a grid of
    // numDustColumns x numDustRows around the player's ship.
    static constexpr double dustTileSize = 500;
    static constexpr double dustZoom = 4;
    static constexpr int numDustColumns = 6;
    static constexpr int numDustRows = 4;
    // Number of exhaust emitters built for the enemies; enemy i gets emitter i.
    static constexpr int numEnemyExhaustEmitters = 20;

    // The sized flag of the five asteroid frames; cleared by every texture-set change.
    bool asteroidsSized = false;

    // Built by display, dropped by destroy. The props named in `props`: backgroundProp, the
    // HUD's rotateWheelProp, rotatePointerProp, moveWheelProp, movePointerProp, rightArrowProp,
    // rightArrowPressedProp, leftArrowProp, leftArrowPressedProp, closestProp,
    // closestPressedProp, zoomProp, zoomPressedProp, then healthBarProp, pcShipProp, reticleProp
    // and directionIndicatorProp. The layers: backgroundLayer, middleLayer, dustLayer,
    // battleLayer, controlLayer; the viewport: viewport; the list: controlButtonList.
    std::shared_ptr<engine::Camera> backgroundCamera, middleCamera, dustCamera, battleCamera;
    std::shared_ptr<engine::CameraFitter> backgroundFitter, middleFitter, dustFitter, battleFitter;
    // The enemies' exhaust emitters, in creation order.
    util::ArrayList<distanceEmitters::ExhaustEmitter> exhaustEmitters;
    // The player's ship's emitter.
    distanceEmitters::ExhaustEmitter pcExhaustEmitter;
    // The dust tiles, columns outer, rows inner.
    util::ArrayList<std::shared_ptr<engine::Prop>> dust;
    std::shared_ptr<engine::AnimationCurve> pcShipCurve;
    std::shared_ptr<engine::Animation> pcShipAnim;

    void display() override;
    void destroy() override;
    // The HUD (battleSc.cpp): a wheel steers while a finger is on it or the mouse button is
    // held over it; the four buttons act on release.
    void pointerCallback(double x, double y) override;

    // The fitters' scales for the current zoom step.
    void applyZoomScale();
    // The zoom button: the next step, 1, 2, 3, 1, ...
    void zoomStep();

    // A layer built by display, or null.
    std::shared_ptr<engine::Layer> layer(const std::string& name) const;

    // Draw callback of the health and shield bar: the player's ship's hull (from the left end)
    // and shields (from the middle), over their dark empty parts.
    void drawHealthBar(engine::Pen& pen) const;
    // What drawHealthBar fills, in order, relative to the bar's centre.
    struct BarRect {
        engine::Rect rect;
        engine::Color color;
    };
    static std::vector<BarRect> healthBarRects(double hitPoints, double totalHitPoints,
                                               double shieldPoints, double totalShieldPoints);
    // The dust grid and the asteroid field (display only).
    void setupDustLayer();
    void setupMiddleLayer();
    // A new asteroid of size x size units, not placed or inserted.
    std::shared_ptr<engine::Prop> getAsteroidProp(double size);

protected:
    // "right", "left", "closest" or "zoom" of controlButtonList (battleSc.cpp).
    void onListClick(const std::string& list, const std::string& name) override;

private:
    void setupWorldLayers();
    void setupBackground();
    void setupControls();
    void setupPlayerShip();
};

namespace battleScreen {

// The module load: installs the entry in `screens`.
void load();
// The installed entry, or null before the module has loaded.
BattleScreen* entry();

}  // namespace battleScreen
