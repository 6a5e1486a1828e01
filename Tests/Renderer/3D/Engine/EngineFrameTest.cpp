#include "Renderer/3D/Engine/EngineFixture.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/Immediate/CBaseRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Pictures/PixelMatch.h"

#include "Root/Source/Debug/CDebug.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <string>

namespace
{
using Library::Point3;
using Renderer::CEngine;
using RendererTest::CProbeGroup;

constexpr uint32_t kRed = 0xFF3030E0u;
constexpr uint32_t kGreen = 0xFF30C030u;
constexpr uint32_t kBlue = 0xFFE05030u;

class GLEngineFrame : public RendererTest::EngineFixture
{
protected:
    // Made on the engine thread, so that it joins the global manager as the engine's do.
    void SetUp() override
    {
        RendererTest::EngineFixture::SetUp();
        if (!HasFatalFailure())
            OnEngine([&] { m_Fonts.emplace(); });
    }
    void ExpectPicture(const char* name, const MorvaTest::CPicture& picture)
    {
        EXPECT_TRUE(MorvaTest::MatchesRender(picture, MorvaTest::SourceFolder() / "Tests/Renderer/3D/Engine/Pictures" /
                                                          (std::string(name) + ".png"),
                                             std::string("GLEngineFrame.") + name));
    }
    CProbeGroup& Group(const char* name, std::vector<std::string>* calls = nullptr)
    {
        m_vecGroups.push_back(std::make_unique<CProbeGroup>(name, calls));
        auto& group = static_cast<CProbeGroup&>(*m_vecGroups.back());
        group.m_Camera = Camera(Point3(0, 0, 40), Point3(0, 0, 0));
        return group;
    }
    Renderer::CCamera Eye() const { return Camera(Point3(0, 0, 40), Point3(0, 0, 0)); }

    std::optional<Library::CFontManager> m_Fonts;
};

// Three squares with their bounding boxes (the debug switch on), a red mark drawn as an immediate item and a label,
// through the off-screen target into the view: by a blit at ES 3, by the "blit" effect's quad at ES 2, which has no
// framebuffer blit.
TEST_F(GLEngineFrame, AFrameReachesTheViewThroughTheOffscreenTarget)
{
    OnEngine(
        [&]
        {
            CProbeGroup& group = Group("squares");
            AddSquares(group, {Point3(-15, 0, 0), Point3(0, 0, 0), Point3(15, 0, 0)}, {kRed, kGreen, kBlue});
            // Boxes a unit wider than the squares, so that their edges pass the depth test.
            for (Renderer::CGeometryObject* square : group.m_vecListed)
            {
                square->m_BBox.m_ptMin = square->m_BBox.m_ptMin - Point3(1, 1, 1);
                square->m_BBox.m_ptMax = square->m_BBox.m_ptMax + Point3(1, 1, 1);
            }
            const Root::CStringHashKey text("Monaco");
            const auto font = m_Fonts->FindOrCreate(Library::CFontKey(Root::CStringHashKey("bold"), 12, true));
            group.m_fnOnUpdate = [&]
            {
                CLowFont::CStyle white;
                white.m_ColorText = 0xFFFFFFFFu;
                Renderer::CTextDrawParams draw;
                draw.m_pText = &text;
                draw.m_Position = Library::Point2(30, 44);
                Engine().GetFontDrawer().RenderText(Renderer::CTextStyleParams(font, white), draw);
                Renderer::CBaseRenderer::Square(Library::CRect(6, 6, 14, 14), 0xFF2020F0u, 1, 0);
            };
            Engine().m_dwClearColor = 0xFF403020u;
            Root::CDebug::ms_bMorvaDebug = true;
            Renderer::CGeometryObject::ms_bDebugging = true;
            CEngine::ms_bRenderBBox = true;
            const MorvaTest::CPicture picture = Frame(Eye());
            CEngine::ms_bRenderBBox = false;
            Renderer::CGeometryObject::ms_bDebugging = false;
            Root::CDebug::ms_bMorvaDebug = false;
            EXPECT_NE(Engine().GetOffscreenTarget(), nullptr);
            ExpectPicture("frame", picture);
        });
}

// The frame's labels are collected once: the draw calls that drew them stay with the collector after the frame, and
// a new collection is open for labels queued later.
TEST_F(GLEngineFrame, TheLabelsOfAFrameAreCollectedOnce)
{
    OnEngine(
        [&]
        {
            CProbeGroup& group = Group("labels");
            const Root::CStringHashKey text("Monaco");
            const auto font = m_Fonts->FindOrCreate(Library::CFontKey(Root::CStringHashKey("bold"), 12, true));
            group.m_fnOnUpdate = [&]
            {
                CLowFont::CStyle white;
                white.m_ColorText = 0xFFFFFFFFu;
                for (const float y : {10.0f, 40.0f})
                {
                    Renderer::CTextDrawParams draw;
                    draw.m_pText = &text;
                    draw.m_Position = Library::Point2(20, y);
                    Engine().GetFontDrawer().RenderText(Renderer::CTextStyleParams(font, white), draw);
                }
            };
            Frame(Eye());
            const Renderer::CStringsCollector* collector = Engine().GetFontDrawer().GetCollector();
            ASSERT_NE(collector, nullptr);
            ASSERT_EQ(collector->GetDrawCalls().size(), 1u);
            EXPECT_EQ(collector->GetDrawCalls()[0].m_nIndexCount, 12u);
            EXPECT_TRUE(collector->IsCollecting());
        });
}

// Four samples where the GPU multisamples: the off-screen target's buffers have them, the blit resolves them, and a
// square turned by 30 degrees has soft edges.
TEST_F(GLEngineFrame, AMultisampledFrameIsResolvedIntoTheView)
{
    OnEngine(
        [&]
        {
            if (!Renderer().m_Caps.Has(Renderer::CRenderer::RcRBMultisample))
                GTEST_SKIP() << "no multisampled render buffers at this OpenGL ES level";
            CProbeGroup& group = Group("square");
            AddSquares(group, {Point3(0, 0, 0)}, {0xFFF0F0F0u});
            group.m_vecListed.front()->m_matModel.m_m[0] = std::cos(0.5235987f) * 2.0f;
            group.m_vecListed.front()->m_matModel.m_m[1] = std::sin(0.5235987f) * 2.0f;
            group.m_vecListed.front()->m_matModel.m_m[4] = -std::sin(0.5235987f) * 2.0f;
            group.m_vecListed.front()->m_matModel.m_m[5] = std::cos(0.5235987f) * 2.0f;
            group.m_vecListed.front()->SetTransformationType(Renderer::CObject3D::TtCameraAndObject);
            Engine().m_dwClearColor = 0xFF403020u;
            const int32_t samples = Renderer::CRenderer::ms_nSamples;
            Renderer::CRenderer::ms_nSamples = 4;
            const MorvaTest::CPicture picture = Frame(Eye());
            Renderer::CRenderer::ms_nSamples = samples;
            EXPECT_EQ(Engine().m_nSamples, 4);
            EXPECT_TRUE(Renderer().GetState(Renderer::RsMultisample, static_cast<const bool*>(nullptr)));
            ExpectPicture("multisample-resolve", picture);
        });
}
}  // namespace
