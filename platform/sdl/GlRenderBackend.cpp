#include "platform/sdl/GlRenderBackend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <thread>

#include "platform/base/Log.h"
#include "platform/sdl/PngWriter.h"

namespace cp {

namespace {

// The refresh rate when the display does not tell.
constexpr int kAssumedHz = 60;
constexpr double kSpinSeconds = 0.001;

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

std::unique_ptr<GlRenderBackend> GlRenderBackend::ForWindow(SDL_Window* window, bool vsync) {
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
    if (SDL_GL_SetSwapInterval(wait ? 1 : 0) != 0 && wait) {
        SDL_DisplayMode mode{};
        int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        bool known = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
        int hz = known ? mode.refresh_rate : kAssumedHz;
        backend->pacer_ = VsyncPacer(1.0 / hz);
    }
    return backend;
}

GlRenderBackend::GlRenderBackend(SDL_Window* window, SDL_GLContext context, const GlFunctions& gl)
    : window_(window), context_(context), gl_(gl) {}

GlRenderBackend::~GlRenderBackend() {
    for (auto& [id, tex] : textures_) gl_.glDeleteTextures(1, &tex);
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
    Vec2 size = OutputSize();
    gl_.glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    for (unsigned program : {solid_, textured_}) {
        gl_.glUseProgram(program);
        gl_.glUniform2f(pixelToClip_[program == solid_ ? 0 : 1], 2 / std::max(size.x, 1.0f),
                        2 / std::max(size.y, 1.0f));
    }
    program_ = textured_;
    gl_.glClearColor(clear.r, clear.g, clear.b, 1);
    gl_.glClear(GL_COLOR_BUFFER_BIT);
    queuedTriangles_ = 0;
}

void GlRenderBackend::UseTexture(TextureId texture) {
    unsigned program = texture ? textured_ : solid_;
    if (program != program_) gl_.glUseProgram(program);
    program_ = program;
    if (!texture || texture == boundTexture_) return;
    gl_.glBindTexture(GL_TEXTURE_2D, textures_.at(texture));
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
    if (texture && !textures_.count(texture)) return;
    scratch_.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        float a = std::clamp(v.color.a, 0.0f, 1.0f);
        scratch_[size_t(i)] = {v.pos.x, v.pos.y, Color::Byte(v.color.r * a), Color::Byte(v.color.g * a),
                               Color::Byte(v.color.b * a), Color::Byte(a), v.uv.x, v.uv.y};
    }
    UseTexture(texture);
    UseBlending(!(opaque && !texture));
    // Each call's data replaces the last, so the driver need not wait for the draw before.
    gl_.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size() * sizeof(GpuVertex)), scratch_.data(),
                     GL_STREAM_DRAW);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t(indexCount) * sizeof(int)), indices, GL_STREAM_DRAW);
    gl_.glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    queuedTriangles_ += indexCount / 3;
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
    boundTexture_ = 0;
    textures_[++lastTexture_] = tex;
    return lastTexture_;
}

void GlRenderBackend::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    gl_.glDeleteTextures(1, &it->second);
    textures_.erase(it);
    if (boundTexture_ == texture) boundTexture_ = 0;
}

void GlRenderBackend::EndFrame() {
    SDL_GL_SwapWindow(window_);
    // Like a swap that waits for the display: the frame is done at the tick. A sleep wakes late by
    // a fraction of a millisecond now and then, so its last stretch is waited out on the clock.
    auto clock = [] { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); };
    double due = clock() + pacer_.DelayFor(clock());
    double sleep = due - clock() - kSpinSeconds;
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    while (clock() < due) std::this_thread::yield();
}

bool GlRenderBackend::SaveScreenshot(const std::string& pngPath) {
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
