#pragma once
// Cooperative tasks, resumed once per frame by the frame loop.
namespace engine {

// Resumes every waiting task once, in start order.
void runTaskPass();

}  // namespace engine
