/*
 * Checks how collected labels become draw calls: the order they are sorted in, the corners and
 * indices of a label's quad, the merging of neighbours into calls, and the layer by layer drawing.
 * The first two tests call static functions of the collector and need no engine. The others run on
 * the engine thread through the labels fixture, where AddString takes labels between BeginCollect
 * and EndCollect, and the draw calls are read after that. Each label that is drawn takes four
 * vertices and six 16-bit indices, and the expected counts and offsets follow from this.
 */
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringCollectorRenderer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlas.h"

#include "Renderer/3D/Objects/Fonts/Collector/LabelsFixture.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Library::Point3;
using Renderer::CStringsCollector;
using Renderer::CTextImage;

CTextImage Label(int32_t layer, float depth, float y, uint32_t colour)
{
    CTextImage label;
    label.m_nLayer = layer;
    label.m_fDepth = depth;
    label.m_Position = Library::Point2(0.0f, y);
    label.m_dwColor = colour;
    return label;
}

TEST(StringsCollectorOrder, LayerThenDepthThenHeightThenColour)
{
    // Here before is the result for (a, b) and after the result for (b, a); both are false when
    // neither has to come first. Depths 5 and 5.0005 count as the same, so y decides and 10 goes
    // ahead of 20, while 5.01 is far enough from 5 to go first as the greater depth. In the case
    // without depth both depth and y would favour b, yet a goes first by its smaller colour.
    const struct
    {
        const char* what;
        CTextImage a;
        CTextImage b;
        bool before;
        bool after;
    } cases[] = {
        {"lower layer first", Label(-1, 3, 0, 9), Label(0, 5, 0, 1), true, false},
        {"depths 5 and 5.0005 go by y", Label(0, 5.0f, 20, 1), Label(0, 5.0005f, 10, 1), false, true},
        {"depth 5.01 before 5 whatever y", Label(0, 5.0f, 10, 1), Label(0, 5.01f, 20, 1), false, true},
        {"one without depth: by colour", Label(0, -1, 50, 1), Label(0, 3, 0, 2), true, false},
        {"equal", Label(0, 2, 0, 4), Label(0, 2, 0.05f, 4), false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CStringsCollector::DrawsBefore(c.a, c.b), c.before);
        EXPECT_EQ(CStringsCollector::DrawsBefore(c.b, c.a), c.after);
    }
}

// A label of 40 x 20 pixels at (100, 50), centre (120, 60), turned and scaled about its centre. A positive angle
// turns it counter-clockwise on the screen (y downward); -30 degrees turns it the other way, not at all as before.
TEST(StringsCollectorQuad, CornersOfTurnedAndScaledLabels)
{
    // The angle is 30 degrees in radians. For the -30 case the top-left corner lies (-20, -10)
    // from the centre (120, 60) and turns to about (-12.3, -18.7), which puts it near (107.7,
    // 41.3).
    const float c30 = std::cos(0.5235987f);
    const float s30 = std::sin(0.5235987f);
    const struct
    {
        float angle;
        Library::Point2 scale;
        Library::Point2 topLeft;
        Library::Point2 topRight;
    } cases[] = {
        {0.0f, {1, 1}, {100, 50}, {140, 50}},
        {90.0f, {1, 1}, {110, 80}, {110, 40}},
        {-30.0f, {1, 1}, {120 - 20 * c30 + 10 * s30, 60 - 20 * s30 - 10 * c30},
         {120 + 20 * c30 + 10 * s30, 60 + 20 * s30 - 10 * c30}},
        {0.0f, {2, 0.5f}, {80, 55}, {160, 55}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.angle);
        CTextImage label;
        // These are the right and bottom edges; with left and top at their defaults they give the
        // size of 40 x 20.
        label.m_TextureInfo.m_rcText[2] = 40;
        label.m_TextureInfo.m_rcText[3] = 20;
        label.m_Position = Library::Point2(100, 50);
        label.m_Angle = c.angle;
        label.m_Scale = c.scale;
        CStringsCollector::TVertex vertices[4];
        uint16_t indices[6];
        CStringsCollector::GenerateStringVertexData(label, 8, vertices, indices);
        const Point3 topLeft = vertices[0].Get<0>();
        const Point3 topRight = vertices[1].Get<0>();
        EXPECT_NEAR(topLeft.x, c.topLeft.x, 1e-3);
        EXPECT_NEAR(topLeft.y, c.topLeft.y, 1e-3);
        EXPECT_NEAR(topRight.x, c.topRight.x, 1e-3);
        EXPECT_NEAR(topRight.y, c.topRight.y, 1e-3);
        // No depth is set on the label, and z comes out the same whatever the angle and scale.
        EXPECT_FLOAT_EQ(topLeft.z, -0.75f);
        // Indices count from the first vertex passed in, here 8, so labels can be packed one after
        // another into shared buffers. The two triangles 8, 11, 9 and 9, 11, 10 share the diagonal
        // from 9 to 11.
        EXPECT_EQ(std::vector<uint16_t>(indices, indices + 6), (std::vector<uint16_t>{8, 11, 9, 9, 11, 10}));
    }
}

