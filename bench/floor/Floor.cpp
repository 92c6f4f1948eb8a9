// The floor under the game's first frame: SDL's video start, the game's window and renderer and
// one presented frame, nothing of the game's own. Prints the time from start to that present and
// the memory of a process that holds only that window, a second later.
//   build/release/frame_floor
#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "support/ProcessMemory.h"

int main(int, char**) {
    const auto started = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Varnholt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1024, 768, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // A second of the window standing, as the game's screens stand, before its memory is read.
    for (int frame = 0; frame < 60; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    const bench::Memory memory = bench::memoryNow();
    std::printf("first frame after start: %.1f ms\n", ms);
    std::printf("resident %.0f MB, proportional %.0f MB, private %.0f MB\n", memory.residentKb / 1024.0,
                memory.proportionalKb / 1024.0, memory.privateKb / 1024.0);
    SDL_Quit();
}
