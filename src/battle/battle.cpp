#include "battle/battle.h"

#include <algorithm>

#include "battle/ships.h"
#include "battleScreen/battleScreen.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderList.h"
#include "engine/Texture.h"
#include "engine/Viewport.h"
#include "frontController.h"
#include "globals.h"
#include "screenUtil.h"
#include "textureUtil.h"
#include "victoryScreen/victoryScreen.h"

namespace battle {

std::shared_ptr<Battle> currentBattle;

namespace {

// One run of startABattle. The defeat screen's choices reach the run through it.
struct Run {
    bool battleResolved = false;
    bool skip = false;
    int attempts = 0;
    engine::Signal restartBattleDecisionMade;
    engine::CancelToken superseded;  // cancelled once a newer run begins
};

// The newest run; it stays after its end, so that its flags read as they were left.
std::shared_ptr<Run>& newestRun() {
    static std::shared_ptr<Run> run;
    return run;
}

std::shared_ptr<Run> beginRun() {
    static engine::CancelSource newest;
    newest.begin();
    auto run = std::make_shared<Run>();
    run->superseded = newest.token();
    newestRun() = run;
    return run;
}

// The run waiting on the defeat screen's choice, or null (logged) when there is none.
Run* decidingRun() {
    Run* run = newestRun().get();
    if (!run || run->restartBattleDecisionMade) {
        engine::logError("the defeat screen chose with no battle waiting for it");
        return nullptr;
    }
    return run;
}

// "generic" shows one of the five generic backgrounds at random; any other id leaves the
// battle screen's background as it was.
void chooseBattleField(std::string_view battleField) {
    if (battleField != GENERIC_BATTLE_FIELD) return;
    BattleScreen* screen = battleScreen::entry();
    if (!screen) return;
    screen->setBattleField(std::string(GENERIC_BATTLE_FIELD) +
                           std::to_string(engine::random().intInRange(1, 5)));
}

// The backdrop the battle screen shows in this attempt.
std::string backdropFrame() {
    const BattleScreen* screen = battleScreen::entry();
    return screen ? screen->battleField + ".png" : "";
}

// In a window, the calling screen fades to black on a layer of its own above it and its set
// goes before the combat set is decoded and uploaded, so that the two sets are never in memory
// together; the layer comes off once the combat set is in. Apps that decode no images have
// nothing to wait for and show no fade.
engine::Task<std::shared_ptr<engine::Layer>> fadeOutOutgoingSet() {
    if (!engine::Texture::decodesImages()) co_return nullptr;
    auto curtain = std::make_shared<engine::Layer>(std::make_shared<engine::Viewport>(
        engine::PixelRect{SCREEN_X_MIN, SCREEN_Y_MIN, SCREEN_X_MAX, SCREEN_Y_MAX}, SCREEN_UNITS_X,
        SCREEN_UNITS_Y));
    engine::renderList().push(curtain);
    co_await screenUtil::fadeScreen(curtain, 1);
    textureUtil::releaseSwappableTextures();
    co_return curtain;
}

}  // namespace

bool battleResolved() { return newestRun() && newestRun()->battleResolved; }
bool skip() { return newestRun() && newestRun()->skip; }
int attempts() { return newestRun() ? newestRun()->attempts : 0; }
bool restartBattleDecisionMade() {
    return newestRun() && newestRun()->restartBattleDecisionMade.isSet();
}

void finishLoadout() {
    if (currentBattle) currentBattle->doneLoadout.set();
}

void completeAttempt() {
    if (!currentBattle) {
        engine::logError("no battle is running");
        return;
    }
    currentBattle->complete.set();
}

void tryAgain() {
    if (Run* run = decidingRun()) {
        ++run->attempts;
        run->restartBattleDecisionMade.set();
    }
}

void skipBattle() {
    if (Run* run = decidingRun()) {
        run->skip = true;
        run->restartBattleDecisionMade.set();
    }
}

void quitBattle() {
    if (Run* run = decidingRun()) {
        run->battleResolved = true;
        run->restartBattleDecisionMade.set();
    }
}

std::vector<std::string_view> enemyPacks(const util::ArrayList<std::string>& enemies) {
    std::vector<std::string_view> packs;
    for (const std::string& type : enemies) {
        const ships::ShipFamily* family = ships::shipFamily(type);
        if (!family || atlasCatalogue[atlasIndex(family->pack)].permanent) continue;
        if (std::find(packs.begin(), packs.end(), family->pack) == packs.end())
            packs.push_back(family->pack);
    }
    return packs;
}

void Battle::addEnemy(std::string_view shipType, std::shared_ptr<ships::Ship> parent) {
    std::shared_ptr<ships::Ship> ship = ships::getShip(shipType);
    enemies.add(ship);
    ship->enemyIndex = enemies.length();
    if (!firstEnemyTargetted && ship->isTargettable) {
        attackTarget = ship->enemyIndex;
        firstEnemyTargetted = true;
    }
    if (ship->hasIcon) {
        const auto counted = std::find_if(enemyCounts.begin(), enemyCounts.end(),
                                          [&](const EnemyCount& c) { return c.type == shipType; });
        if (counted == enemyCounts.end())
            enemyCounts.push_back({std::string(shipType), 1});
        else
            ++counted->count;
    }
    if (parent) ship->parent = std::move(parent);
    if (ship->hasChildren && ship->addChildren) ship->addChildren();
}

ships::Ship* Battle::target() const {
    const auto* entry = enemies.at(attackTarget);
    return entry ? entry->get() : nullptr;
}

bool Battle::hasLiveTargetableEnemy() const {
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const auto& ship) { return !ship->dead && ship->isTargettable; });
}