class GLStringsCollector : public RendererTest::LabelsFixture
{
protected:
    // White text, so that the label's colour is what is drawn.
    Renderer::CTextStyleParams Style(int size = 13)
    {
        CLowFont::CStyle white;
        white.m_ColorText = 0xFFFFFFFFu;
        return Renderer::CTextStyleParams(Font("regular", size), white);
    }
    // Index counts of the calls in drawing order. At six indices a label, {12} is one call for two
    // labels and {6, 6} is two calls for one each.
    std::vector<uint32_t> CallCounts() const
    {
        std::vector<uint32_t> counts;
        for (const CStringsCollector::CScreenDrawCall& call : m_pCollector->GetDrawCalls())
            counts.push_back(call.m_nIndexCount);
        return counts;
    }
};

TEST_F(GLStringsCollector, AdjacentLabelsOfOneLookShareADrawCall)
{
    OnEngine(
        [&]
        {
            m_pCollector->BeginCollect();
            m_pCollector->AddString(false, Style(), Text("Rue Grimaldi", 10, 10, 0xFFFFFFFFu));
            m_pCollector->AddString(false, Style(), Text("Quai Antoine", 10, 30, 0xFFFFFFFFu));
            m_pCollector->EndCollect();
            EXPECT_EQ(CallCounts(), (std::vector<uint32_t>{12}));

            // Depths put a label of another colour between the two.
            m_pCollector->BeginCollect();
            auto first = Text("Rue Grimaldi", 10, 10, 0xFFFFFFFFu);
            auto middle = Text("Port", 10, 20, 0xFF0000FFu);
            auto last = Text("Quai Antoine", 10, 30, 0xFFFFFFFFu);
            // The greater depth is drawn first, so 3, 2, 1 keeps the order first, middle, last.
            // Only neighbours in that order can share a call, so first and last stay apart
            // although they look alike.
            first.m_fDepth = 3.0f;
            middle.m_fDepth = 2.0f;
            last.m_fDepth = 1.0f;
            for (const auto& draw : {first, middle, last})
                m_pCollector->AddString(false, Style(), draw);
            m_pCollector->EndCollect();
            EXPECT_EQ(CallCounts(), (std::vector<uint32_t>{6, 6, 6}));
        });
}

// A label whose picture cannot be placed (larger than any atlas) is logged and dropped; the next label's indices
// follow those of the one before it. Labels without a usable font are counted but not drawn.
TEST_F(GLStringsCollector, DroppedLabelsLeaveNoGap)
{
    OnEngine(
        [&]
        {
            // The capture starts before the first label is added, so it sees the failure whichever
            // step of collecting logs it.
            CLogCapture log;
            m_pCollector->BeginCollect();
            // The colours grow by one from label to label: no two labels can share a call, and
            // ordering by colour agrees with ordering by y, so the oversized label falls between
            // the other two.
            m_pCollector->AddString(false, Style(), Text("Avenue de la Costa", 10, 10, 0xFF000000u));
            m_pCollector->AddString(false, Style(400), Text("Monte-Carlo", 10, 20, 0xFF000001u));
            m_pCollector->AddString(false, Style(), Text("Boulevard Princesse Charlotte", 10, 30, 0xFF000002u));
            EXPECT_FALSE(m_pCollector->AddString(false, Renderer::CTextStyleParams(), Text("no font", 0, 0)));
            EXPECT_EQ(m_pCollector->GetCollectedCount(), 3u);
            m_pCollector->EndCollect();
            ASSERT_EQ(m_pCollector->GetDrawCalls().size(), 2u);
            // The offset is in bytes: six indices of two bytes each for the first label. Had the
            // dropped label kept its place, it would be 24.
            EXPECT_EQ(m_pCollector->GetDrawCalls()[1].m_nIndexOffset, 12u);
            EXPECT_EQ(log.CountContaining("Failed to create image for string \"Monte-Carlo\""), 1u);

            // An empty round must clear the calls of the round before it, or old labels would be
            // drawn again.
            m_pCollector->BeginCollect();
            m_pCollector->EndCollect();
            EXPECT_TRUE(m_pCollector->GetDrawCalls().empty());
        });
}

