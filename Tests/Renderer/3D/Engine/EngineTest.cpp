#include "Renderer/3D/Engine/EngineFixture.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/ObjectRenderers/CObjectRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Support/Log/CLogCapture.h"

#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Library::Point3;
using Renderer::CEngine;
using Renderer::CGeometryObject;
using Renderer::CObject3D;
using Renderer::CRenderPasses;
using RendererTest::CProbeGroup;

// An object drawn by a renderer of its own that notes the projection current at its draw.
class CProjectionProbe : public Renderer::CGeometryObjectRenderer
{
public:
    CProjectionProbe(CGeometryObject* object, std::vector<Library::Matrix4>* seen)
        : CGeometryObjectRenderer(object), m_pSeen(seen)
    {
    }
    void Render(const Renderer::CCamera*, Library::ResPtr<Library::CEffect>&) override
    {
        m_pSeen->push_back(Renderer::CRenderer::Current().GetProjectionMatrix());
    }

private:
    std::vector<Library::Matrix4>* m_pSeen;
};

class CProbeObject : public CGeometryObject
{
public:
    CProbeObject(CObject3D::ETransformationType transformation, std::vector<Library::Matrix4>* seen)
    {
        SetProperties(DgWorld, transformation, VtNone, /*callUpdate=*/false);
        m_pObjectRenderer = std::make_unique<CProjectionProbe>(this, seen);
    }
    bool Update(const Renderer::CGeometryObjectUpdateParams&) override
    {
        ++m_nUpdates;
        return m_bDraw;
    }
    void PostRender(const Renderer::CGeometryObjectUpdateParams&) override { ++m_nPostRenders; }

    int m_nUpdates = 0;
    int m_nPostRenders = 0;
    bool m_bDraw = true;
};

bool SameMatrix(const Library::Matrix4& a, const Library::Matrix4& b)
{
    return std::equal(std::begin(a.m_m), std::end(a.m_m), std::begin(b.m_m));
}

class GLEngine : public RendererTest::EngineFixture
{
protected:
    CProbeGroup& Group(const char* name, uint32_t passes = CRenderPasses::RpFirst)
    {
        m_vecGroups.push_back(std::make_unique<CProbeGroup>(name, &m_vecCalls));
        auto& group = static_cast<CProbeGroup&>(*m_vecGroups.back());
        group.m_GroupRenderPasses.m_dwRenderPasses = passes;
        group.m_Camera = Eye();
        return group;
    }
    CProbeObject& Probe(CProbeGroup& group, CObject3D::ETransformationType transformation)
    {
        m_vecObjects.push_back(std::make_unique<CProbeObject>(transformation, &m_vecProjections));
        auto& object = static_cast<CProbeObject&>(*m_vecObjects.back());
        group.m_vecListed.push_back(&object);
        return object;
    }
    Renderer::CCamera Eye() const { return Camera(Point3(0, 0, 40), Point3(0, 0, 0)); }

    std::vector<std::string> m_vecCalls;
    std::vector<Library::Matrix4> m_vecProjections;
};

TEST_F(GLEngine, ASecondCreateKeepsTheFirstEngine)
{
    OnEngine(
        [&]
        {
            CLogCapture log;
            CEngine* first = CEngine::ms_pEngine;
            first->m_dwClearColor = 0xFF112233u;
            EXPECT_TRUE(CEngine::Create());
            EXPECT_EQ(CEngine::ms_pEngine, first);
            EXPECT_EQ(first->m_dwClearColor, 0xFF112233u);
            EXPECT_EQ(log.CountContaining("Engine already created"), 1u);
        });
}

// Margins inset the viewport from the view's edges (x0 the left margin, y0 the bottom one) and clear the whole view
// first; without margins the view is cleared once.
TEST_F(GLEngine, MarginsInsetTheViewportAndClearTheWholeView)
{
    OnEngine(
        [&]
        {
            const struct
            {
                Library::TMargin<float> margin;
                Library::CRect viewport;
                int clears;
            } cases[] = {{{0, 0, 0, 0}, {0, 0, 96, 64}, 1}, {{4.7f, 6, 10, 2.2f}, {4, 2, 86, 58}, 2}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.clears);
                MORVA_GL_COUNTER(glClear) clears;
                Engine().StartFrame(c.margin, nullptr);
                EXPECT_EQ(clears.Calls(), c.clears);
                EXPECT_EQ(Engine().m_rcViewport, c.viewport);
                EXPECT_EQ(Renderer().GetViewport(), c.viewport);
                Engine().Update(0.02f, Eye(), m_vecGroups);
                Engine().FinishFrame(nullptr);
            }
        });
}

