#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"

#include "Renderer/Source/3D/Rendering/OpenGL/ArrayState.h"
#include "Renderer/Source/3D/Rendering/OpenGL/CRendererGL2.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include "PAL/System/CLowSystem.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;

class GLResources : public MorvaTest::GLRendererTest
{
protected:
    Renderer::CRendererGL2& GL() { return static_cast<Renderer::CRendererGL2&>(Renderer()); }
    static GLint TextureParameter(GLenum name)
    {
        GLint value = 0;
        CLowGL::glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }
    static GLint Attachment(GLenum point, GLenum name)
    {
        GLint value = 0;
        CLowGL::glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, name, &value);
        return value;
    }
};

// A colour texture and a depth buffer make a complete framebuffer; the recorded size is the last attached
// buffer's, and goes when nothing is attached.
TEST_F(GLResources, RenderTargetsFollowTheirAttachments)
{
    Library::CTexture colour;
    ASSERT_TRUE(colour.Create(C3DTypes::PfRGBA8888, 32, 16, {}, Library::CTextures::TtRenderTexture));
    Renderer::CRenderBuffer depth;
    depth.Create(C3DTypes::PfDepth16, 32, 16, 0, nullptr);
    Renderer::CRenderTarget target;
    EXPECT_FALSE(target.AttachBuffer(&colour));
    EXPECT_FALSE(target.DetachAllBuffers());
    target.Create();
    EXPECT_FALSE(target.IsValid());
    ASSERT_TRUE(target.AttachBuffer(&colour));
    ASSERT_TRUE(target.AttachBuffer(&depth));
    EXPECT_TRUE(target.IsValid());
    int width = 0;
    int height = 0;
    ASSERT_TRUE(target.GetAttachmentDimensions(width, height));
    EXPECT_EQ(32, width);
    Renderer().SetCurrentRenderTarget(&target);
    EXPECT_EQ(GL_TEXTURE, Attachment(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE));
    EXPECT_EQ(GL_RENDERBUFFER, Attachment(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE));
    Renderer().SetCurrentRenderTarget(nullptr);
    EXPECT_TRUE(target.DetachBuffer(C3DTypes::BColor));
    EXPECT_TRUE(target.DetachBuffer(C3DTypes::BDepth));
    EXPECT_FALSE(target.GetAttachmentDimensions(width, height));
    EXPECT_EQ(1, Renderer::CRenderTargets::ms_nCount[0]);
}

// A depth-and-stencil buffer goes to one attachment point on OpenGL ES 3, to the depth and the stencil points on
// OpenGL ES 2.
TEST_F(GLResources, DepthAndStencilAttachment)
{
    Renderer::CRenderBuffer both;
    both.Create(C3DTypes::PfDepth24Stencil8, 16, 16, 0, nullptr);
    EXPECT_EQ(1, Renderer::CRenderBuffers::ms_nCount[Renderer::CRenderBuffers::RbStencilAndStencil]);
    EXPECT_EQ(16 * 16 * 4, both.GetSize(Library::CResource::MtVideoMem));
    Renderer::CRenderTarget target;
    target.Create();
    MORVA_GL_COUNTER(glFramebufferRenderbuffer) attaches;
    ASSERT_TRUE(target.AttachBuffer(&both));
    EXPECT_EQ(IsES3() ? 1 : 2, attaches.Calls());
    Renderer().SetCurrentRenderTarget(&target);
    EXPECT_EQ(GL_RENDERBUFFER, Attachment(GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE));
    Renderer().SetCurrentRenderTarget(nullptr);
}

// A deleted buffer leaves every target that holds it through its deletion signal.
TEST_F(GLResources, DeletedBufferLeavesItsTarget)
{
    Renderer::CRenderTarget target;
    target.Create();
    {
        Library::CTexture colour;
        colour.Create(C3DTypes::PfRGBA8888, 8, 8, {}, Library::CTextures::TtRenderTexture);
        ASSERT_TRUE(target.AttachBuffer(&colour));
        EXPECT_EQ(1, Library::CTextures::ms_nCount[Library::CTextures::TtRenderTexture]);
    }
    EXPECT_EQ(nullptr, target.GetAttachment(C3DTypes::BColor));
    EXPECT_EQ(0, Library::CTextures::ms_nCount[Library::CTextures::TtRenderTexture]);
}

