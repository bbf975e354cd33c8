#include "platform/sdl/GlRenderBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "platform/sdl/PngWriter.h"

namespace cp {

namespace {

// The refresh rate when the display does not tell.
constexpr int kAssumedHz = 60;
constexpr double kSpinSeconds = 0.001;
// Rectangles a frame's changes are gathered into: each is a pass over the frame's draw calls.
constexpr size_t kMostPasses = 6;
// A frame that changed over this share of the window has the next one drawn whole as it comes.
constexpr double kStreamShare = 0.6;

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 uv;
uniform vec2 pixelToClip;
noperspective out vec4 vColour;
noperspective out vec2 vUv;
void main() {
    gl_Position = vec4(position.x * pixelToClip.x - 1.0, 1.0 - position.y * pixelToClip.y, 0.0, 1.0);
    vColour = colour;
    vUv = uv;
}
)";

const char* const kSolidShader = R"(#version 330 core
noperspective in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

const char* const kTexturedShader = R"(#version 330 core
noperspective in vec4 vColour;
noperspective in vec2 vUv;
uniform sampler2D image;
out vec4 fragColour;
void main() { fragColour = texture(image, vUv) * vColour; }
)";

// Whether a shader compiled or a program linked; logs the driver's reason when not.
template <class GetStatus, class GetLog>
bool Succeeded(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const char* failure) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return true;
    char log[512] = {};
    getLog(object, GLsizei(sizeof log), nullptr, log);
    Log::Error(std::string(failure) + log);
    return false;
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::ForWindow(SDL_Window* window, bool vsync, bool partial) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Whoever draws instead sets up its own context.
    SDL_GL_ResetAttributes();
    if (!context) {
        Log::Info(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    GlFunctions gl;
    auto backend = gl.Load() ? std::unique_ptr<GlRenderBackend>(new GlRenderBackend(window, context, gl)) : nullptr;
    if (!backend) {
        SDL_GL_DeleteContext(context);
        Log::Info("The OpenGL driver lacks functions it should have");
        return nullptr;
    }
    if (!backend->Build()) return nullptr;
    // SDL's renderer takes its vsync from this hint too, so it keeps meaning the same.
    bool wait = SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, vsync ? SDL_TRUE : SDL_FALSE);
    if (SDL_GL_SetSwapInterval(wait ? 1 : 0) != 0) {
        // A driver that cannot wait for the display swaps by copying; then it may as well copy less.
        if (partial) backend->presenter_ = SubBufferPresenter::ForCurrentContext();
        if (backend->presenter_) Log::Info("Frames redraw only what changed");
        if (wait) {
            SDL_DisplayMode mode{};
            int display = std::max(0, SDL_GetWindowDisplayIndex(window));
            bool known = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
            backend->pacer_ = VsyncPacer(1.0 / (known ? mode.refresh_rate : kAssumedHz));
        }
    }
    return backend;
}

GlRenderBackend::GlRenderBackend(SDL_Window* window, SDL_GLContext context, const GlFunctions& gl)
    : window_(window), context_(context), gl_(gl) {
    SDL_AddEventWatch(&GlRenderBackend::Watch, this);
}

GlRenderBackend::~GlRenderBackend() {
    SDL_DelEventWatch(&GlRenderBackend::Watch, this);
    for (auto& [id, tex] : textures_) gl_.glDeleteTextures(1, &tex);
    for (unsigned tex : doomed_) gl_.glDeleteTextures(1, &tex);
    gl_.glDeleteBuffers(1, &vertexBuffer_);
    gl_.glDeleteBuffers(1, &indexBuffer_);
    gl_.glDeleteVertexArrays(1, &vertexArray_);
    gl_.glDeleteProgram(solid_);
    gl_.glDeleteProgram(textured_);
    SDL_GL_DeleteContext(context_);
}

unsigned GlRenderBackend::Program(const char* fragmentSource) {
    auto compile = [&](GLenum kind, const char* source) {
        GLuint shader = gl_.glCreateShader(kind);
        gl_.glShaderSource(shader, 1, &source, nullptr);
        gl_.glCompileShader(shader);
        Succeeded(shader, GL_COMPILE_STATUS, gl_.glGetShaderiv, gl_.glGetShaderInfoLog, "A shader did not compile: ");
        return shader;
    };
    GLuint program = gl_.glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    gl_.glAttachShader(program, vs);
    gl_.glAttachShader(program, fs);
    gl_.glLinkProgram(program);
    gl_.glDeleteShader(vs);
    gl_.glDeleteShader(fs);
    if (Succeeded(program, GL_LINK_STATUS, gl_.glGetProgramiv, gl_.glGetProgramInfoLog, "The shaders did not link: "))
        return program;
    gl_.glDeleteProgram(program);
    return 0;
}

