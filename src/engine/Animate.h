#pragma once
// Everything that moves on its own between frames: prop animations, timed moves of props and
// particle systems. Advanced once per frame by the frame loop, after the task pass.
namespace engine {

void advanceAnimations(double dt);

// Forgets every running animation, timed move and particle system (tests).
void dropAllAnimations();

}  // namespace engine