// Clearing a target sets its states through the front and keeps them: a colour-only clear leaves depth writes off.
TEST_F(GLResources, ClearThenPresentInTheHostView)
{
    Renderer::CRenderBuffer colour;
    colour.Create(C3DTypes::PfRGBA8888, 64, 64, 0, &m_View);
    Renderer::CRenderTarget target;
    target.Create();
    ASSERT_TRUE(target.AttachBuffer(&colour));
    target.Clear(0xFF0080FFu, C3DTypes::BColor);
    GLboolean depthWrites = GL_TRUE;
    CLowGL::glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_EQ(GL_FALSE, depthWrites);
    target.Present();
    ASSERT_EQ(1u, m_View.m_vecFrames.size());
    const std::vector<uint8_t>& pixels = m_View.m_vecFrames.front().vecPixels;
    EXPECT_EQ(0xFF, pixels[0]);
    EXPECT_EQ(0x80, pixels[1]);
    EXPECT_EQ(0x00, pixels[2]);
    EXPECT_EQ(0xFF, pixels[3]);
}

// Blitting copies a target into another; OpenGL ES 2 has no blit (the capability is absent there).
TEST_F(GLResources, BlitCopiesBetweenTargets)
{
    if (!Renderer().m_Caps.Has(CRenderer::RcRBBlit))
        GTEST_SKIP() << "no blitting on this context";
    Library::CTexture source;
    source.Create(C3DTypes::PfRGBA8888, 64, 64, {}, Library::CTextures::TtRenderTexture);
    Renderer::CRenderTarget from;
    from.Create();
    from.AttachBuffer(&source);
    from.Clear(0xFF00FF00u, C3DTypes::BColor);
    Renderer::CRenderBuffer colour;
    colour.Create(C3DTypes::PfRGBA8888, 64, 64, 0, &m_View);
    Renderer::CRenderTarget to;
    to.Create();
    to.AttachBuffer(&colour);
    const int blits = Renderer::CRenderTarget::ms_nBlitCounter;
    from.BlitTo(&to, C3DTypes::BColor);
    EXPECT_EQ(blits + 1, Renderer::CRenderTarget::ms_nBlitCounter);
    to.Present();
    ASSERT_EQ(1u, m_View.m_vecFrames.size());
    EXPECT_EQ(0xFF, m_View.m_vecFrames.front().vecPixels[1]);
    EXPECT_EQ(0x00, m_View.m_vecFrames.front().vecPixels[0]);
}

// Textures: the settings reach GL, each level is one upload, a texture bound twice is bound once, and deleting
// one bound on units 0 and 3 forgets both without a call.
TEST_F(GLResources, TexturesThroughTheBindingCaches)
{
    Library::CImage image;
    ASSERT_TRUE(image.Create(C3DTypes::PfRGB565, 8, 8, nullptr, 3, true));
    Library::CTexture::TRenderSettings settings;
    settings.mWrapS = C3DTypes::TwmClampToEdge;
    settings.mTfq = C3DTypes::TfqTrilinear;
    Library::CTexture texture(settings);
    MORVA_GL_COUNTER(glTexImage2D) uploads;
    ASSERT_TRUE(texture.Load(image));
    EXPECT_EQ(3, uploads.Calls());
    EXPECT_EQ(Library::CTextures::TtNonCompressed565, texture.GetTextureType());
    EXPECT_EQ(GL_CLAMP_TO_EDGE, TextureParameter(GL_TEXTURE_WRAP_S));
    EXPECT_EQ(GL_REPEAT, TextureParameter(GL_TEXTURE_WRAP_T));
    EXPECT_EQ(GL_LINEAR_MIPMAP_LINEAR, TextureParameter(GL_TEXTURE_MIN_FILTER));
    EXPECT_EQ(static_cast<int32_t>(texture.GetImage().GetInfo().m_nDataSize),
              texture.GetSize(Library::CResource::MtVideoMem));

    // Made on unit 0, where it stays bound.
    MORVA_GL_COUNTER(glBindTexture) binds;
    Renderer().BindTexture(texture.GetTextureState(), 3);
    Renderer().BindTexture(texture.GetTextureState(), 3);
    Renderer().BindTexture(texture.GetTextureState(), 0);
    EXPECT_EQ(1, binds.Calls());
    EXPECT_EQ(static_cast<GLint>(Renderer::NameOf(texture.GetTextureState())), MorvaTest::GetInteger(GL_TEXTURE_BINDING_2D));
    texture.ReleaseFromServer();
    EXPECT_EQ(1, binds.Calls());
    EXPECT_EQ(nullptr, texture.GetTextureState());
    texture.ReleaseFromServer();
    // Unit 0's record was cleared: binding none there makes a call only when something else is recorded.
    Renderer().BindTexture(nullptr, 0);
    EXPECT_EQ(1, binds.Calls());
}

