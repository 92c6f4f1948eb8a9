#pragma once
// The home colony's dialogs, one module each: the Proctor's talks, the Llaxon destroyer and the
// human destroyer, and the crew's talk at the deserted colony.

namespace model::dialog {

void registerProctorTheBeginning();
void registerProctorSpeakWithClarence();
void registerProctorMakeRepairs();
void registerClarenceRepairsMade();
void registerProctorSpeakWithJarvis();  // speakWithJarvis.cpp
void registerProctorDefault();
void registerLlaxonDestroyer();
void registerProctorAfterLlaxonAttack();
void registerSpeakWithHumanDestroyer();
void registerNoMatchForHumanDestroyer();
void registerNoOneLeftAtArtemis();
void registerNoOneLeftAtArtemis2();
void registerNoOneLeftAtArtemis3();
void registerNoOneLeftAtArtemis4();

inline void registerArtemisDialogs() {
    registerProctorTheBeginning();
    registerProctorSpeakWithClarence();
    registerProctorMakeRepairs();
    registerClarenceRepairsMade();
    registerProctorSpeakWithJarvis();
    registerProctorDefault();
    registerLlaxonDestroyer();
    registerProctorAfterLlaxonAttack();
    registerSpeakWithHumanDestroyer();
    registerNoMatchForHumanDestroyer();
    registerNoOneLeftAtArtemis();
    registerNoOneLeftAtArtemis2();
    registerNoOneLeftAtArtemis3();
    registerNoOneLeftAtArtemis4();
}

}  // namespace model::dialog
