// The fake battle screen's input: any release ends the battle.
#include "battle/battle.h"
#include "engine/Log.h"
#include "fakeBattleScreen/fakeBattleScreen.h"

void FakeBattleScreen::pointerCallback(double x, double y) {
    pointerX = x;
    pointerY = y;
}

void FakeBattleScreen::clickCallback(bool down) {
    if (down) return;
    if (!battle::currentBattle) {
        engine::logError("fake battle screen: no battle is running");
        return;
    }
    battle::currentBattle->complete = true;
}