// A texture made on a thread the context is not current on is refused with a log line and gets no GPU state, and
// writing into it later leaves the texture bound at the time alone.
TEST_F(GLResources, ATextureMadeWithoutTheContextIsRefused)
{
    CLogCapture log;
    Library::CTexture texture;
    const int before = Library::CTextures::ms_nCount[Library::CTextures::TtRenderTexture];
    bool created = true;
    std::thread([&] { created = texture.Create(C3DTypes::PfRGBA8888, 8, 8, {}, Library::CTextures::TtRenderTexture); })
        .join();
    EXPECT_FALSE(created);
    EXPECT_EQ(nullptr, texture.GetTextureState());
    EXPECT_EQ(before, Library::CTextures::ms_nCount[Library::CTextures::TtRenderTexture]);
    EXPECT_EQ(1u, log.Count("E CreateTexture: no GL context is current on this thread, the texture is not made"))
        << ::testing::PrintToString(log.Lines());

    Library::CTexture bound;
    ASSERT_TRUE(bound.Create(C3DTypes::PfRGBA8888, 8, 8, {}, Library::CTextures::TtRenderTexture));
    Library::CImage pixels;
    ASSERT_TRUE(pixels.Create(C3DTypes::PfRGBA8888, 4, 4, nullptr, 1, true));
    MORVA_GL_COUNTER(glTexSubImage2D) writes;
    Renderer().UpdateTextureByImage(&texture, &pixels, 0, 0);
    EXPECT_EQ(0, writes.Calls());
    Renderer().UpdateTextureByImage(&bound, &pixels, 0, 0);
    EXPECT_EQ(1, writes.Calls());
}

// While the renderer collects deletions, textures and buffers wait and go in one call each.
TEST_F(GLResources, CollectedDeletionsGoInOneCall)
{
    std::vector<Library::CTextureState*> textures(3, nullptr);
    std::vector<Renderer::CVertexBufferState*> buffers(2, nullptr);
    for (Library::CTextureState*& state : textures)
    {
        Library::CTexture texture;
        texture.Create(C3DTypes::PfA8, 4, 4, {}, Library::CTextures::TtAlpha8);
        state = texture.GetTextureState();
        texture.SetState(nullptr);
    }
    for (Renderer::CVertexBufferState*& state : buffers)
        ASSERT_TRUE(Renderer().CreateVertexBuffer(&state, 64, false, Renderer::VbuStatic, nullptr, 0, "test"));
    Renderer().m_bCollectResources = true;
    for (Library::CTextureState*& state : textures)
    {
        Renderer().DeleteTexture(&state);
        EXPECT_NE(nullptr, state);
    }
    for (Renderer::CVertexBufferState*& state : buffers)
        Renderer().DeleteVertexBuffer(&state);
    Renderer().m_bCollectResources = false;
    MORVA_GL_COUNTER(glDeleteTextures) deleteTextures;
    MORVA_GL_COUNTER(glDeleteBuffers) deleteBuffers;
    Renderer().DeleteCollectedResources();
    EXPECT_EQ(1, deleteTextures.Calls());
    EXPECT_EQ(1, deleteBuffers.Calls());
    EXPECT_EQ(0, Library::CTextures::ms_nCount[Library::CTextures::TtAlpha8]);
    EXPECT_EQ(0, Renderer::CVertexBuffers::ms_nCount[Renderer::CVertexBuffers::VbtVertex]);
    Renderer().DeleteCollectedResources();
    EXPECT_EQ(1, deleteTextures.Calls());
}

