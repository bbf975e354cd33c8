#pragma once
#include <cstddef>
#include <vector>

#include "platform/overlay/Image.h"
#include "platform/draw/Picture.h"

namespace cp {

// Pictures shown one after another on an image, each for `interval` seconds,
// from the first one whenever it is restarted. Stepped by its owner's frames.
struct SlideShow {
    float interval = 2;
    float elapsed = 0;
    size_t index = 0;

    void Restart(Image* image, const std::vector<Picture>& slides);
    void Step(float dt, Image* image, const std::vector<Picture>& slides);
};

}  // namespace cp
