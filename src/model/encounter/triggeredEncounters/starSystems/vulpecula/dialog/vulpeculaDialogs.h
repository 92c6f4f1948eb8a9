#pragma once
// The conversations of Vulpecula, home of the Takataka: the silent first planet, the frantic
// pilots of the home world, their ambassador Jarvis, and Charlie once he is aboard. Each is
// defined in the module named after it.

namespace model::dialog {

void registerHailVulpeculaI();
void registerTakatakaHomeWorldFirstMeeting();
void registerMeetJarvis();
void registerCharlieAfterWeGetJarvis();
void registerTakatakaHomeWorldWithJarvis();

inline void registerVulpeculaDialogs() {
    registerHailVulpeculaI();
    registerTakatakaHomeWorldFirstMeeting();
    registerMeetJarvis();
    registerCharlieAfterWeGetJarvis();
    registerTakatakaHomeWorldWithJarvis();
}

}  // namespace model::dialog