// Vertex buffers: a static buffer with initial data holds it; bindings go through the mirrors.
TEST_F(GLResources, VertexBuffersAndTheirBindings)
{
    const float data[6] = {1, 2, 3, 4, 5, 6};
    Renderer::CVertexBufferState* state = nullptr;
    MORVA_GL_COUNTER(glBindBuffer) binds;
    ASSERT_TRUE(Renderer().CreateVertexBuffer(&state, sizeof(data), false, Renderer::VbuStaticInit, data,
                                              sizeof(data), "test"));
    EXPECT_EQ(1, binds.Calls());
    GLint size = 0;
    CLowGL::glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    EXPECT_EQ(24, size);
    Renderer::ArrayStateGL::BindVertexBuffer(static_cast<Renderer::CVertexBufferStateGL*>(state));
    EXPECT_EQ(1, binds.Calls());
    Renderer().DeleteVertexBuffer(&state);
    EXPECT_EQ(nullptr, state);
    EXPECT_EQ(0, MorvaTest::GetInteger(GL_ARRAY_BUFFER_BINDING));
    EXPECT_EQ(2, binds.Calls());
}

// Programs: binding the one in use makes no call; deleting it unbinds it first.
TEST_F(GLResources, ShaderStates)
{
    Library::CShaderState* program = nullptr;
    Library::CShaderState* other = nullptr;
    Library::CShaderState* pixel = nullptr;
    ASSERT_TRUE(Renderer().CreateShader(&program, nullptr, 100, Library::CShaders::StProgram));
    ASSERT_TRUE(Renderer().CreateShader(&other, nullptr, 100, Library::CShaders::StProgram));
    ASSERT_TRUE(Renderer().CreateShader(&pixel, nullptr, 10, Library::CShaders::StPixel));
    GLint type = 0;
    CLowGL::glGetShaderiv(Renderer::NameOf(pixel), GL_SHADER_TYPE, &type);
    EXPECT_EQ(GL_FRAGMENT_SHADER, type);
    EXPECT_EQ(2, Library::CShaders::ms_nCount[Library::CShaders::StProgram]);
    MORVA_GL_COUNTER(glUseProgram) uses;
    EXPECT_TRUE(Renderer().BindShader(program));
    EXPECT_FALSE(Renderer().BindShader(program));
    EXPECT_EQ(1, uses.Calls());
    Renderer().DeleteShader(&other);
    EXPECT_EQ(1, uses.Calls());
    Renderer().DeleteShader(&program);
    EXPECT_EQ(2, uses.Calls());
    EXPECT_EQ(0, MorvaTest::GetInteger(GL_CURRENT_PROGRAM));
    Renderer().DeleteShader(&pixel);
    EXPECT_EQ(0, Library::CShaders::ms_nCount[Library::CShaders::StProgram] +
                     Library::CShaders::ms_nCount[Library::CShaders::StPixel]);
    EXPECT_EQ(Root::CString("#define \r\n"), Renderer().ExtendShaderDefine(Root::CString()));
}

// The resource kinds report their counts; the renderer checks them when it goes.
TEST_F(GLResources, ResourceKindsReportTheirObjects)
{
    Renderer::CRenderBuffer first;
    Renderer::CRenderBuffer second;
    first.Create(C3DTypes::PfRGBA8888, 512, 512, 0, nullptr);
    second.Create(C3DTypes::PfRGBA8888, 512, 512, 0, nullptr);
    for (const Renderer::CRendererResourceState* state : Renderer().GetResourceStates())
    {
        if (state == nullptr || state->GetClassInfo() != &Renderer::CRenderBufferStateGL::m_ClassInfo)
            continue;
        Root::CString name;
        Root::CString summary;
        std::vector<Root::CString> lines;
        state->GetResourceInfo(name, summary, lines);
        EXPECT_EQ(Root::CString("Renderer::CRenderBuffers:"), name);
        EXPECT_EQ(Root::CString("2048 kB(2)"), summary);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(Root::CString("RbColor: 2048 kB(2)"), lines.front());
    }
    EXPECT_EQ(2u * 512 * 512 * 4, Renderer().GetResourcesSize());
}

