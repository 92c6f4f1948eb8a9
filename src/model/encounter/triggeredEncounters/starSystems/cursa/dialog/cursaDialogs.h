/*
 * Declares the registration functions of Cursa's six dialogs and gathers them in
 * registerCursaDialogs, so that one call registers the whole set.
 */
#pragma once
// Cursa's dialogs, one module each.

namespace model::dialog {

void registerScanCursaI();
void registerLaunchCursaI();
void registerHailCursaI();
void registerCursaILlaxonAttack();
void registerTutorialCursaI();
void registerLlaxonLeader();

inline void registerCursaDialogs() {
    registerScanCursaI();
    registerLaunchCursaI();
    registerHailCursaI();
    registerCursaILlaxonAttack();
    registerTutorialCursaI();
    registerLlaxonLeader();
}

}  // namespace model::dialog
