#pragma once
// The crew's talk dialogs, one module each in the dialog directory of its crew member.

namespace model::dialog {

void registerOlegDefault();
void registerCharlieDefault();
void registerClarenceBeforeRepairs();
void registerClarenceDefault();
void registerJarvisResortCoordinates();
void registerJarvisDefault();
void registerFrankDefault();
void registerYeppDefault();

inline void registerCrewDialogs() {
    registerOlegDefault();
    registerCharlieDefault();
    registerClarenceBeforeRepairs();
    registerClarenceDefault();
    registerJarvisResortCoordinates();
    registerJarvisDefault();
    registerFrankDefault();
    registerYeppDefault();
}

}  // namespace model::dialog
