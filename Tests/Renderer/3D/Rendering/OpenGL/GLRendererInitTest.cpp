#include "Support/GL/GLContext.h"

#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL2.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;

class GLRendererInit : public MorvaTest::GLRendererTest
{
};

// The capabilities are taken from the real context's strings: ES 3 adds blitting, invalidation, vertex array
// objects and 8-bit render buffers without an extension; ES 2 has none of them by version.
TEST_F(GLRendererInit, CapabilitiesFollowTheContext)
{
    const CRenderer::TCaps& caps = Renderer().m_Caps;
    EXPECT_EQ(Root::CString("Renderer::CRendererGL2"), CRenderer::GetName());
    EXPECT_EQ(2, Renderer().GetRendererIdentifier());
    EXPECT_TRUE(CLowGL::m_bGL2);
    EXPECT_TRUE(caps.m_bShaders);
    EXPECT_TRUE(caps.m_strVersion.StartsWith("OpenGL ES"));
    EXPECT_TRUE(caps.Has(CRenderer::RcRB));
    EXPECT_FALSE(caps.Has(CRenderer::RcWireframe));
    EXPECT_TRUE(caps.Has(CRenderer::RcShadersCompiler));
    // Never kept past Create, on any device.
    EXPECT_FALSE(caps.Has(CRenderer::RcDrawingStateCache));
    EXPECT_FALSE(caps.Has(CRenderer::RcBinaryShadersCache));
    EXPECT_LE(caps.m_nMaxTextureUnits, 4);
    EXPECT_GT(caps.m_nMaxTextureSize, 0);
    EXPECT_EQ(0, CRenderer::ms_nSamples);
    EXPECT_EQ(C3DTypes::PfDepth24Stencil8, CRenderer::ms_eDepthFormat);
    EXPECT_EQ(1u, caps.m_setRenderbufferDepthFormats.count(C3DTypes::PfDepth16));
    if (IsES3())
    {
        EXPECT_TRUE(caps.Has(CRenderer::RcRBBlit | CRenderer::RcRBInvalidate | CRenderer::RcNonPowerOf2Texture |
                            CRenderer::RcCopyVertexBuffer | CRenderer::RcDepthTexture));
        EXPECT_EQ(1u, caps.m_setRenderbufferColorFormats.count(C3DTypes::PfRGBA8888));
        EXPECT_EQ(1u, caps.m_setRenderbufferDepthFormats.count(C3DTypes::PfDepth24Stencil8));
        EXPECT_EQ(C3DTypes::PfRGBA8888, caps.m_eRenderbufferColorFormat);
    }
    else
    {
        EXPECT_EQ(2, caps.m_iVersionMajor);
        EXPECT_FALSE(caps.Has(CRenderer::RcRBBlit));
        EXPECT_FALSE(caps.Has(CRenderer::RcRBMultisample));
        EXPECT_TRUE(caps.Has(CRenderer::RcLimitedNonPowerOf2Texture));
    }
    const auto& precisions = Renderer().GetShaderPrecisions();
    ASSERT_EQ(1u, precisions.count(Library::CShaders::StVertex));
    EXPECT_EQ(6u, precisions.at(Library::CShaders::StVertex).size());
}

