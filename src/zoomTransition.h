#pragma once
// The zoom hand-over between the exploration screens: a star or a planet, drawn over a fade to
// black, moves and grows or shrinks to the place and size at which the next screen draws it,
// and then that screen is dispatched.
//
// A zoom runs in a task of its own and may outlive its screen (story code may change screens
// while it runs). The screen's DisplayToken tells the task whether the build it started from is
// still on show; a task whose build is gone ends quietly instead of dispatching over whatever
// screen is showing now.
#include <memory>

#include "engine/Geometry.h"
#include "engine/Tasks.h"

namespace engine {
class Prop;
}

// Kept by a screen: begun by each display, ended by destroy.
class DisplayToken {
public:
    // What a task keeps: true while the build it was taken from is displayed.
    class Watch {
    public:
        bool shown() const { return live_ && *live_; }

    private:
        friend class DisplayToken;
        std::shared_ptr<const bool> live_;
    };

    void begin() {
        end();
        live_ = std::make_shared<bool>(true);
    }
    void end() {
        if (live_) *live_ = false;
        live_.reset();
    }
    Watch watch() const {
        Watch watch;
        watch.live_ = live_;
        return watch;
    }

private:
    std::shared_ptr<bool> live_;
};

// Starts a timed move of `prop` to `location` over `moveSeconds` and a timed scale change to
// `scale` over `scaleSeconds`, then yields frame by frame until its horizontal scale is within
// 0.01 of scale.x. True when that happened while `watch` was shown; false as soon as the build
// is gone.
engine::Task<bool> zoomProp(std::shared_ptr<engine::Prop> prop, engine::Vec2 location,
                            double moveSeconds, engine::Vec2 scale, double scaleSeconds,
                            DisplayToken::Watch watch);