int Battle::enemyCount(std::string_view shipType) const {
    for (const EnemyCount& entry : enemyCounts)
        if (entry.type == shipType) return entry.count;
    return 0;
}

std::shared_ptr<Battle> getBattle() {
    static engine::CancelSource newestBattle;
    newestBattle.begin();
    auto battle = std::make_shared<Battle>();
    battle->run = newestBattle.token();
    battle->timer.start();
    return battle;
}

engine::Task<bool> startABattle(std::string_view battleField,
                                std::vector<std::string_view> shipTypes) {
    util::ArrayList<std::string> enemies;
    for (const std::string_view type : shipTypes) enemies.add(std::string(type));
    co_return co_await startABattleWithArrayList(std::string(battleField), std::move(enemies));
}

engine::Task<bool> startABattleWithArrayList(std::string battleField,
                                             util::ArrayList<std::string> enemies) {
    const std::vector<std::string_view> packs = enemyPacks(enemies);
    const std::shared_ptr<engine::Layer> curtain = co_await fadeOutOutgoingSet();
    co_await textureUtil::prepareTextures(textureUtil::COMBAT, packs);
    textureUtil::loadTextures(textureUtil::COMBAT);
    for (const std::string_view pack : packs) textureUtil::loadAtlas(pack);
    if (curtain) engine::renderList().remove(curtain);  // the pre-battle screen shows next
    const std::shared_ptr<Run> run = beginRun();
    bool result = false;
    while (!run->battleResolved) {
        run->restartBattleDecisionMade.reset();
        result = co_await startABattleWithArrayListGuts(battleField, enemies);
        // A victory has decided already: no frame passes then.
        if (!run->restartBattleDecisionMade)
            co_await run->restartBattleDecisionMade.wait(run->superseded);
        if (run->skip) {
            run->battleResolved = true;
            result = true;
        }
    }
    co_return result;
}

engine::Task<bool> startABattleWithArrayListGuts(std::string battleField,
                                                 util::ArrayList<std::string> enemies) {
    const std::shared_ptr<Battle> battle = getBattle();
    currentBattle = battle;
    battle->battleField = battleField;
    chooseBattleField(battleField);
    textureUtil::prefetchBackdrop(backdropFrame());  // decoded while the pre-battle screen shows
    battle->initialEnemiesArray = enemies;
    for (const std::string& type : enemies) battle->addEnemy(type);

    frontController::dispatch(frontController::PREPARE_BATTLE_SCREEN);
    co_await battle->doneLoadout.wait(battle->run);

    // Built now, so that a loadout changed from the pre-battle screen applies to this attempt.
    battle->pcShip = ships::getShip(ships::PC_SHIP);
    battle->hitDamagePool = makeHitDamagePool();

    co_await textureUtil::loadBackdrop();
    frontController::dispatch(frontController::BATTLE_SCREEN);
    co_await battle->complete.wait(battle->run);

    if (battle->pcShip->currentHitPoints <= 0) {
        frontController::dispatch(frontController::DEFEAT_SCREEN);
        co_return false;
    }
    frontController::dispatch(frontController::VICTORY_SCREEN);
    if (VictoryScreen* screen = victoryScreen::entry())
        co_await screen->complete.wait(battle->run);
    if (const std::shared_ptr<Run>& run = newestRun()) {
        run->battleResolved = true;
        run->restartBattleDecisionMade.set();
    }
    co_return true;
}

engine::Task<> restartBattle() {
    if (!currentBattle) co_return;
    const std::shared_ptr<Battle> last = currentBattle;
    co_await startABattleWithArrayList(last->battleField, last->initialEnemiesArray);
}

}  // namespace battle