// The default states on the real context, read back with glGet: the stencil reference and mask in their own
// states (15 the mask, 16 the reference), depth test and culling on, blending off.
TEST_F(GLRendererInit, DefaultStatesReachTheContext)
{
    EXPECT_TRUE(MorvaTest::IsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(MorvaTest::IsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(MorvaTest::IsEnabled(GL_BLEND));
    EXPECT_FALSE(MorvaTest::IsEnabled(GL_STENCIL_TEST));
    EXPECT_EQ(GL_LEQUAL, MorvaTest::GetInteger(GL_DEPTH_FUNC));
    EXPECT_EQ(GL_ALWAYS, MorvaTest::GetInteger(GL_STENCIL_FUNC));
    EXPECT_EQ(0, MorvaTest::GetInteger(GL_STENCIL_REF));
    // The context reads an all-ones mask back clamped to the largest integer.
    EXPECT_EQ(0x7FFFFFFF, MorvaTest::GetInteger(GL_STENCIL_VALUE_MASK));
    EXPECT_EQ(GL_CCW, MorvaTest::GetInteger(GL_FRONT_FACE));
    EXPECT_EQ(0xFFFFFFFFu, Renderer().GetState(Renderer::RsStencilFunctionMask, static_cast<const unsigned*>(nullptr)));
    EXPECT_EQ(0u, Renderer().GetState(Renderer::RsStencilReference, static_cast<const unsigned*>(nullptr)));
    // Attribute 0 on, the others off, as the shader pipeline's mirrors say.
    GLint enabled = 0;
    CLowGL::glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(1, enabled);
    CLowGL::glGetVertexAttribiv(6, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(0, enabled);
}

// The state front: a value equal to the cached one issues no GL call; the stencil parts compose one call.
TEST_F(GLRendererInit, StatesReachGLOnlyWhenTheyChange)
{
    MORVA_GL_COUNTER(glEnable) enables;
    MORVA_GL_COUNTER(glDisable) disables;
    Renderer().SetState(Renderer::RsDepthTest, true);
    EXPECT_EQ(0, enables.Calls() + disables.Calls());
    Renderer().SetState(Renderer::RsDepthTest, false);
    Renderer().SetState(Renderer::RsDepthTest, false);
    EXPECT_EQ(1, disables.Calls());
    EXPECT_FALSE(MorvaTest::IsEnabled(GL_DEPTH_TEST));

    MORVA_GL_COUNTER(glStencilFunc) stencil;
    Renderer().SetState(Renderer::RsStencilFunction, static_cast<unsigned>(C3DTypes::FtEqual));
    Renderer().SetState(Renderer::RsStencilReference, 1u);
    Renderer().SetState(Renderer::RsStencilFunctionMask, 0xFFu);
    EXPECT_EQ(3, stencil.Calls());
    EXPECT_EQ(GL_EQUAL, MorvaTest::GetInteger(GL_STENCIL_FUNC));
    EXPECT_EQ(1, MorvaTest::GetInteger(GL_STENCIL_REF));
    EXPECT_EQ(0xFF, MorvaTest::GetInteger(GL_STENCIL_VALUE_MASK));

    // States an OpenGL ES 2 context does not have stay in the caches only.
    MORVA_GL_COUNTER(glLineWidth) lineWidth;
    Renderer().SetState(Renderer::RsAlphaTest, true);
    Renderer().SetState(Renderer::RsPointSize, 4.0f);
    Renderer().SetState(Renderer::RsLineWidth, 2.0f);
    EXPECT_EQ(1, lineWidth.Calls());
    EXPECT_TRUE(Renderer().GetState(Renderer::RsAlphaTest, static_cast<const bool*>(nullptr)));

    // Clear colour 0x80FF0000: red in the lowest byte, alpha in the highest; colour mask 5: red and blue.
    Renderer().SetState(Renderer::RsClearColor, 0x80FF0000u);
    GLfloat clear[4] = {};
    CLowGL::glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(0.0f, clear[0]);
    EXPECT_FLOAT_EQ(1.0f, clear[2]);
    EXPECT_NEAR(128.0f / 255.0f, clear[3], 1e-6);
    Renderer().SetState(Renderer::RsColorWriteMask, 5u);
    GLboolean mask[4] = {};
    CLowGL::glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(GL_TRUE, mask[0]);
    EXPECT_EQ(GL_FALSE, mask[1]);
    EXPECT_EQ(GL_TRUE, mask[2]);
    EXPECT_EQ(GL_FALSE, mask[3]);
    Renderer().SetState(Renderer::RsColorWriteMask, 15u);
}

// The scissor rectangle counts y from the top; GL from the bottom: (10, 20)-(110, 70) on a 64-high view.
TEST_F(GLRendererInit, ScissorRectangleIsFlipped)
{
    Renderer().SetState(Renderer::RsScissorRect, Library::CRect(10, 20, 110, 70));
    GLint box[4] = {};
    CLowGL::glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(10, box[0]);
    EXPECT_EQ(64 - 70, box[1]);
    EXPECT_EQ(100, box[2]);
    EXPECT_EQ(50, box[3]);
    Renderer().SetState(Renderer::RsScissorRect, Library::CRect(0, 0, 0, 0));
    CLowGL::glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(64, box[2]);
    EXPECT_EQ(64, box[3]);
}

// Views: one context, a handle per host view; a known view is refused, and deleting any view leaves none current.
TEST_F(GLRendererInit, ViewsShareTheOneContext)
{
    MorvaTest::CMemoryHostView second(32, 16);
    EXPECT_FALSE(Renderer().CreateView(&m_View));
    EXPECT_TRUE(Renderer().CreateView(&second));
    int width = 0;
    int height = 0;
    Renderer().GetCurrentViewSize(width, height);
    EXPECT_EQ(32, width);
    EXPECT_EQ(16, height);
    Renderer().SetCurrentView(&m_View);
    EXPECT_EQ(&m_View, Renderer().GetCurrentNativeView());
    EXPECT_TRUE(Renderer().DeleteView(&second));
    EXPECT_EQ(nullptr, Renderer().GetCurrentNativeView());
    EXPECT_FALSE(Renderer().DeleteView(&second));
}

// The viewport: all zeros means the whole target, and a second such call is not skipped.
TEST_F(GLRendererInit, ViewportOfZerosIsTheWholeTarget)
{
    MORVA_GL_COUNTER(glViewport) viewports;
    Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
    Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
    EXPECT_EQ(2, viewports.Calls());
    GLint box[4] = {};
    CLowGL::glGetIntegerv(GL_VIEWPORT, box);
    EXPECT_EQ(64, box[2]);
    int x = 0;
    int y = 0;
    Renderer().SetViewport(Library::CRect(4, 0, 20, 32));
    Renderer().GetViewportOffset(x, y);
    EXPECT_EQ(4, x);
    EXPECT_EQ(32, y);
}
}  // namespace
