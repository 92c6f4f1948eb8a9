/*
 * Ends the process: stdio is flushed by hand because _Exit need not, and audio closes before SDL.
 */
#include "engine/Process.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/Audio.h"

namespace engine {

void endProcess(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    shutdownAudio();
    SDL_Quit();
    std::_Exit(status);
}

}  // namespace engine
