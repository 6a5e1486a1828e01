#pragma once

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/Graphics/GL/HostView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace MorvaTest
{
// A host view of a fixed pixel size that keeps every presented frame in memory.
class CMemoryHostView : public PAL::Graphics::IHostView
{
public:
    CMemoryHostView(int32_t width, int32_t height) : m_nWidth(width), m_nHeight(height) {}
    void GetPixelSize(int32_t& width, int32_t& height) const override
    {
        width = m_nWidth;
        height = m_nHeight;
    }
    void Present(PAL::Graphics::TPresentedImage image) override { m_vecFrames.push_back(std::move(image)); }

    int32_t m_nWidth;
    int32_t m_nHeight;
    std::vector<PAL::Graphics::TPresentedImage> m_vecFrames;
};

// The renderer singleton on Mesa's real context, made for a 64 x 64 view before each test and destroyed after it.
// The OpenGL ES level is the machine's (MESA_GLES_VERSION_OVERRIDE=2.0 gives the ES 2 runs).
class GLRendererTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    Renderer::CRenderer& Renderer() { return *Renderer::CRenderer::ms_pRenderer; }
    bool IsES3() const { return CLowGL::m_iVersionMajor >= 3; }

    CMemoryHostView m_View{64, 64};
};

// Counts the calls of one GL entry point while it lives, then puts the entry back.
template <auto Entry> class CCallCounter;
template <class R, class... A, R(GL_APIENTRY* PAL::Graphics::TGLFunctions::*Entry)(A...)> class CCallCounter<Entry>
{
public:
    CCallCounter()
    {
        ms_pOriginal = CLowGL::ms_Functions.*Entry;
        ms_nCalls = 0;
        CLowGL::ms_Functions.*Entry = &Counted;
    }
    ~CCallCounter() { CLowGL::ms_Functions.*Entry = ms_pOriginal; }
    CCallCounter(const CCallCounter&) = delete;
    CCallCounter& operator=(const CCallCounter&) = delete;
    int Calls() const { return ms_nCalls; }

private:
    static R GL_APIENTRY Counted(A... arguments)
    {
        ++ms_nCalls;
        return ms_pOriginal(arguments...);
    }
    static inline R(GL_APIENTRY* ms_pOriginal)(A...) = nullptr;
    static inline int ms_nCalls = 0;
};

#define MORVA_GL_COUNTER(name) MorvaTest::CCallCounter<&PAL::Graphics::TGLFunctions::name>

// Counts every call through the GL function table while it lives, then puts the table back as it was.
class CGLCallCounter
{
public:
    CGLCallCounter();
    ~CGLCallCounter();
    CGLCallCounter(const CGLCallCounter&) = delete;
    CGLCallCounter& operator=(const CGLCallCounter&) = delete;
    uint64_t Calls() const { return ms_nCalls; }
    void Reset() { ms_nCalls = 0; }

    static inline uint64_t ms_nCalls = 0;

private:
    PAL::Graphics::TGLFunctions m_Original;
};

GLint GetInteger(GLenum name);
bool IsEnabled(GLenum capability);
}  // namespace MorvaTest