// 16,384 labels fill the 16-bit vertex numbers; the next ones start a range of their own, drawn from its first
// vertex, so the last label is drawn where it belongs instead of over the first.
TEST_F(GLStringsCollector, LabelsPast16384StartAVertexRangeOfTheirOwn)
{
    OnEngine(
        [&]
        {
            // At four vertices a label, 16,384 labels use the numbers 0 to 65535, all that a
            // 16-bit index can hold.
            m_pCollector->BeginCollect();
            const Renderer::CTextStyleParams style = Style();
            const Renderer::CTextDrawParams piled = Text("x", 2, 2, 0xFFFFFFFFu);
            for (uint32_t label = 0; label < CStringsCollector::kLabelsPerRange; ++label)
                m_pCollector->AddString(false, style, piled);
            // The higher layer sorts this label after the whole pile, so it is the one that opens
            // the second range.
            m_pCollector->AddString(false, style, Text("MONACO", 150, 60, 0xFF20E0F0u, /*layer=*/1));
            m_pCollector->EndCollect();
            const std::vector<CStringsCollector::CScreenDrawCall>& calls = m_pCollector->GetDrawCalls();
            ASSERT_EQ(calls.size(), 2u);
            EXPECT_EQ(calls[0].m_nFirstVertex, 0u);
            EXPECT_EQ(calls[1].m_nFirstVertex, 65536u);
            // Indices go on in one buffer across ranges: two bytes times six indices times 16,384
            // labels. Only the vertex numbers start again from 0.
            EXPECT_EQ(calls[1].m_nIndexOffset, 2u * 6 * 16384);

            const MorvaTest::CPicture picture = DrawLabels(0xFF000000u);
            // Counts pixels with a bright green channel, the second of the four bytes, where the
            // last label belongs. The background is black and the pile sits near (2, 2), so a
            // label drawn with the first range's vertices would leave this area dark.
            int lit = 0;
            for (int y = 60; y < 80; ++y)
                for (int x = 150; x < 200; ++x)
                    lit += picture.m_vecPixels[static_cast<size_t>((y * picture.m_nWidth + x) * 4 + 1)] > 100;
            EXPECT_GT(lit, 20);
        });
}

// The renderer draws one layer a call and names the next layer with labels; every layer at once leaves the layer
// as it is; the alpha-test reference is 0.5 afterwards; nothing collected changes no state.
TEST_F(GLStringsCollector, TheRendererDrawsALayerAndNamesTheNext)
{
    OnEngine(
        [&]
        {
            // The labels are added in the layer order 1, 3, 2, so naming layer 2 after layer 1
            // depends on the sorting and not on the order of adding.
            m_pCollector->BeginCollect();
            m_pCollector->AddString(false, Style(), Text("one", 10, 10, 0xFFFFFFFFu, 1));
            m_pCollector->AddString(false, Style(), Text("three", 10, 30, 0xFFFFFFFFu, 3));
            m_pCollector->AddString(false, Style(), Text("two", 10, 50, 0xFFFFFFFFu, 2));
            m_pCollector->EndCollect();
            auto* renderer = static_cast<Renderer::CStringCollectorRenderer*>(m_pCollector->GetObjectRenderer());
            Library::ResPtr<Library::CEffect> none;
            Renderer().SetViewport(Library::CRect(0, 0, 0, 0));
            // Each step sets a layer, then expects a number of glDrawElements calls and the layer
            // the renderer holds afterwards. After layer 3 nothing is left, so it goes back to
            // kAllLayers.
            const struct
            {
                int32_t layer;
                int draws;
                int32_t next;
            } steps[] = {
                {1, 1, 2},
                {2, 1, 3},
                {3, 1, Renderer::CStringCollectorRenderer::kAllLayers},
                {Renderer::CStringCollectorRenderer::kAllLayers, 3, Renderer::CStringCollectorRenderer::kAllLayers}};
            for (const auto& step : steps)
            {
                SCOPED_TRACE(step.layer);
                // Set to another value before each step, so that the 0.5 read below comes from
                // this Render and not from the one before.
                Renderer().SetState(Renderer::RsAlphaReference, 0.25f);
                MORVA_GL_COUNTER(glDrawElements) draws;
                renderer->SetLayer(step.layer);
                renderer->Render(nullptr, none);
                EXPECT_EQ(draws.Calls(), step.draws);
                EXPECT_EQ(renderer->GetLayer(), step.next);
                EXPECT_FLOAT_EQ(Renderer().GetState(Renderer::RsAlphaReference, static_cast<const float*>(nullptr)),
                                0.5f);
            }

            m_pCollector->BeginCollect();
            m_pCollector->EndCollect();
            // The depth test is switched on so that a change by the empty Render would show. The
            // layer still moves from 1 to kAllLayers, since there is no next layer to name.
            Renderer().SetState(Renderer::RsDepthTest, true);
            renderer->SetLayer(1);
            renderer->Render(nullptr, none);
            EXPECT_EQ(renderer->GetLayer(), Renderer::CStringCollectorRenderer::kAllLayers);
            EXPECT_TRUE(Renderer().GetState(Renderer::RsDepthTest, static_cast<const bool*>(nullptr)));
        });
}
}  // namespace
