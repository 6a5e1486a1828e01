#pragma once

#include "PAL/Graphics/GL/CLowGL.h"

#include <atomic>
#include <cstdint>
#include <ctime>

// The CPU the engine's threads spend inside GL calls, apart from their own work: while one lives, every entry of the
// engine's GL table is wrapped by a call that adds the calling thread's CPU time inside it (llvmpipe's own
// rasterising threads are not the callers' and show only in the process CPU). The clock read costs a system call
// on each side of every GL call; that cost is split between the two sums. The table is put back when it goes.
//
//   const FrameReplay::GLCallTimes gl;                       // after the context filled the table
//   const int64_t before = gl.InsideNanoseconds();
//   DrawAFrame();
//   const int64_t insideGL = gl.InsideNanoseconds() - before;
namespace FrameReplay
{
inline int64_t ThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace Internal
{
inline PAL::Graphics::TGLFunctions g_untimed;
inline std::atomic<int64_t> g_insideNanoseconds{0};

struct InsideGL
{
    const int64_t start = ThreadCpuNanoseconds();
    ~InsideGL() { g_insideNanoseconds += ThreadCpuNanoseconds() - start; }
};

#define MORVA_TIMED_GL(result, name, params, args)                                                                     \
    inline result GL_APIENTRY Timed_##name params                                                                      \
    {                                                                                                                  \
        const InsideGL inside;                                                                                         \
        return g_untimed.name args;                                                                                    \
    }
#define MORVA_TIMED_GL3(result, name, params, args, alternative) MORVA_TIMED_GL(result, name, params, args)
MORVA_GL_FUNCTIONS(MORVA_TIMED_GL)
MORVA_GL3_FUNCTIONS(MORVA_TIMED_GL3)
MORVA_GL_EXTENSION_FUNCTIONS(MORVA_TIMED_GL)
MORVA_TIMED_GL(void, glRenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height),
               (target, internalformat, width, height))
#undef MORVA_TIMED_GL3
#undef MORVA_TIMED_GL
}  // namespace Internal

class GLCallTimes
{
public:
    GLCallTimes()
    {
        using namespace Internal;
        g_untimed = CLowGL::ms_Functions;
        PAL::Graphics::TGLFunctions& table = CLowGL::ms_Functions;
        // An entry the context left null (a missing extension) stays null, as its callers test.
#define MORVA_WRAP_GL(result, name, params, args) table.name = table.name ? &Timed_##name : nullptr;
#define MORVA_WRAP_GL3(result, name, params, args, alternative) MORVA_WRAP_GL(result, name, params, args)
        MORVA_GL_FUNCTIONS(MORVA_WRAP_GL)
        MORVA_GL3_FUNCTIONS(MORVA_WRAP_GL3)
        MORVA_GL_EXTENSION_FUNCTIONS(MORVA_WRAP_GL)
        MORVA_WRAP_GL(void, glRenderbufferStorage, (), ())
#undef MORVA_WRAP_GL3
#undef MORVA_WRAP_GL
    }
    ~GLCallTimes()
    {
        CLowGL::ms_Functions = Internal::g_untimed;
    }
    GLCallTimes(const GLCallTimes&) = delete;
    GLCallTimes& operator=(const GLCallTimes&) = delete;

    // Summed over every thread since the program began.
    int64_t InsideNanoseconds() const
    {
        return Internal::g_insideNanoseconds;
    }
};
}  // namespace FrameReplay