// A screenshot is the current view's pixels as RGBA.
TEST_F(GLResources, ScreenshotReadsTheView)
{
    Renderer().SetState(Renderer::RsClearColor, 0xFF102030u);
    Renderer().Clear(C3DTypes::BColor);
    Library::CImage shot;
    Renderer().Screenshot(shot);
    ASSERT_TRUE(shot.IsValid());
    EXPECT_EQ(C3DTypes::PfRGBA8888, shot.GetPixelFormat());
}
}  // namespace

namespace
{
// A first view that cannot be made (the application in the background) leaves the renderer uninitialised, so
// that the next view initialises it.
TEST(GLRendererRetry, FailedFirstViewIsRetried)
{
    ASSERT_TRUE(CRenderer::Instantiate());
    MorvaTest::CMemoryHostView view(16, 16);
    CLowSystem::SysSetRunningBackground(true);
    EXPECT_FALSE(CRenderer::ms_pRenderer->CreateView(&view));
    EXPECT_FALSE(CRenderer::ms_pRenderer->IsInitialized());
    CLowSystem::SysSetRunningBackground(false);
    EXPECT_TRUE(CRenderer::ms_pRenderer->CreateView(&view));
    EXPECT_TRUE(CRenderer::ms_pRenderer->IsInitialized());
    EXPECT_GT(CRenderer::ms_pRenderer->m_Caps.m_nMaxTextureSize, 0);
    CRenderer::Destroy();
}
}  // namespace

#include "Support/GL/GraphicsEngineTest.h"
#include "Support/GL/TextureFiles.h"

#include "Renderer/Source/3D/Resources/CTextureManager.h"

#include "Root/Source/FileSystem/Filesystem.h"

namespace
{
using GLTextureManager = MorvaTest::GraphicsEngineTest;

// The texture manager shares a texture by name and settings; any other setting makes a second texture, and a
// missing file none.
TEST_F(GLTextureManager, SharesByNameAndSettings)
{
    OnEngine(
        [&]
        {
            ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
            MorvaTest::WritePng(m_Roots.Bundle("icon.png"), MorvaTest::Checker(100, 60, 10, 0xFF0000FFu, 0xFFFFFFFFu));
            {
                Library::CTextureManager& manager =
                    Root::CDeletableBaseObjectSingleton<Library::CTextureManager>::ref();
                Library::CTexture::TRenderSettings settings;
                Library::ResPtr<Library::CTexture> first = manager.Load(Root::CString("icon.png"), settings, true);
                Library::ResPtr<Library::CTexture> again = manager.Load(Root::CString("icon.png"), settings, true);
                settings.mWrapS = C3DTypes::TwmClampToEdge;
                Library::ResPtr<Library::CTexture> other = manager.Load(Root::CString("icon.png"), settings, true);
                ASSERT_NE(nullptr, first.Get());
                EXPECT_EQ(first.GetHolder(), again.GetHolder());
                EXPECT_NE(first.GetHolder(), other.GetHolder());
                // A bitmap has power-of-two sides; one level samples linearly.
                EXPECT_EQ(128, first->GetWidth());
                EXPECT_EQ(64, first->GetHeight());
                EXPECT_EQ(C3DTypes::TfqLinear, first->GetRenderSettings().mTfq);
                EXPECT_EQ(Library::CTextures::TtNonCompressed8888, first->GetTextureType());
                Library::ResPtr<Library::CTexture> missing = manager.Load(Root::CString("none.png"), settings, true);
                EXPECT_EQ(nullptr, missing.Get());
                manager.ClearAllHolders();
            }
            Library::Filesystem::FileInitialize("", "");
        });
}
}  // namespace
