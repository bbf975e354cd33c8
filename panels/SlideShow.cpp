/*
 * Cycles an image through a list of pictures, carrying leftover frame time over so the slides keep
 * their pace.
 */
#include "panels/SlideShow.h"

namespace cp {

void SlideShow::Restart(Image* image, const std::vector<Picture>& slides) {
    elapsed = 0;
    index = 0;
    if (image && !slides.empty()) image->picture = slides[0];
}

void SlideShow::Step(float dt, Image* image, const std::vector<Picture>& slides) {
    if (slides.empty()) return;
    // A long frame can pass several slides: with interval 2, an elapsed of 5 advances twice and
    // keeps 1.
    for (elapsed += dt; elapsed >= interval; elapsed -= interval) {
        index = (index + 1) % slides.size();
        if (image) image->picture = slides[index];
    }
}

}  // namespace cp
