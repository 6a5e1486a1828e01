/*
 * Tests the pool of offscreen buffers behind CRenderTarget on a live engine: how a sample count is
 * resolved, when a request shares a buffer or gets one of its own, and when a resolve has to blit.
 * The test bodies run through OnEngine, and what they look at is static to CRenderTarget or held
 * by the COffscreenBuffersManager singleton, so it outlives a body. The fixture therefore empties
 * both after a test, and the exact buffer counts rely on that. Running counters are read first and
 * compared as differences.
 */
#include "Support/GL/GraphicsEngineTest.h"

#include "Renderer/Source/3D/Resources/COffscreenBuffers.h"
#include "Renderer/Source/3D/Resources/CRenderBuffer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/3D/Resources/CTexture.h"

#include <gtest/gtest.h>

namespace
{
using Library::C3DTypes;
using Renderer::CRenderer;
using Renderer::CRenderTarget;

class GLOffscreenPool : public MorvaTest::GraphicsEngineTest
{
protected:
    void TearDown() override
    {
        // The pool is emptied on the engine, and before the base TearDown runs, while the engine
        // is still there to do it.
        if (m_Engine)
        {
            OnEngine(
                []
                {
                    // Destroy drops the targets' own state but leaves the pooled buffers alive, so
                    // the holders have to be cleared as well.
                    CRenderTarget::Destroy();
                    Root::CDeletableBaseObjectSingleton<Renderer::COffscreenBuffersManager>::ref().ClearAllHolders();
                });
        }
        MorvaTest::GraphicsEngineTest::TearDown();
    }
    bool Multisampling() { return Renderer().m_Caps.Has(CRenderer::RcRBMultisample); }
};

TEST_F(GLOffscreenPool, SampleCountsAndKinds)
{
    OnEngine(
        [&]
        {
            struct Case
            {
                int samples;
                int multisampled;  // with multisampled render buffers of at most 4 samples
                Renderer::EOffscreenBufferType kind;
            };
            // With a limit of 4, a request for 3 samples becomes 4, 8 is cut to 4 and 1 becomes 2.
            // Zero or less means no multisampling, and the kind is then a texture instead of a
            // render buffer.
            const Case cases[] = {{3, 4, Renderer::ObtRenderBuffer},
                                  {8, 4, Renderer::ObtRenderBuffer},
                                  {1, 2, Renderer::ObtRenderBuffer},
                                  {-2, 0, Renderer::ObtTexture},
                                  {0, 0, Renderer::ObtTexture}};
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.samples);
                // ResolveSampleLimitAndType writes the resolved count back into its argument, so
                // it works on a copy and the table keeps the request.
                int samples = c.samples;
                const Renderer::EOffscreenBufferType kind =
                    CRenderTarget::ResolveSampleLimitAndType(samples, C3DTypes::BColor);
                if (Multisampling())
                {
                    EXPECT_EQ(c.multisampled, samples);
                    EXPECT_EQ(c.kind, kind);
                }
                else
                {
                    // Without the capability even a request for 8 samples ends as a texture with
                    // none.
                    EXPECT_EQ(0, samples);
                    EXPECT_EQ(Renderer::ObtTexture, kind);
                }
            }
        });
}

