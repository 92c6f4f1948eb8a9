#pragma once
// The battle run and the Battle record of one attempt.
//
// startABattle is the one way encounters fight. It loads the combat textures and the enemy packs
// once, then runs attempts until the battle is resolved: each attempt builds a fresh Battle with
// its enemies, shows the pre-battle screen until "Fight" (doneLoadout), builds the player's ship
// from the loadout equipped at that moment, shows the battle screen until the combat loop marks
// the Battle complete, then shows the victory screen (until its `complete`) or the defeat screen,
// whose buttons decide the run (tryAgain, skipBattle, quitBattle). Each of these hand-overs is an
// engine::Signal the run waits on, resumed by the set; an attempt replaced by a newer Battle, or
// a run replaced by a newer run, ends at its wait.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/ship.h"
#include "battle/ships/enemyShips.h"
#include "collections.h"
#include "engine/Cancellation.h"
#include "engine/Tasks.h"
#include "engine/Timer.h"

namespace engine {
class Animation;
class AnimationCurve;
class Prop;
}  // namespace engine

namespace battle {

// The battle field every caller passes; each attempt shows one of "generic1" to "generic5".
inline constexpr std::string_view GENERIC_BATTLE_FIELD = "generic";

// The widest angle between heading and travel that still counts as forward, and how close a
// turn must come to its target heading to end, in degrees.
inline constexpr double marginOfErrorForForwardAngle = 20;
inline constexpr double marginOfErrorForAngles = 2;

// How many enemies of one type a battle has (types with an icon only).
struct EnemyCount {
    std::string type;  // ship type id
    int count = 0;
};

// One hit spark of the pool an attempt builds (the hit-damage display).
struct HitSpark {
    bool used = false;  // showing a spark
    std::shared_ptr<engine::Prop> prop;
    std::shared_ptr<engine::AnimationCurve> curve;
    std::shared_ptr<engine::Animation> anim;
};
using HitDamagePool = util::ArrayList<std::shared_ptr<HitSpark>>;

// One attempt of a battle.
struct Battle {
    // Every enemy of the attempt; each listed ship is followed at once by its turrets.
    util::ArrayList<std::shared_ptr<ships::Ship>> enemies;
    // Per listed ship type with an icon, in the order the types first appear.
    std::vector<EnemyCount> enemyCounts;
    // Set by the combat loop when the fight is over (or by the fake battle screen).
    engine::Signal complete;
    // The battle clock, started when the record is made; every battle time reads it.
    engine::Timer timer;
    double lastLoopTime = 0;  // battle-clock time at the end of the combat loop's last frame
    double turnDuration = 0;  // the time step of the current frame
    std::string battleField;
    util::ArrayList<std::string> initialEnemiesArray;  // the ship type ids the run was given
    engine::Signal doneLoadout;  // set by the pre-battle screen's "Fight" (finishLoadout)
    std::shared_ptr<ships::Ship> pcShip;
    std::size_t attackTarget = 0;  // 1-based index in enemies of the player's target
    bool firstEnemyTargetted = false;
    std::optional<double> targetNextShipTime;  // battle-clock time of the last target change
    HitDamagePool hitDamagePool;               // the attempt's hit sparks, once it fights
    ships::AntTurretMatrix antTurretMatrix;    // the places of an ant hive's turrets

    // The battle clock's reading, in seconds.
    double time() const { return timer.time(); }

    // Appends the ship of `shipType` to enemies (its enemyIndex is its place), makes the first
    // targetable enemy the target, counts it if it has an icon, links it to `parent`, and lets a
    // parent add its turrets right after it.
    void addEnemy(std::string_view shipType, std::shared_ptr<ships::Ship> parent = nullptr);

    // The entry at attackTarget, or null.
    ships::Ship* target() const;
    // Whether any enemy is both not dead and targetable.
    bool hasLiveTargetableEnemy() const;
    // The count of a ship type in enemyCounts (0 when absent).
    int enemyCount(std::string_view shipType) const;

    // Cancelled once a newer Battle is made: every mechanic works on the newest attempt only.
    engine::CancelToken run;
};

// A new Battle with its clock started; the run of every earlier Battle is cancelled.
std::shared_ptr<Battle> getBattle();

// The Battle of the current attempt; it stays after the run until the next attempt.
extern std::shared_ptr<Battle> currentBattle;

// The state of the run, read by the defeat screen and kept after the run ends until the next
// run begins (false and 0 before the first).
bool battleResolved();             // the run ends when true
bool skip();                       // the player chose "Skip" after a defeat
int attempts();                    // retries chosen in this run ("Try Again")
bool restartBattleDecisionMade();  // the outcome of the current attempt is decided

// What the screens hand to the run. The pre-battle screen's "Fight": the current attempt goes
// on to the fight. The fake battle screen: the current attempt's fight is over.
void finishLoadout();
void completeAttempt();
// The defeat screen's choices: another attempt; the run ends as a win; the run ends as a loss.
void tryAgain();
void skipBattle();
void quitBattle();

// The pool of 30 hit sparks, built fresh for each attempt once the combat set is loaded.
HitDamagePool makeHitDamagePool();

// The enemy atlases a list of ship type ids needs, each once, in the order their types first
// appear: the pack of each type's pictures (ships::shipFamily), so "pirate" for pirate fighters
// and missile fighters together; ids outside the catalogue add none.
std::vector<std::string_view> enemyPacks(const util::ArrayList<std::string>& enemies);

// The run. `battleField` is the battle-field id, then one ship type id per enemy. Only from a
// cooperative task, which it holds until the battle is resolved. True after a win (the victory
// screen is still shown and the non-combat set loaded) or a "Skip" (the defeat screen is still
// shown); false after "Quit" (the start screen is already shown): the caller then ends at once.
engine::Task<bool> startABattle(std::string_view battleField,
                                std::vector<std::string_view> shipTypes);
engine::Task<bool> startABattleWithArrayList(std::string battleField,
                                             util::ArrayList<std::string> enemies);
// One attempt: true after a victory, false after a defeat.
engine::Task<bool> startABattleWithArrayListGuts(std::string battleField,
                                                 util::ArrayList<std::string> enemies);
// Runs the most recent battle again (its field and enemy list kept in currentBattle); does
// nothing without one.
engine::Task<> restartBattle();

}  // namespace battle
