#include "Renderer/Source/3D/Rendering/Immediate/CBaseRenderer.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/GL/SceneRendererTest.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::Point3;
using Renderer::CBaseRenderer;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFF20E0F0u;
constexpr uint32_t kCyan = 0xFFF0D020u;

// Bounds, frustum and immediate items drawn by the base renderer into a 128 x 96 target, compared with the expected
// PNG of their case (Tests/Renderer/3D/Rendering/Immediate/Pictures/<case>.png) at the run's OpenGL ES level.
class GLBaseRenderer : public MorvaTest::SceneRendererTest
{
protected:
    GLBaseRenderer()
    {
        m_View.m_nWidth = 128;
        m_View.m_nHeight = 96;
    }
    void SetUp() override
    {
        MorvaTest::SceneRendererTest::SetUp();
        if (!HasFatalFailure())
            OnEngine([] { CBaseRenderer::Init(); });
    }
    void TearDown() override
    {
        if (m_Engine)
        {
            OnEngine(
                []
                {
                    CBaseRenderer::RemoveItems();
                    CBaseRenderer::Layer() = CBaseRenderer::kAllLayers;
                    CBaseRenderer::Clear();
                });
        }
        MorvaTest::SceneRendererTest::TearDown();
    }

    void ExpectPicture(const char* name, const MorvaTest::CPicture& picture)
    {
        EXPECT_TRUE(MorvaTest::MatchesRender(
            picture, MorvaTest::SourceFolder() / "Tests/Renderer/3D/Rendering/Immediate/Pictures" /
                         (std::string(name) + ".png"),
            std::string("GLBaseRenderer.") + name));
    }
    // The scene's camera: its projection current and its view as the model-view matrix.
    void Look(const Renderer::CCamera& camera)
    {
        Renderer().SetProjectionMatrix(&camera.m_matProjection);
        Renderer().SetModelViewMatrix(&camera.m_matView);
    }
    // A square of ten pixels with its top-left corner at (x, y).
    static void Mark(int x, int y, uint32_t colour, int layer)
    {
        CBaseRenderer::Square(Library::CRect(x, y, x + 10, y + 10), colour, 1, layer);
    }
};

// Left: a box drawn by its own corners. Right: a box of the same size under a matrix that scales by 2 and moves it
// right, so it is drawn twice as large. Middle: a sphere of radius 2 under a matrix that scales x by 3, its two
// circles of radius 6. Behind them a grey band drawn first from server buffers: the bounds' own arrays are bound
// apart from those (its index buffer bound before used to take their index pointer as an offset into it).
//
//   [ ]     ( )     [   ]
TEST_F(GLBaseRenderer, BoxesAndSpheresByTheirMatrices)
{
    OnEngine(
        [&]
        {
            Renderer::CGeometryObject band;
            Renderer::CVertexBuffer* buffer = band.GetVertexBuffer();
            buffer->GetVerticesStreamSafe(false, false, 0)->LockArray() = {Point3(-30, -1, -10), Point3(30, -1, -10),
                                                                           Point3(30, 1, -10), Point3(-30, 1, -10)};
            buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            buffer->GetColorsStreamSafe(false, false, 0)->LockArray() = std::vector<uint32_t>(4, 0xFF707070u);
            buffer->GetColorsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = {0, 1, 2, 0, 2, 3};
            buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
            band.SetEffect(Effect("effect.band", "common.vsh", "common.psh", "VERTEX_COLOR", {},
                                  Library::CEffect::EfCullFaceDisabled));
            const Renderer::CCamera camera = Camera(Point3(0, 10, 40), Point3(-0.25f, 0, 0));
            const Library::CBBox box(Point3(-2, -2, -2), Point3(2, 2, 2));
            Library::Matrix4 twice = Library::Matrix4::m_Identity;
            twice.m_m[0] = twice.m_m[5] = twice.m_m[10] = 2.0f;
            twice.m_m[12] = 14.0f;
            Library::Matrix4 wide = Library::Matrix4::m_Identity;
            wide.m_m[0] = 3.0f;
            Library::Matrix4 left = Library::Matrix4::m_Identity;
            left.m_m[12] = -14.0f;
            ExpectPicture("bounds",
                          DrawOffscreen(0xFF302820u,
                                        [&]
                                        {
                                            Look(camera);
                                            Renderer::CGeometryObjectRenderer::Render(&camera, &band, band.GetEffect());
                                            CBaseRenderer::DebugBBox(box, kWhite, &left);
                                            CBaseRenderer::DebugBBox(box, kYellow, &twice);
                                            CBaseRenderer::DebugBSphere(Library::CBSphere(Point3(0, 0, 0), 2.0f), kCyan,
                                                                        &wide);
                                        }));
        });
}