bool GlRenderBackend::Build() {
    solid_ = Program(kSolidShader);
    textured_ = Program(kTexturedShader);
    if (!solid_ || !textured_) return false;
    pixelToClip_[0] = gl_.glGetUniformLocation(solid_, "pixelToClip");
    pixelToClip_[1] = gl_.glGetUniformLocation(textured_, "pixelToClip");
    gl_.glUseProgram(textured_);
    gl_.glUniform1i(gl_.glGetUniformLocation(textured_, "image"), 0);

    gl_.glGenVertexArrays(1, &vertexArray_);
    gl_.glBindVertexArray(vertexArray_);
    gl_.glGenBuffers(1, &vertexBuffer_);
    gl_.glGenBuffers(1, &indexBuffer_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl_.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, x)));
    gl_.glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), at(offsetof(GpuVertex, r)));
    gl_.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, u)));
    for (GLuint i = 0; i < 3; ++i) gl_.glEnableVertexAttribArray(i);
    gl_.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

Vec2 GlRenderBackend::OutputSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

void GlRenderBackend::BeginFrame(Color clear) {
    clear_ = clear;
    vertices_.clear();
    indices_.clear();
    spans_.clear();
    calls_.clear();
    frameDrawn_ = false;
    Vec2 size = OutputSize();
    frameSize_ = size;
    if (presenter_) damage_.Begin(size, DamageTracker::Key(&clear, sizeof clear, 0));
    // After a frame that changed nearly everywhere (a moving view) the next one likely does too: it
    // is drawn whole as it comes, so the driver starts on it while the rest is still being built.
    streaming_ = !presenter_ || wholeNext_;
    if (!streaming_) return;
    Prepare(size);
    gl_.glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderBackend::Prepare(Vec2 size) {
    gl_.glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    for (unsigned program : {solid_, textured_}) {
        gl_.glUseProgram(program);
        gl_.glUniform2f(pixelToClip_[program == solid_ ? 0 : 1], 2 / std::max(size.x, 1.0f),
                        2 / std::max(size.y, 1.0f));
    }
    program_ = textured_;
    gl_.glClearColor(clear_.r, clear_.g, clear_.b, 1);
    queuedTriangles_ = 0;
}

void GlRenderBackend::UseTexture(unsigned texture) {
    unsigned program = texture ? textured_ : solid_;
    if (program != program_) gl_.glUseProgram(program);
    program_ = program;
    if (!texture || texture == boundTexture_) return;
    gl_.glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
}

void GlRenderBackend::UseBlending(bool blend) {
    if (int(blend) == blending_) return;
    if (blend)
        gl_.glEnable(GL_BLEND);
    else
        gl_.glDisable(GL_BLEND);
    blending_ = int(blend);
}

void GlRenderBackend::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                    TextureId texture, bool opaque) {
    auto tex = textures_.find(texture);
    if (texture && tex == textures_.end()) return;
    int base = int(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        float a = std::clamp(v.color.a, 0.0f, 1.0f);
        vertices_.push_back({v.pos.x, v.pos.y, Color::Byte(v.color.r * a), Color::Byte(v.color.g * a),
                             Color::Byte(v.color.b * a), Color::Byte(a), v.uv.x, v.uv.y});
    }
    calls_.push_back({texture ? tex->second : 0, opaque, indices_.size() / 3, size_t(indexCount / 3)});
    if (presenter_) Track(base, indices, indexCount, uint64_t(texture) * 2 + uint64_t(opaque));
    if (!streaming_) return;
    gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size_t(vertexCount) * sizeof(GpuVertex)), &vertices_[size_t(base)],
                     GL_STREAM_DRAW);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t(indexCount) * sizeof(int)), indices, GL_STREAM_DRAW);
    Run(calls_.back(), 0, size_t(indexCount));
}

// Hashes a call's triangles into the tiles they reach; a frame drawn at its end also keeps them.
// `seed` is the texture's own id, never used twice (the driver reuses its names), and whether
// the call is opaque.
void GlRenderBackend::Track(int base, const int* indices, int indexCount, uint64_t seed) {
    for (int i = 0; i + 2 < indexCount; i += 3) {
        GpuVertex corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = vertices_[size_t(base + indices[i + k])];
        auto at = [&](int k) { return Vec2{corners[k].x, corners[k].y}; };
        DamageTracker::Span span =
            damage_.Add(at(0), at(1), at(2), DamageTracker::Key(corners, sizeof corners, seed));
        if (streaming_) continue;
        spans_.push_back(span);
        for (int k = 0; k < 3; ++k) indices_.push_back(base + indices[i + k]);
    }
}

// Draws `count` indices of the bound index buffer from `first` on, as the call says.
void GlRenderBackend::Run(const Call& c, size_t first, size_t count) {
    UseTexture(c.texture);
    UseBlending(!(c.opaque && !c.texture));
    gl_.glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(int)));
    queuedTriangles_ += int(count / 3);
    if (queuedTriangles_ >= kHandOnTriangles) {
        gl_.glFlush();
        queuedTriangles_ = 0;
    }
}

