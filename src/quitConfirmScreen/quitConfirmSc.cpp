// The quit confirmation's answers.
#include "engine/Process.h"
#include "frontController.h"
#include "quitConfirmScreen/quitConfirmScreen.h"

// Exit status 0 tells the system that the game ended normally.
void QuitConfirmScreen::yes() { engine::endProcess(0); }

void QuitConfirmScreen::no() { frontController::dispatch(frontController::OPTIONS_SCREEN); }
