#pragma once
// A battle attempt without its screens: a headless App with the combat set loaded, the ship types
// registered, and a fresh current Battle whose player's ship has a body prop (the battle screen's
// part). Mechanics are driven by hand, with a seeded random generator.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "battle/battle.h"
#include "battle/ship.h"
#include "battle/ships.h"
#include "engine/Audio.h"
#include "engine/Prop.h"
#include "engine/Random.h"
#include "engine/ScriptDeck.h"
#include "gameState.h"
#include "screens.h"
#include "support/HeadlessApp.h"
#include "textureUtil.h"

namespace combat {

class CombatFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    void SetUp() override {
        screens::createEntries();
        textureUtil::loadTextures(textureUtil::COMBAT);
        ships::shipTypes.clear();  // the ships register afresh for each test
        ships::load();
        newGameState();
        engine::random().seed(20261225);
        battle::currentBattle = battle::getBattle();
        battle::currentBattle->hitDamagePool = battle::makeHitDamagePool();
        pcShip = ships::getShip(ships::PC_SHIP);
        pcShip->prop = boxProp(ships::PC_SHIP_WIDTH, ships::PC_SHIP_HEIGHT);
        battle::currentBattle->pcShip = pcShip;
        battle::currentBattle->turnDuration = FRAME;
        engine::clearRecordedAudio();
    }
    void TearDown() override {
        battle::currentBattle.reset();
        textureUtil::unloadAll();
    }

    // A prop whose frame is a width x height box centred on its origin.
    static std::shared_ptr<engine::Prop> boxProp(double width, double height) {
        auto deck = std::make_shared<engine::ScriptDeck>(
            [](engine::Pen&, int) {},
            engine::Rect::centred(0, 0, width, height));
        return std::make_shared<engine::Prop>(deck, 1);
    }

    // The enemy packs, for tests that build every enemy type (each pack takes a while).
    static void loadEveryEnemyPack() {
        textureUtil::loadLlaxon();
        textureUtil::loadLlaxonDestroyer();
        textureUtil::loadPirate();
        textureUtil::loadPirateDestroyer();
        textureUtil::loadTakataka();
        textureUtil::loadAntHive();
        textureUtil::loadHumanDestroyer();
    }

    battle::Battle& theBattle() { return *battle::currentBattle; }

    // Adds an enemy of `type` (with any turrets) and returns it.
    std::shared_ptr<ships::Ship> addEnemy(std::string_view type) {
        theBattle().addEnemy(type);
        for (std::size_t i = theBattle().enemies.length(); i >= 1; --i) {
            if (theBattle().enemies[i]->functionName == type) return theBattle().enemies[i];
        }
        return nullptr;
    }

    // One frame of the App; the battle clock moves on by FRAME.
    void step(int frames = 1) { app.step(frames); }

    static int countSound(std::string_view name) {
        int count = 0;
        for (const auto& call : engine::recordedAudio()) {
            count += call.kind == engine::AudioCall::Kind::playSound && call.name == name;
        }
        return count;
    }

    harness::HeadlessApp app{256, 192};
    std::shared_ptr<ships::Ship> pcShip;
};

}  // namespace combat
