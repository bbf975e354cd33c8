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

    // The window's size as the window system has it now, which the driver's buffers follow; it
    // may lag behind or run ahead of what SDL says while the window is being resized.
    PixelRect Drawable() const;
    // `r` in pixels from the top left, cut to `drawable` (a copy reaching past it is an error).
    void Present(const PixelRect& r, const PixelRect& drawable) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

    SubBufferPresenter(void* display, unsigned long drawable, CopySubBuffer copy, QueryDrawable query)
        : display_(display), drawable_(drawable), copy_(copy), query_(query) {}

    void* display_;
    unsigned long drawable_;
    CopySubBuffer copy_;
    QueryDrawable query_;
};

}  // namespace cp
