#pragma once
#include <vector>

#include "platform/draw/Picture.h"

namespace cp {

// Frame-by-frame animation: pictures shown one after another.
struct AnimationClip {
    std::vector<Picture> frames;
    float framesPerSecond = 12;
    bool loop = true;
};

}  // namespace cp
