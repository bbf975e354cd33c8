/*
 * Copies changed rectangles of the back buffer to the window through a GLX extension. Everything
 * is looked up at run time and the factory returns null if any piece is absent, so an object that
 * exists has all its functions. It remembers the display and drawable current at that moment and
 * uses them for every later copy.
 */
#include "platform/sdl/SubBufferPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace cp {

namespace {

constexpr int kGlxScreen = 0x800C;  // glXQueryContext's attribute for the context's screen
constexpr int kGlxWidth = 0x801D, kGlxHeight = 0x801E;  // glXQueryDrawable's
constexpr const char* kExtension = "GLX_MESA_copy_sub_buffer";

template <class F>
F Find(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

bool Lists(const char* extensions, const char* name) {
    size_t n = std::strlen(name);
    // Matches whole words only: a longer name that merely begins with or ends in the wanted one is
    // passed over and the search goes on. A null list holds nothing.
    for (const char* p = extensions; p && (p = std::strstr(p, name)); p += n)
        if ((p == extensions || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

}  // namespace

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::ForCurrentContext() {
    auto currentDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
    auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
    auto currentContext = Find<void* (*)()>("glXGetCurrentContext");
    auto queryContext = Find<int (*)(void*, void*, int, int*)>("glXQueryContext");
    auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
    auto copy = Find<CopySubBuffer>("glXCopySubBufferMESA");
    auto query = Find<QueryDrawable>("glXQueryDrawable");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy || !query)
        return nullptr;
    void* display = currentDisplay();
    void* context = currentContext();
    unsigned long drawable = currentDrawable();
    int screen = 0;
    // No current GLX context when SDL drew the window through EGL.
    if (!display || !context || !drawable || queryContext(display, context, kGlxScreen, &screen) != 0) return nullptr;
    // A driver hands out some function for any name: only the list says the copy is there.
    if (!Lists(extensions(display, screen), kExtension)) return nullptr;
    return std::unique_ptr<SubBufferPresenter>(new SubBufferPresenter(display, drawable, copy, query));
}

PixelRect SubBufferPresenter::Drawable() const {
    unsigned w = 0, h = 0;
    // Asked afresh on every call, since the size can change between frames.
    query_(display_, drawable_, kGlxWidth, &w);
    query_(display_, drawable_, kGlxHeight, &h);
    return {0, 0, int(w), int(h)};
}

void SubBufferPresenter::Present(const PixelRect& r, const PixelRect& drawable) const {
    PixelRect cut{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, drawable.x1), std::min(r.y1, drawable.y1)};
    if (cut.Width() <= 0 || cut.Height() <= 0) return;
    // GLX counts y from the bottom, to the rectangle's lower edge. In a drawable 720 high, rows
    // 100 to 150 from the top start at 720 - 150 = 570 and are 50 high.
    copy_(display_, drawable_, cut.x0, drawable.y1 - cut.y1, cut.Width(), cut.Height());
}

}  // namespace cp