// The first pass of each group, its immediate second pass right after it, then the second pass of every group, then
// Processed of the groups that ask for it. A disabled group is neither prepared nor processed, but is gathered for
// the statistics and told Processed.
TEST_F(GLEngine, GroupsAreProcessedPassByPass)
{
    OnEngine(
        [&]
        {
            Group("a", CRenderPasses::RpFirst | CRenderPasses::RpSecondImmediate).m_bCallProcessed = true;
            Group("b", CRenderPasses::RpSecond);
            CProbeGroup& off = Group("off", CRenderPasses::RpFirst);
            off.m_bEnabled = false;
            off.m_bCallProcessed = true;
            off.m_PerfControl.m_bStatistics = true;
            Frame(Eye());
            EXPECT_EQ(m_vecCalls, (std::vector<std::string>{"a prepare 1", "b prepare 1", "a update 1", "a processed 1",
                                                            "a update 4", "a processed 4", "b update 2",
                                                            "a processed 0", "off processed 0"}));
            EXPECT_EQ(Engine().m_arrStatsGroups, (std::vector<Renderer::CGeometryGroup*>{&off}));
            EXPECT_EQ(Engine().m_arrOtherGroups.size(), 2u);
            EXPECT_TRUE(CEngine::ContainRenderPass(Engine().m_arrOtherGroups, CRenderPasses::RpSecond));
            EXPECT_FALSE(CEngine::ContainRenderPass({}, CRenderPasses::RpFirst));
        });
}

// Each object is drawn with the projection of its transformation: the camera's, the viewport's pixels, the device's.
TEST_F(GLEngine, EveryTransformationHasItsProjection)
{
    OnEngine(
        [&]
        {
            CProbeGroup& group = Group("g");
            Probe(group, CObject3D::TtCameraOnly);
            Probe(group, CObject3D::TtViewport);
            Probe(group, CObject3D::TtCameraAndObject);
            Probe(group, CObject3D::TtNormalizedDevice);
            Frame(Eye());
            ASSERT_EQ(m_vecProjections.size(), 4u);
            EXPECT_TRUE(SameMatrix(m_vecProjections[0], group.m_Camera.m_matProjection));
            EXPECT_TRUE(SameMatrix(m_vecProjections[1], Engine().m_mOrtho));
            EXPECT_TRUE(SameMatrix(m_vecProjections[2], group.m_Camera.m_matProjection));
            EXPECT_TRUE(SameMatrix(m_vecProjections[3], Engine().m_mNormalizedDevice));
        });
}

// An object whose Update refuses is considered but neither drawn nor post-rendered; with rendering disabled (debug
// switch) objects are still updated and the drawn count stays 0.
TEST_F(GLEngine, ObjectsAreUpdatedThenDrawnUnlessRefusedOrDisabled)
{
    OnEngine(
        [&]
        {
            CProbeGroup& group = Group("g");
            CProbeObject& refusing = Probe(group, CObject3D::TtCameraOnly);
            CProbeObject& drawn = Probe(group, CObject3D::TtCameraOnly);
            for (CProbeObject* object : {&refusing, &drawn})
                object->m_bCallUpdate = true;
            refusing.m_bDraw = false;
            Frame(Eye());
            EXPECT_EQ(m_vecProjections.size(), 1u);
            EXPECT_EQ(refusing.m_nPostRenders, 0);
            EXPECT_EQ(drawn.m_nPostRenders, 1);
            const size_t first = CEngine::CObjectsPassed::IndexOf(CRenderPasses::RpFirst);
            EXPECT_EQ(Engine().m_ObjectsConsidered.m_arrCounts[first], 2u);
            EXPECT_EQ(Engine().m_ObjectsDrawn.m_arrCounts[first], 1u);

            Root::CDebug::ms_bMorvaDebug = true;
            CEngine::ms_eGeometryGroupProcessingMode = Renderer::CGeometryGroup::PmDisableRendering;
            Frame(Eye());
            CEngine::ms_eGeometryGroupProcessingMode = Renderer::CGeometryGroup::PmEnableProcessingAndRendering;
            Root::CDebug::ms_bMorvaDebug = false;
            EXPECT_EQ(drawn.m_nUpdates, 2);
            EXPECT_EQ(Engine().m_ObjectsDrawn.m_arrCounts[first], 0u);
        });
}

