#pragma once
#include <algorithm>
#include <optional>

#include "platform/base/Vec2.h"

// Follows a ball through a round and keeps the longest stretch of play during
// which it lay still (within `tolerance` of where it came to rest).
class StillBallWatch {
public:
    explicit StillBallWatch(float tolerance = 0.1f) : tolerance_(tolerance) {}

    // `ball` is empty while there is none; nothing counts outside play.
    void Sample(std::optional<cp::Vec2> ball, double time, bool playing) {
        if (!ball || !playing) {
            anchored_ = false;
            return;
        }
        if (!anchored_ || cp::Vec2::Distance(*ball, anchor_) > tolerance_) {
            anchored_ = true;
            anchor_ = *ball;
            since_ = time;
        }
        longest_ = std::max(longest_, time - since_);
    }
    double Longest() const { return longest_; }

private:
    float tolerance_;
    bool anchored_ = false;
    cp::Vec2 anchor_;
    double since_ = 0;
    double longest_ = 0;
};
