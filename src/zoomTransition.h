#pragma once
// The zoom hand-over between the exploration screens: a star or a planet, drawn over a fade to
// black, moves and grows or shrinks to the place and size at which the next screen draws it,
// and then that screen is dispatched.
//
// A zoom runs in a task of its own and may outlive its screen (story code may change screens
// while it runs). The screen's cancellation token (begun by each display, cancelled by destroy)
// tells the task whether the build it started from is still on show; a task whose build is gone
// ends quietly instead of dispatching over whatever screen is showing now.
#include <memory>

#include "engine/Cancellation.h"
#include "engine/Geometry.h"
#include "engine/Tasks.h"

namespace engine {
class Prop;
}

// Starts a timed move of `prop` to `location` over `moveSeconds` and a timed scale change to
// `scale` over `scaleSeconds`, then yields frame by frame until its horizontal scale is within
// 0.01 of scale.x. True when that happened while `token` is not cancelled; false as soon as the build
// is gone.
engine::Task<bool> zoomProp(std::shared_ptr<engine::Prop> prop, engine::Vec2 location,
                            double moveSeconds, engine::Vec2 scale, double scaleSeconds,
                            engine::CancelToken token);
