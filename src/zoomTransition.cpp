/*
 * Runs a prop's timed move and scale change side by side and polls them once a frame.
 */
#include "zoomTransition.h"

#include "engine/Prop.h"
#include "engine/TimedMove.h"
#include "util.h"

engine::Task<bool> zoomProp(std::shared_ptr<engine::Prop> prop, engine::Vec2 location,
                            double moveSeconds, engine::Vec2 scale, double scaleSeconds,
                            engine::CancelToken token) {
    engine::moveScale(prop, scale, scaleSeconds);
    engine::moveLocation(prop, location, moveSeconds);
    do {
        co_await engine::nextFrame();
        // Tested before the scale, so a build cancelled in the finishing frame still gives false.
        if (token.cancelled()) co_return false;
    } while (!util::fuzzyCompare(prop->scale().x, scale.x, 0.01));
    co_return true;
}
