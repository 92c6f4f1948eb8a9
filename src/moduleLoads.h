#pragma once

// Loads the game's modules in their fixed order: each load defines the module's state and
// fills the registries it contributes to (screens, encounters, dialogs, cut scenes).
void loadModules();