// Shared buffers are handed out again; private ones are one user's until released.
TEST_F(GLOffscreenPool, SharedAndPrivateBuffers)
{
    OnEngine(
        [&]
        {
            // The id goes up by one for a new buffer. A rise of one after two equal requests shows
            // that the second was met from the pool.
            const uint32_t id = CRenderTarget::ms_dwUniqueID;
            CRenderTarget::BufferHandle first = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 64, 32, 0, false);
            CRenderTarget::BufferHandle second = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 64, 32, 0, false);
            ASSERT_NE(nullptr, first.Get());
            EXPECT_EQ(first.GetHolder(), second.GetHolder());
            EXPECT_EQ(id + 1, CRenderTarget::ms_dwUniqueID);
            EXPECT_EQ(Renderer::ObtTexture, CRenderTarget::GetBufferType(first));

            // Same size and format again, but the last argument now asks for private buffers, so
            // the two requests must not share a holder.
            CRenderTarget::BufferHandle mine = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 32, 32, 0, true);
            CRenderTarget::BufferHandle yours = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 32, 32, 0, true);
            EXPECT_NE(mine.GetHolder(), yours.GetHolder());
            EXPECT_EQ(2, CRenderTarget::GetPrivateBuffersCount());
            // The bare address is kept because the release empties the handle. The third request
            // below is compared with it and gets the released buffer back.
            const Library::CResourceHolder* released = mine.GetHolder();
            EXPECT_TRUE(CRenderTarget::ReleasePrivateBuffer(mine));
            EXPECT_EQ(nullptr, mine.GetHolder());
            // The handle is empty by now, so there is nothing left to release and the call reports
            // false.
            EXPECT_FALSE(CRenderTarget::ReleasePrivateBuffer(mine));
            CRenderTarget::BufferHandle third = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 32, 32, 0, true);
            EXPECT_EQ(released, third.GetHolder());

            // A buffer being drawn into is not handed out.
            CRenderTarget target;
            target.Create();
            ASSERT_TRUE(target.AttachBuffer(first));
            // From here on first belongs to the current target, so an equal shared request, which
            // returned first earlier, must get another holder.
            Renderer().SetCurrentRenderTarget(&target);
            CRenderTarget::BufferHandle other = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 64, 32, 0, false);
            EXPECT_NE(first.GetHolder(), other.GetHolder());
            // The target is a local, so it is taken off the renderer before it goes out of scope.
            Renderer().SetCurrentRenderTarget(nullptr);
        });
}

// A view's on-screen buffer of a new size drops the old one.
// A render engine made again destroys the targets' state but not the pool, whose buffers keep their ids: two private
// requests still get a buffer each.
TEST_F(GLOffscreenPool, AfterTheTargetsAreDestroyedEachPrivateRequestGetsItsOwnBuffer)
{
    OnEngine(
        [&]
        {
            CRenderTarget::BufferHandle before = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 16, 16, 0, true);
            ASSERT_NE(nullptr, before.Get());
            // The buffer of before stays in the pool and is still held here, but it no longer
            // counts as private: the 2 expected below are mine and yours.
            CRenderTarget::Destroy();
            CRenderTarget::BufferHandle mine = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 16, 16, 0, true);
            CRenderTarget::BufferHandle yours = CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 16, 16, 0, true);
            ASSERT_NE(nullptr, mine.Get());
            ASSERT_NE(nullptr, yours.Get());
            EXPECT_NE(mine.GetHolder(), yours.GetHolder());
            EXPECT_EQ(2, CRenderTarget::GetPrivateBuffersCount());
        });
}

TEST_F(GLOffscreenPool, ViewBuffersFollowTheViewSize)
{
    OnEngine(
        [&]
        {
            CRenderTarget::BufferHandle old = CRenderTarget::AcquireBuffer(
                Renderer::ObtRenderBuffer, C3DTypes::PfRGBA8888, 64, 64, 0, false, &m_View);
            ASSERT_NE(nullptr, old.Get());
            // The handle is let go first, so that the test itself does not keep the old buffer
            // alive when the new size is requested.
            old.Reset();
            m_View.m_nWidth = 32;
            CRenderTarget::BufferHandle resized = CRenderTarget::AcquireBuffer(
                Renderer::ObtRenderBuffer, C3DTypes::PfRGBA8888, 32, 64, 0, false, &m_View);
            // A buffer of the new size, and the old one gone: its holder's address may well be reused for the new one.
            ASSERT_NE(nullptr, resized.Get());
            EXPECT_EQ(32, resized.Get()->GetWidth());
            // One holder in the pool means that the 64 by 64 buffer was dropped when the 32 by 64
            // one was acquired for the same view.
            EXPECT_EQ(1,
                      Root::CDeletableBaseObjectSingleton<Renderer::COffscreenBuffersManager>::ref().GetHoldersNum());
        });
}

