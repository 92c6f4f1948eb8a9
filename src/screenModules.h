#pragma once
// The screens' module loads.

// Loads every screen with its input module, in the screens' creation order (start,
// createCharacter, starMap, ... defeat; then victory and splash).
void loadScreenModules();
