#pragma once
// A test pilot that fights a battle the way a player with a mouse does: it drags on the two
// wheels of the battle screen (move wheel on the left, rotate wheel on the right), taps
// "closest" and zoom, and reads its own ship, the enemies and their wreckage, the reticle's
// target, its own health bar and the wheels' pointers; beyond what the screen shows, also the
// enemies off it, the exact time of its last shot and its weapon's range, reload and arc. It
// never writes into a ship or the battle.
//
// Tactics: fly straight at a target out of reach; within reach circle it, turrets close (they
// turn slowly) and fighters at the edge of reach; keep the nose as near the travel (full
// speed) as the firing arc allows, and with a slow weapon reloading on the travel itself; stay
// on the target until it dies (shields come back on a ship left alone), then tap "closest", as
// also when the target is out of reach while another enemy is within it.
//
// Before the fight it may refit the ship on the loadout screen, as a player does from the
// pre-battle screen, within the energy the story has given.
//
//   pilot::BattlePilot pilot(game);
//   const pilot::Outcome outcome = pilot.attempt(pilot::refitFor(energy));
//   // outcome.won, outcome.seconds, outcome.hullLeft; the victory or defeat screen shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "battle/ships/pcShip.h"
#include "battleScreen/battleScreen.h"
#include "engine/Layer.h"
#include "engine/Prop.h"
#include "gameState.h"
#include "loadoutScreen/loadoutMenus.h"
#include "model/pcEquipment.h"
#include "support/GameHarness.h"
#include "util.h"