// With the camera's visibility locked the group is not updated: last frame's list is drawn again, and the frozen
// camera's frustum is drawn too.
TEST_F(GLEngine, ALockedCameraDrawsTheLastListAgain)
{
    OnEngine(
        [&]
        {
            CProbeGroup& group = Group("g");
            Probe(group, CObject3D::TtCameraOnly);
            MORVA_GL_COUNTER(glDrawElements) draws;
            Frame(Eye());
            const int unlocked = draws.Calls();
            Renderer::CCamera locked = Eye();
            locked.m_bVisibilityLocked = true;
            Engine().SetDebugCamera(Camera(Point3(0, 0, 20), Point3(0, 0, 0)));
            m_vecCalls.clear();
            Frame(locked);
            EXPECT_EQ(m_vecCalls, (std::vector<std::string>{"g prepare 1"}));
            EXPECT_EQ(m_vecProjections.size(), 2u);
            EXPECT_EQ(draws.Calls() - unlocked, unlocked + 1);
        });
}

TEST_F(GLEngine, FrameRatesOfTheFrame)
{
    OnEngine(
        [&]
        {
            EXPECT_EQ(Engine().GetPotentialFPS(), 0.0f);
            Frame(Eye(), 0.0f);
            EXPECT_FLOAT_EQ(Engine().m_fFps, 10.0f);
            EXPECT_GT(Engine().GetPotentialFPS(), 0.0f);
            Frame(Eye(), 0.04f);
            EXPECT_FLOAT_EQ(Engine().m_fFps, 25.0f);
            EXPECT_EQ(CLowGL::m_dwCurrentFrame, 2u);
        });
}

// A lazy present shows a frame at the start of the next one; before the first frame there is nothing to show.
TEST_F(GLEngine, ALazyPresentComesWithTheNextFrame)
{
    OnEngine(
        [&]
        {
            CEngine::ms_bLazySwapBuffers = true;
            Frame(Eye());
            EXPECT_TRUE(m_View.m_vecFrames.empty());
            Frame(Eye());
            EXPECT_EQ(m_View.m_vecFrames.size(), 1u);
            CEngine::ms_bLazySwapBuffers = false;
            Frame(Eye());
            EXPECT_EQ(m_View.m_vecFrames.size(), 2u);
        });
}

// A screenshot without a path goes to "screenshot.bmp" in the caches folder, which stays the path.
TEST_F(GLEngine, AScreenshotWithoutAPathGoesToTheCaches)
{
    OnEngine(
        [&]
        {
            CEngine::ms_strScreenshotFilepath = Root::CFilePath();
            CEngine::ms_bTakeScreenshot = true;
            Frame(Eye());
            const Root::CFilePath expected =
                Library::CStorageFolders::GetPath(Library::CStorageFolders::PathCaches, Root::CFilePath()) /
                "screenshot.bmp";
            EXPECT_EQ(CEngine::ms_strScreenshotFilepath, expected);
            EXPECT_FALSE(CEngine::ms_bTakeScreenshot);
            EXPECT_TRUE(Library::Filesystem::FileExists(expected));
            CEngine::ms_strScreenshotFilepath = Root::CFilePath();
        });
}

// Odd sample counts round up to the next even one where the GPU multisamples; 1 leaves multisampling off. Each
// count's frames draw through the buffers the pool gives for it, and a frame like the one before leaves the
// off-screen target's buffers attached.
TEST_F(GLEngine, SampleCountsOfTheOffscreenTarget)
{
    OnEngine(
        [&]
        {
            if (!Renderer().m_Caps.Has(Renderer::CRenderer::RcRBMultisample))
                GTEST_SKIP() << "no multisampled render buffers at this OpenGL ES level";
            AddSquares(Group("square"), {Point3(0, 0, 0)}, {0xFF30C030u});
            const int32_t configured = Renderer::CRenderer::ms_nSamples;
            const struct
            {
                int32_t samples;
                int32_t obtained;
                bool on;
            } cases[] = {{1, 2, false}, {3, 4, true}, {0, 0, false}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.samples);
                Renderer::CRenderer::ms_nSamples = c.samples;
                Frame(Eye());
                EXPECT_EQ(Engine().m_nSamples, c.obtained);
                EXPECT_EQ(Renderer().GetState(Renderer::RsMultisample, static_cast<const bool*>(nullptr)), c.on);
                MORVA_GL_COUNTER(glFramebufferRenderbuffer) renderBuffers;
                MORVA_GL_COUNTER(glFramebufferTexture2D) textures;
                const MorvaTest::CPicture picture = Frame(Eye());
                // The present target's colour buffer is detached and attached again; the off-screen target
                // keeps its own.
                EXPECT_EQ(renderBuffers.Calls() + textures.Calls(), 2);
                ASSERT_EQ(picture.m_vecPixels.size(), 96u * 64u * 4u);
                const uint8_t* centre = &picture.m_vecPixels[(32u * 96u + 48u) * 4u];
                EXPECT_EQ(std::vector<uint8_t>(centre, centre + 3), (std::vector<uint8_t>{0x30, 0xC0, 0x30}));
            }
            Renderer::CRenderer::ms_nSamples = configured;
        });
}
}  // namespace