TEST_F(GLOffscreenPool, ResolvingPooledTexturesNeedsNoBlit)
{
    OnEngine(
        [&]
        {
            CRenderTarget target;
            target.Create();
            ASSERT_TRUE(target.AttachBuffer(CRenderTarget::AcquireBuffer(C3DTypes::BColor, 32, 32, 0, false)));
            ASSERT_TRUE(target.AttachBuffer(CRenderTarget::AcquireBuffer(C3DTypes::BDepth, 32, 32, 0, false)));
            // Read after both buffers are attached, so that the difference covers the resolve
            // alone.
            const int blits = CRenderTarget::ms_nBlitCounter;
            CRenderTarget::BufferHandle colour;
            CRenderTarget::BufferHandle depth;
            ASSERT_TRUE(target.Resolve(colour, depth, false));
            EXPECT_EQ(blits, CRenderTarget::ms_nBlitCounter);
            EXPECT_EQ(target.GetAttachedBuffer(C3DTypes::BColor).GetHolder(), colour.GetHolder());
            // Resolve hands out the attached textures themselves, and they become private by it:
            // both were acquired as shared, yet two private buffers are counted now.
            EXPECT_TRUE(target.HasAnyPrivateAttachment());
            EXPECT_EQ(2, CRenderTarget::GetPrivateBuffersCount());
            // The texture of a pooled texture is itself.
            EXPECT_EQ(colour.GetHolder(), CRenderTarget::GetBufferAsTexture(colour).GetHolder());
            CRenderTarget::UpdateColorTexturesList(colour);
            EXPECT_TRUE(CRenderTarget::IsInTexturesList(colour));
            // Destroy forgets the list of colour textures and the private marks together, although
            // the handles here still hold their buffers.
            CRenderTarget::Destroy();
            EXPECT_FALSE(CRenderTarget::IsInTexturesList(colour));
            EXPECT_EQ(0, CRenderTarget::GetPrivateBuffersCount());
        });
}

// A multisampled target resolves with one blit of colour and depth into private single-sampled buffers.
TEST_F(GLOffscreenPool, MultisampledTargetsResolveByBlit)
{
    OnEngine(
        [&]
        {
            // GTEST_SKIP, like the ASSERT macros, returns from the lambda only. As the lambda is
            // the whole test body, nothing runs after it.
            if (!Multisampling())
                GTEST_SKIP() << "no multisampled render buffers on this context";
            CRenderTarget target;
            target.Create();
            // Colour and depth ask for the same 4 samples, since a framebuffer whose attachments
            // differ in sample count is not complete.
            ASSERT_TRUE(target.AttachBuffer(CRenderTarget::AcquireBuffer(C3DTypes::PfRGBA8888, 32, 32, 4, false)));
            ASSERT_TRUE(
                target.AttachBuffer(CRenderTarget::AcquireBuffer(C3DTypes::PfDepth24Stencil8, 32, 32, 4, false)));
            EXPECT_TRUE(target.IsValid());
            target.Clear(0xFF0000FFu, C3DTypes::BColor | C3DTypes::BDepthAndStencil);
            const int blits = CRenderTarget::ms_nBlitCounter;
            CRenderTarget::BufferHandle colour;
            CRenderTarget::BufferHandle depth;
            ASSERT_TRUE(target.Resolve(colour, depth, true));
            // One blit carries both colour and depth. The conversion to a texture further down
            // adds a second, hence blits + 2 there.
            EXPECT_EQ(blits + 1, CRenderTarget::ms_nBlitCounter);
            EXPECT_EQ(0, CRenderTarget::GetBufferSamples(colour));
            EXPECT_EQ(2, CRenderTarget::GetPrivateBuffersCount());
            // A pooled render buffer as a texture: one blit into a pooled texture.
            CRenderTarget::BufferHandle single = CRenderTarget::AcquireBuffer(
                Renderer::ObtRenderBuffer, C3DTypes::PfRGBA8888, 16, 16, 0, false, nullptr);
            // The buffer was requested as ObtRenderBuffer by name, because a request with 0
            // samples alone gives a texture, which would need no blit here.
            Library::ResPtr<Library::CTexture> texture = CRenderTarget::GetBufferAsTexture(single);
            ASSERT_NE(nullptr, texture.Get());
            EXPECT_EQ(16, texture->GetWidth());
            EXPECT_EQ(blits + 2, CRenderTarget::ms_nBlitCounter);
        });
}
}  // namespace