TextureId GlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> premultiplied(rgba, rgba + size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < premultiplied.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            premultiplied[i + c] = uint8_t((premultiplied[i + c] * premultiplied[i + 3] + 127) / 255);
    GLuint tex = 0;
    gl_.glGenTextures(1, &tex);
    gl_.glBindTexture(GL_TEXTURE_2D, tex);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    boundTexture_ = tex;
    textures_[++lastTexture_] = tex;
    return lastTexture_;
}

void GlRenderBackend::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // The frame being kept may still draw with it.
    doomed_.push_back(it->second);
    textures_.erase(it);
}

void GlRenderBackend::Draw() {
    if (frameDrawn_) return;
    frameDrawn_ = true;
    Vec2 size = OutputSize();
    PixelRect all{0, 0, int(size.x), int(size.y)};
    std::vector<PixelRect> changed = presenter_ ? damage_.Finish(kMostPasses) : std::vector<PixelRect>{all};
    long area = 0;
    for (const PixelRect& r : changed) area += long(r.Width()) * r.Height();
    wholeNext_ = double(area) >= kStreamShare * double(all.Width()) * double(all.Height());
    drawn_ = streaming_ ? std::vector<PixelRect>{all} : changed;
    if (streaming_ || drawn_.empty()) return;
    Prepare(size);
    // One upload of the frame's vertices serves every pass.
    gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
                     GL_STREAM_DRAW);
    gl_.glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& r : drawn_) DrawPass(r, all.Height());
    gl_.glDisable(GL_SCISSOR_TEST);
}

// The whole frame inside one rectangle: the triangles that reach it, over the background.
void GlRenderBackend::DrawPass(const PixelRect& r, int outputHeight) {
    gl_.glScissor(r.x0, outputHeight - r.y1, r.Width(), r.Height());
    gl_.glClear(GL_COLOR_BUFFER_BIT);
    DamageTracker::Span area = DamageTracker::TilesOf(r);
    passIndices_.clear();
    std::vector<std::pair<size_t, size_t>> runs;  // per call: first index and count in passIndices_
    for (const Call& c : calls_) {
        size_t start = passIndices_.size();
        for (size_t t = c.firstTriangle; t < c.firstTriangle + c.triangles; ++t)
            if (spans_[t].Meets(area)) {
                auto first = indices_.begin() + long(t * 3);
                passIndices_.insert(passIndices_.end(), first, first + 3);
            }
        runs.emplace_back(start, passIndices_.size() - start);
    }
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(passIndices_.size() * sizeof(int)), passIndices_.data(),
                     GL_STREAM_DRAW);
    for (size_t i = 0; i < calls_.size(); ++i)
        if (runs[i].second > 0) Run(calls_[i], runs[i].first, runs[i].second);
}

void GlRenderBackend::Show() {
    if (!presenter_) return SDL_GL_SwapWindow(window_);
    // While a resize is under way the window may not be the size this frame was drawn at, and
    // the driver's buffer is made anew (blank) to follow it. A part is then not copied right
    // (the window system refuses it): the frame is swapped whole, and the next ones drawn whole
    // until the sizes agree again.
    PixelRect drawable = presenter_->Drawable();
    bool resized = drawable != lastDrawable_ || drawable.x1 != int(frameSize_.x) || drawable.y1 != int(frameSize_.y);
    lastDrawable_ = drawable;
    if (resized) {
        damage_.Forget();
        exposed_ = false;
        return SDL_GL_SwapWindow(window_);
    }
    if (std::exchange(exposed_, false)) {
        presenter_->Present(drawable, drawable);
        return;
    }
    for (const PixelRect& r : drawn_) presenter_->Present(r, drawable);
}

void GlRenderBackend::EndFrame() {
    Draw();
    Show();
    for (unsigned tex : doomed_) gl_.glDeleteTextures(1, &tex);
    if (!doomed_.empty()) boundTexture_ = 0;
    doomed_.clear();
    Wait();
}

// Like a swap that waits for the display: the frame is done at the tick. A sleep wakes late by
// a fraction of a millisecond now and then, so its last stretch is waited out on the clock.
void GlRenderBackend::Wait() {
    auto clock = [] { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); };
    double due = clock() + pacer_.DelayFor(clock());
    double sleep = due - clock() - kSpinSeconds;
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    while (clock() < due) std::this_thread::yield();
}

// The window system dropped what the window showed (uncovered, shown again): the back buffer
// still holds the frame, so showing all of it once puts it back.
int GlRenderBackend::Watch(void* self, SDL_Event* e) {
    auto* backend = static_cast<GlRenderBackend*>(self);
    if (e->type == SDL_WINDOWEVENT && e->window.windowID == SDL_GetWindowID(backend->window_) &&
        (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SHOWN))
        backend->exposed_ = true;
    return 0;
}

bool GlRenderBackend::SaveScreenshot(const std::string& pngPath) {
    Draw();
    Vec2 size = OutputSize();
    int w = int(size.x), h = int(size.y);
    size_t row = size_t(w) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(h)), rgba(bottomUp.size());
    gl_.glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + long(row * size_t(h - 1 - y)), row, rgba.begin() + long(row * size_t(y)));
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return WritePng(pngPath, w, h, rgba.data());
}

}  // namespace cp
