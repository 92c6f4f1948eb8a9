#pragma once
// Cursa's four encounters: the scan, the probe and the hail of Cursa I, where Clarence joins and
// the first battle follows, and the hail of the Llaxon on Cursa II.

namespace model::encounter {

// Whether the player asked for the combat tutorial in the last tutorialCursaI conversation.
// Not saved: it lives until the application quits.
extern bool showCursaCombatTutorial;

void registerCursaEncounters();

}  // namespace model::encounter