namespace pilot {

// How an attempt ended.
struct Outcome {
    bool won = false;
    bool ended = false;     // the battle screen gave way to the victory or defeat screen
    double seconds = 0;     // the battle clock when the fight ended
    double hullLeft = 0;    // the player's hull then
};

// The smaller angle from `from` to `to`, signed: positive counter-clockwise, in (-180, 180].
inline double turnFrom(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

// The bearing from (x1, y1) to (x2, y2) in battle degrees (0 up, counter-clockwise).
inline double bearing(engine::Vec2 from, engine::Vec2 to) {
    return util::cartesianToPolar(to.x - from.x, to.y - from.y).angle;
}

// Equipment ids for the four kinds, in the loadout screen's order (weapon, engines, computer,
// shields).
struct Loadout {
    std::string name;
    std::array<std::string, 4> items;
};

// What a new game fits and the story never changes.
inline Loadout storyLoadout() {
    return {"as fitted", {"nuclearTorpedoes", "enginesLevel1", "computerLevel1", "shieldsLevel1"}};
}

// The pilot's choice for a ship of `energy`: the mini gun, which fires to the sides; then, when
// the fleet on the pre-battle screen has turrets to circle (a destroyer or the hive), the
// engines first, to circle them faster than they turn; otherwise the computer first, to hit
// more and be hit less; then the other, the shields, and the heavier guns while the energy
// lasts.
inline Loadout refitFor(int energy, bool turrets = false) {
    Loadout loadout{"refit", {"miniGun", "enginesLevel1", "computerLevel1", "shieldsLevel1"}};
    const std::size_t first = turrets ? 1 : 2, second = turrets ? 2 : 1;
    const std::pair<std::size_t, const char*> upgrades[] = {
        {first, turrets ? "enginesLevel2" : "computerLevel2"},
        {second, turrets ? "computerLevel2" : "enginesLevel2"},
        {3, "shieldsLevel2"},
        {0, "massDriver"},
        {3, "shieldsLevel3"},
        {first, turrets ? "enginesLevel3" : "computerLevel3"},
        {second, turrets ? "computerLevel3" : "enginesLevel3"},
        {0, "coilGun"}};
    int spare = energy - 4;
    for (std::size_t i = 0; i < std::size(upgrades) && spare > 0; ++i, --spare)
        loadout.items[upgrades[i].first] = upgrades[i].second;
    return loadout;
}

// Whether a fleet of these ship types has turrets to circle.
inline bool hasTurrets(const std::vector<std::string_view>& fleet) {
    for (std::string_view type : fleet)
        if (type == ships::LLAXON_DESTROYER || type == ships::PIRATE_DESTROYER ||
            type == ships::HUMAN_DESTROYER || type == ships::ANT_HIVE)
            return true;
    return false;
}

// The fleet of the current battle, as its pre-battle screen lists it.
inline std::vector<std::string_view> currentFleet() {
    std::vector<std::string_view> fleet;
    if (battle::currentBattle)
        for (const auto& count : battle::currentBattle->enemyCounts) fleet.push_back(count.type);
    return fleet;
}

// The story's fit and, where it differs, the pilot's refit.
inline std::vector<Loadout> loadoutsWithin(int energy, bool turrets) {
    std::vector<Loadout> loadouts = {storyLoadout()};
    const Loadout refit = refitFor(energy, turrets);
    if (refit.items != loadouts.front().items) loadouts.push_back(refit);
    return loadouts;
}

class BattlePilot {
public:
    explicit BattlePilot(harness::Game& game) : game_(game) {}

    // From the pre-battle screen: taps "Fight", fights, and steps until the victory or defeat
    // screen shows. `maxSeconds` of battle clock at most (the outcome is then not ended).
    Outcome attempt(const std::optional<Loadout>& loadout = {}, double maxSeconds = 900) {
        Outcome outcome;
        if (!game_.stepUntilScreen("prepareBattleScreen", 600)) return outcome;
        game_.step();
        if (loadout && !refit(*loadout)) return outcome;
        if (!game_.tap("fight")) return outcome;
        if (!game_.stepUntilScreen("battleScreen", 60)) return outcome;
        return fight(maxSeconds);
    }

    // On the battle screen: fights until the battle run replaces it.
    Outcome fight(double maxSeconds = 900) {
        Outcome outcome;
        const auto battle = battle::currentBattle;
        if (!battle || !battle->pcShip) return outcome;
        lastRetarget_ = -100;
        while (game_.currentScreenName() == "battleScreen" && battle->time() < maxSeconds) {
            if (!act(*battle)) game_.step();
        }
        outcome.seconds = battle->lastLoopTime;
        outcome.hullLeft = std::max(0.0, battle->pcShip->currentHitPoints);
        outcome.ended = game_.stepUntil(
            [this] {
                const std::string& name = game_.currentScreenName();
                return name == "victoryScreen" || name == "defeatScreen";
            },
            60);
        outcome.won = outcome.ended && game_.currentScreenName() == "victoryScreen";
        return outcome;
    }

    // From the pre-battle screen: "Loadout", a pick for every kind that differs, "Back".
    bool refit(const Loadout& loadout) {
        const auto& kinds = loadout::kinds();
        bool same = true;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            same = same && (gameState.*kinds[i].equipped).value_or("") == loadout.items[i];
        if (same) return true;
        if (!game_.tap("loadout") || !game_.stepUntilScreen("loadoutScreen", 60)) return false;
        game_.step();
        // What frees energy first, then what takes it.
        const auto energyOf = [](const std::string& id) {
            const auto item = model::pcEquipment::byId(id);
            return item ? item->energy : 0;
        };
        for (const bool freeing : {true, false}) {
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                const std::string fitted = (gameState.*kinds[i].equipped).value_or("");
                if (fitted == loadout.items[i]) continue;
                if (freeing != (energyOf(loadout.items[i]) <= energyOf(fitted))) continue;
                if (!game_.tap(kinds[i].mainRow)) return false;
                game_.step();
                if (!game_.tap(loadout.items[i])) return false;
                game_.step();
            }
        }
        if (!game_.tap("back") || !game_.stepUntilScreen("prepareBattleScreen", 60)) return false;
        game_.step();
        return true;
    }

private:
    // One look at the screen and, when something needs changing, one control worked (a tap or
    // a drag, a few frames). False when nothing was done.
    bool act(const battle::Battle& battle) {
        auto* screen = battleScreen::entry();
        const ships::Ship& me = *battle.pcShip;
        if (!screen || me.dead || !battle.hasLiveTargetableEnemy()) return false;
        const engine::Vec2 at = me.getLoc();

        // The view: far enough out to see what the weapon reaches.
        if (screen->zoomScale == 1) return tap("zoom");

        const ships::Ship* target = battle.target();
        const ships::Ship* closest = closestEnemy(battle, at);
        if (!closest) return false;
        const double now = battle.time();
        // Stay on a target until it dies (its shields come back when left alone), unless it is
        // out of reach while another one is within it.
        const ships::Weapon* weapon = ships::playerWeapon(gameState.pcShipEquippedWeapon.value_or(""));
        const double range = weapon ? weapon->range : 1000;
        if (!target || target->dead ||
            (now - lastRetarget_ > 1.5 && closest != target &&
             distance(at, target->getLoc()) > range && distance(at, closest->getLoc()) < range)) {
            lastRetarget_ = now;
            return tap("closest");
        }

        const double reload = weapon ? weapon->rateOfFire : 1;
        const double halfArc =
            weapon ? util::normalizeAngle(weapon->arcEnd - weapon->arcStart) / 2 : 10;

        const engine::Vec2 there = target->getLoc();
        const double d = distance(at, there);
        const double toTarget = bearing(at, there);

        // Travel: round the target, leaning in when too far and out when too close.
        // Turrets turn slowly, so they are circled close; fighters are kept at the edge of reach.
        const double wanted = std::clamp((target->isChild ? 0.6 : 0.85) * range, 500.0, 2200.0);
        double lean = 0;  // toward the target, degrees off the circling direction
        if (d > range) lean = 90;  // out of reach: straight at it
        else if (d > wanted * 1.2) lean = std::min(80.0, 30 + (d / wanted - 1.2) * 60);
        else if (d < wanted * 0.8) lean = -60;
        const double off = 90 - lean;  // the travel's angle off the bearing to the target
        const double travel = toTarget + off;  // counter-clockwise round the target

        // Heading: as near the travel as keeps the target inside the firing arc while the
        // weapon is ready or nearly so and the target within reach; with a gun that fires to
        // the sides that is always; a slow weapon reloading leaves the nose on the travel for
        // the full speed. Whether it is ready the pilot knows from the last shot it saw leave.
        const bool ready = now - me.lastShotTime > reload - 0.6;
        const bool inReach = d < range * 1.1;
        const bool aim = halfArc >= 60 || (ready && inReach);
        const double heading = aim ? toTarget + std::min(off, std::max(0.0, halfArc - 8)) : travel;

        if (std::abs(turnFrom(wheelAngle(*screen, "rotatePointerProp"), heading)) > 3)
            return drag(*screen, "rotateWheelProp", heading);
        if (std::abs(turnFrom(wheelAngle(*screen, "movePointerProp"), travel)) > 8)
            return drag(*screen, "moveWheelProp", travel);
        return false;
    }

    static double distance(engine::Vec2 a, engine::Vec2 b) {
        return util::distanceBetweenPoints(a.x, a.y, b.x, b.y);
    }

    static const ships::Ship* closestEnemy(const battle::Battle& battle, engine::Vec2 at) {
        const ships::Ship* best = nullptr;
        double bestDistance = 0;
        for (const auto& enemy : battle.enemies) {
            if (enemy->dead || !enemy->isTargettable) continue;
            const double d = distance(at, enemy->getLoc());
            if (!best || d < bestDistance) {
                best = enemy.get();
                bestDistance = d;
            }
        }
        return best;
    }

    // Where a wheel's pointer points, as the screen shows it.
    static double wheelAngle(const BattleScreen& screen, const std::string& pointer) {
        const auto prop = screen.prop<engine::Prop>(pointer);
        return prop ? prop->rot() : 0;
    }

    bool tap(std::string_view button) { return game_.tap(button); }

    // Presses on the wheel in the wanted direction, drags outward along it and lets go there.
    bool drag(const BattleScreen& screen, const std::string& wheel, double angle) {
        const auto prop = screen.prop<engine::Prop>(wheel);
        const auto controls = screen.layer("controlLayer");
        if (!prop || !controls) return false;
        const engine::Vec2 centre = prop->loc();
        const auto onWheel = [&](double degrees, double radius) {
            const double rad = degrees * M_PI / 180;
            return controls->worldToWindow(centre.x - radius * std::sin(rad),
                                           centre.y + radius * std::cos(rad));
        };
        const engine::Vec2 start = onWheel(angle, 60);
        const engine::Vec2 end = onWheel(angle, 80);
        game_.pressAt(start.x, start.y);
        game_.moveTo(end.x, end.y);
        game_.releaseAt(end.x, end.y);
        return true;
    }

    harness::Game& game_;
    double lastRetarget_ = -100;  // battle clock of the last tap on "closest"
};

}  // namespace pilot
