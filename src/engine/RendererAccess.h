#pragma once
// Engine use only: the running App's SDL renderer, for the modules that make textures.
struct SDL_Renderer;

namespace engine::detail {

// Null while no App runs.
SDL_Renderer* currentRenderer();

}  // namespace engine::detail
