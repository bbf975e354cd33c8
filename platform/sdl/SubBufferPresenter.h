#pragma once
#include <memory>

#include "platform/draw/DamageTracker.h"

namespace cp {

// Shows parts of the window's back buffer, which stays as it is: a software rasteriser's swap is
// a copy of the whole frame anyway, and copying only what changed keeps the rest of the frame
// for the next one to draw over. GLX's copy of a sub-buffer; there is none under other systems.
class SubBufferPresenter {
public:
    // Null unless the current OpenGL context is GLX's and offers the copy.
    static std::unique_ptr<SubBufferPresenter> ForCurrentContext();

    // `r` in pixels from the top left of an output `outputHeight` pixels high.
    void Present(const PixelRect& r, int outputHeight) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SubBufferPresenter(void* display, unsigned long drawable, CopySubBuffer copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    void* display_;
    unsigned long drawable_;
    CopySubBuffer copy_;
};

}  // namespace cp