// The frustum of a camera near the origin looking down minus z (near 4, far 30, 45 degrees), seen from above and to
// the right: the small near face, the four edges, the far face.
TEST_F(GLBaseRenderer, FrustumOfACameraSeenByAnother)
{
    OnEngine(
        [&]
        {
            Renderer::CCamera shown;
            Renderer::CFOV fov;
            fov.Set(45.0f, Library::CSize{128, 96});
            fov.SetNearFar(4.0f, 30.0f);
            shown.SetFOV(fov);
            shown.Update();
            const Renderer::CCamera viewer = Camera(Point3(50, 36, 12), Point3(-0.55f, 1.0f, 0));
            ExpectPicture("frustum", DrawOffscreen(0xFF302820u,
                                                   [&]
                                                   {
                                                       Renderer().SetProjectionMatrix(&viewer.m_matProjection);
                                                       CBaseRenderer::DebugCamera(shown, viewer, 0xFF2020F0u);
                                                   }));
        });
}

// Squares in layers 3, 1 and 2 overlapping from the left down to the right, flushed as the engine does from the
// lowest layer on: the layer-2 square covers the layer-1 square and the layer-3 square covers both.
TEST_F(GLBaseRenderer, ItemsFlushedLayerByLayer)
{
    OnEngine(
        [&]
        {
            ExpectPicture("items-in-layers",
                          DrawOffscreen(0xFF302820u,
                                        [&]
                                        {
                                            Mark(60, 40, 0xFF20C020u, 3);
                                            Mark(40, 20, 0xFF2020E0u, 1);
                                            Mark(50, 30, 0xFFE02020u, 2);
                                            CBaseRenderer::Layer() = 1;
                                            while (CBaseRenderer::Layer() != CBaseRenderer::kAllLayers)
                                                CBaseRenderer::FlushItems();
                                        }));
        });
}

TEST_F(GLBaseRenderer, AFlushDrawsItsLayerAndNamesTheNext)
{
    OnEngine(
        [&]
        {
            Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
            Mark(0, 0, kWhite, 1);
            Mark(0, 0, kWhite, 3);
            Mark(0, 0, kWhite, 2);
            Mark(0, 0, kWhite, 1);
            const struct
            {
                int32_t layer;
                int draws;
                int32_t next;
                size_t left;
            } steps[] = {{1, 2, 2, 4}, {2, 1, 3, 4}, {3, 1, CBaseRenderer::kAllLayers, 0}};
            for (const auto& step : steps)
            {
                SCOPED_TRACE(step.layer);
                MORVA_GL_COUNTER(glDrawElements) draws;
                CBaseRenderer::Layer() = step.layer;
                CBaseRenderer::FlushItems();
                EXPECT_EQ(draws.Calls(), step.draws);
                EXPECT_EQ(CBaseRenderer::Layer(), step.next);
                EXPECT_EQ(CBaseRenderer::ms_arrItems.size(), step.left);
            }
        });
}

TEST_F(GLBaseRenderer, FlushingNothingSetsThePixelProjection)
{
    OnEngine(
        [&]
        {
            Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
            Renderer().SetState(Renderer::RsDepthTest, true);
            Renderer().SetState(Renderer::RsDepthWrite, true);
            CBaseRenderer::FlushItems();
            EXPECT_EQ(CBaseRenderer::Layer(), CBaseRenderer::kAllLayers);
            EXPECT_FALSE(MorvaTest::IsEnabled(GL_DEPTH_TEST));
            GLboolean writes = GL_TRUE;
            CLowGL::glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
            EXPECT_EQ(writes, GL_FALSE);
            Library::Matrix4 ortho;
            ortho.OrthoRH(128, 96, 0.0f, 1.0f);
            for (int k = 0; k < 16; ++k)
                EXPECT_FLOAT_EQ(Renderer().GetProjectionMatrix().m_m[k], ortho.m_m[k]) << k;
        });
}

// Items below the first layer flushed are dropped undrawn; a square off the viewport or of width 0 is no item.
TEST_F(GLBaseRenderer, ItemsBelowTheFlushAndOffTheViewportAreNotDrawn)
{
    OnEngine(
        [&]
        {
            Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
            Mark(0, 0, kWhite, 1);
            Mark(200, 0, kWhite, 5);
            CBaseRenderer::Square(Library::CRect(5, 5, 9, 9), kWhite, 0, 5);
            EXPECT_EQ(CBaseRenderer::ms_arrItems.size(), 1u);
            MORVA_GL_COUNTER(glDrawElements) draws;
            CBaseRenderer::Layer() = 2;
            CBaseRenderer::FlushItems();
            EXPECT_EQ(draws.Calls(), 0);
            EXPECT_FALSE(CBaseRenderer::IsAnyObject());
        });
}

// Without the line effect boxes are not drawn; Init brings it back. An empty box is never drawn.
TEST_F(GLBaseRenderer, BoundsNeedTheLineEffectAndAValidBox)
{
    OnEngine(
        [&]
        {
            const Library::CBBox box(Point3(-1, -1, -1), Point3(1, 1, 1));
            const struct
            {
                const char* what;
                bool cleared;
                Library::CBBox box;
                int draws;
            } cases[] = {{"cleared", true, box, 0}, {"initialised", false, box, 1}, {"empty box", false, {}, 0}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.what);
                if (c.cleared)
                    CBaseRenderer::Clear();
                else
                    CBaseRenderer::Init();
                MORVA_GL_COUNTER(glDrawElements) draws;
                CBaseRenderer::DebugBBox(c.box, kWhite, nullptr);
                EXPECT_EQ(draws.Calls(), c.draws);
            }
        });
}
}  // namespace
