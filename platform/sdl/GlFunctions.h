/*
 * Keeps the renderer's OpenGL functions in one list and expands it twice: once to declare a
 * pointer for each, once to look each up by name. A new entry in CP_GL_FUNCTIONS therefore gets
 * both its member and its lookup, and the two cannot drift apart. The renderer creates its context
 * first, then calls Load, and goes on to build its shaders and buffers only if that returns true.
 * Entries from the base API take their type from the header's prototypes through decltype, which
 * is never evaluated and so needs no symbol at link time; the others use the header's PFN pointer
 * types.
 */
#pragma once
#include <SDL.h>
#include <SDL_opengl.h>

namespace cp {

// The OpenGL entry points the window's renderer uses, each found through SDL: nothing links
// against a driver, so a machine without one still runs headless.
#define CP_GL_FUNCTIONS(X)                                                                                        \
    X(decltype(&::glBindTexture), glBindTexture)                                                                   \
    X(decltype(&::glBlendFunc), glBlendFunc)                                                                       \
    X(decltype(&::glClear), glClear)                                                                               \
    X(decltype(&::glClearColor), glClearColor)                                                                     \
    X(decltype(&::glDeleteTextures), glDeleteTextures)                                                             \
    X(decltype(&::glDisable), glDisable)                                                                           \
    X(decltype(&::glDrawElements), glDrawElements)                                                                 \
    X(decltype(&::glEnable), glEnable)                                                                             \
    X(decltype(&::glFlush), glFlush)                                                                               \
    X(decltype(&::glGenTextures), glGenTextures)                                                                   \
    X(decltype(&::glPixelStorei), glPixelStorei)                                                                   \
    X(decltype(&::glReadPixels), glReadPixels)                                                                     \
    X(decltype(&::glScissor), glScissor)                                                                           \
    X(decltype(&::glTexImage2D), glTexImage2D)                                                                     \
    X(decltype(&::glTexParameteri), glTexParameteri)                                                               \
    X(decltype(&::glViewport), glViewport)                                                                         \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                                                       \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                                                           \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                                                 \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                                                           \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                                                     \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                                                     \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                                                       \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                                                     \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                                                     \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                                                       \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                                                           \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                                                 \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                                                           \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                                                 \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                                             \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                                                       \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                                               \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                                                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                                                           \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                                                         \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                                                       \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                                                             \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                                                             \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                                                           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)

// A plain table of pointers that owns nothing, so it can be copied freely: GlRenderBackend loads a
// local one and keeps a copy. Members bear the names of the real functions, so a call reads
// gl_.glClear(...). On some platforms the addresses are tied to the context they were looked up
// in, so a new context calls for a new Load.
struct GlFunctions {
// Inside the struct a member hides the global function of the same name; the leading :: in the
// list's decltype entries keeps them pointing at the global one. Each pointer is null until Load,
// so no call may go through the table before that.
#define CP_GL_MEMBER(type, name) type name = nullptr;
    CP_GL_FUNCTIONS(CP_GL_MEMBER)
#undef CP_GL_MEMBER

    // Looks every function up in the current context; false when any is missing.
    bool Load() {
        // Turns false at the first missing function and stays so, yet the remaining ones are still
        // looked up. After a false result the table may be partly filled; ForWindow then drops it
        // together with the context.
        bool all = true;
// #name turns the entry into the string SDL searches for, so the member's spelling must match the
// OpenGL name exactly: glClear is looked up as "glClear". The cast is needed because SDL returns
// an untyped pointer. Both statements end in their own semicolon, which lets the list put entries
// side by side without separators.
#define CP_GL_LOAD(type, name)                                             \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));          \
    all = all && name != nullptr;
        // Needs a current OpenGL context, which SDL_GL_CreateContext has set up by the time
        // ForWindow gets here.
        CP_GL_FUNCTIONS(CP_GL_LOAD)
#undef CP_GL_LOAD
        return all;
    }
};

}  // namespace cp
