#pragma once
// The conversations of Syrma: the resort's holographic consultant, with Jarvis caught out, and
// Charlie's report once she has had a word with him. Each is defined in the module named after
// it.

namespace model::dialog {

void registerHailSyrmaIII();
void registerCharlieHasJarvisCoordinates();

inline void registerSyrmaDialogs() {
    registerHailSyrmaIII();
    registerCharlieHasJarvisCoordinates();
}

}  // namespace model::dialog
