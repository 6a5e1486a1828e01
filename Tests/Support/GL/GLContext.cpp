/*
 * Counts GL calls by swapping entries of the global function table for counting wrappers, and runs
 * the renderer for tests over a view in memory. The counter copies the whole table before it swaps
 * an entry, and its destructor writes that copy back.
 */
#include "Support/GL/GLContext.h"

namespace MorvaTest
{
namespace
{
// One entry of the table, counted: the context's function kept, a function of the same type in its place.
template <auto Entry> struct CCountedEntry;
// A plain GL function pointer carries no object, so each table entry gets its own instantiation,
// whose static holds the function to forward to.
template <class R, class... A, R(GL_APIENTRY* PAL::Graphics::TGLFunctions::*Entry)(A...)> struct CCountedEntry<Entry>
{
    static void Install()
    {
        auto& entry = CLowGL::ms_Functions.*Entry;
        // A null entry stays null, so a check for an absent function still works. One already
        // swapped is skipped: stored as its own original, Counted would call itself without end.
        if (entry == nullptr || entry == &Counted)
            return;
        ms_pOriginal = entry;
        entry = &Counted;
    }
    static R GL_APIENTRY Counted(A... arguments)
    {
        ++CGLCallCounter::ms_nCalls;
        return ms_pOriginal(arguments...);
    }
    static inline R(GL_APIENTRY* ms_pOriginal)(A...) = nullptr;
};
}  // namespace

CGLCallCounter::CGLCallCounter() : m_Original(CLowGL::ms_Functions)
{
    ms_nCalls = 0;
// The name alone is used; the signature comes from the type of the table's member.
#define MORVA_GL_COUNT(result, name, params, args) CCountedEntry<&PAL::Graphics::TGLFunctions::name>::Install();
#define MORVA_GL3_COUNT(result, name, params, args, alternative) MORVA_GL_COUNT(result, name, params, args)
    MORVA_GL_FUNCTIONS(MORVA_GL_COUNT)
    MORVA_GL3_FUNCTIONS(MORVA_GL3_COUNT)
    MORVA_GL_EXTENSION_FUNCTIONS(MORVA_GL_COUNT)
    MORVA_GL_COUNT(void, glRenderbufferStorage, (), ())
#undef MORVA_GL_COUNT
#undef MORVA_GL3_COUNT
}

CGLCallCounter::~CGLCallCounter()
{
    CLowGL::ms_Functions = m_Original;
}

void GLRendererTest::SetUp()
{
    ASSERT_TRUE(Renderer::CRenderer::Instantiate());
    ASSERT_TRUE(Renderer::CRenderer::ms_pRenderer->CreateView(&m_View)) << "no OpenGL ES context on this machine";
}

void GLRendererTest::TearDown()
{
    Renderer::CRenderer::Destroy();
}

GLint GetInteger(GLenum name)
{
    GLint value = 0;
    CLowGL::glGetIntegerv(name, &value);
    return value;
}

bool IsEnabled(GLenum capability)
{
    return CLowGL::glIsEnabled(capability) == GL_TRUE;
}
}  // namespace MorvaTest
