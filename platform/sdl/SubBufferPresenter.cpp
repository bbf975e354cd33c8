#include "platform/sdl/SubBufferPresenter.h"

#include <SDL.h>

#include <cstring>

namespace cp {

namespace {

constexpr int kGlxScreen = 0x800C;  // glXQueryContext's attribute for the context's screen
constexpr const char* kExtension = "GLX_MESA_copy_sub_buffer";

template <class F>
F Find(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

bool Lists(const char* extensions, const char* name) {
    size_t n = std::strlen(name);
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
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy)
        return nullptr;
    void* display = currentDisplay();
    void* context = currentContext();
    unsigned long drawable = currentDrawable();
    int screen = 0;
    // No current GLX context when SDL drew the window through EGL.
    if (!display || !context || !drawable || queryContext(display, context, kGlxScreen, &screen) != 0) return nullptr;
    // A driver hands out some function for any name: only the list says the copy is there.
    if (!Lists(extensions(display, screen), kExtension)) return nullptr;
    return std::unique_ptr<SubBufferPresenter>(new SubBufferPresenter(display, drawable, copy));
}

void SubBufferPresenter::Present(const PixelRect& r, int outputHeight) const {
    copy_(display_, drawable_, r.x0, outputHeight - r.y1, r.Width(), r.Height());
}

}  // namespace cp
