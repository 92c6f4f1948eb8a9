// The fake battle screen's input: any release ends the battle.
#include "battle/battle.h"
#include "fakeBattleScreen/fakeBattleScreen.h"

void FakeBattleScreen::pointerCallback(double x, double y) {
    pointerX = x;
    pointerY = y;
}

void FakeBattleScreen::clickCallback(bool down) {
    if (down) return;
    battle::completeAttempt();
}
