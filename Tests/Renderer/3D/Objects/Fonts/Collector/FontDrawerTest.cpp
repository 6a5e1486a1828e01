#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include "Renderer/3D/Objects/Fonts/Collector/LabelsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Renderer::CFontDrawer;
using Root::CStringHashKey;

class GLFontDrawer : public RendererTest::LabelsFixture
{
protected:
    void TearDown() override
    {
        if (m_Engine)
            OnEngine([&] { m_pDrawer.reset(); });
        RendererTest::LabelsFixture::TearDown();
    }
    Renderer::CTextStyleParams Style() { return Renderer::CTextStyleParams(Font("regular", 12), {}); }
    const Root::CCacheLRU<Renderer::CTextExtentKey, Library::CSize>& Cache() const
    {
        return m_pDrawer->GetExtentCache();
    }
    Library::CSize Measure(const std::string& text) { return m_pDrawer->GetTextExtent(Style(), CStringHashKey(text.c_str())); }

    std::unique_ptr<CFontDrawer> m_pDrawer = std::make_unique<CFontDrawer>();
};

// The 2003rd text fills the cache; the 2004th first drops the 103 used longest ago, leaving 1900, then joins them. A
// text measured again becomes the most recently used and outlives the trim.
TEST_F(GLFontDrawer, TheExtentCacheTrimsTo1900WhenFull)
{
    OnEngine(
        [&]
        {
            for (int text = 0; text < 2003; ++text)
                Measure("No " + std::to_string(text));
            EXPECT_EQ(Cache().GetCount(), 2003u);
            EXPECT_EQ(Cache().m_nMisses, 2003u);
            Measure("No 0");
            EXPECT_EQ(Cache().m_nHits, 1u);
            Measure("No 2003");
            EXPECT_EQ(Cache().GetCount(), 1901u);
            EXPECT_EQ(Cache().Oldest().m_Text.GetText(), Root::CString("No 104"));
            const uint64_t misses = Cache().m_nMisses;
            Measure("No 0");
            EXPECT_EQ(Cache().m_nMisses, misses);
        });
}

// "1b" and "2A" (like "AZ" and "B9", and "Il" and "JK") have one 32-bit text hash; keyed by the text, each keeps its
// own entry and size.
TEST_F(GLFontDrawer, TextsOfOneHashAreTwoEntries)
{
    OnEngine(
        [&]
        {
            ASSERT_EQ(CStringHashKey("1b").GetHash(), CStringHashKey("2A").GetHash());
            ASSERT_EQ(CStringHashKey("AZ").GetHash(), CStringHashKey("B9").GetHash());
            for (const char* text : {"1b", "2A", "AZ", "B9"})
                Measure(text);
            EXPECT_EQ(Cache().GetCount(), 4u);
            EXPECT_EQ(Cache().m_nMisses, 4u);
            ASSERT_EQ(CStringHashKey("Il").GetHash(), CStringHashKey("JK").GetHash());
            EXPECT_LT(Measure("Il").cx, Measure("JK").cx);
        });
}

// The limits are part of the key: a name wrapped within 60 pixels is measured apart from the same name unlimited.
// The style's scale is not: two styles that differ only there share the cached size.
TEST_F(GLFontDrawer, LimitsKeyTheExtentAndTheScaleDoesNot)
{
    OnEngine(
        [&]
        {
            const CStringHashKey text("Boulevard Princesse Charlotte");
            Renderer::CTextStyleParams wrapped = Style();
            wrapped.m_MaxSize = Library::CSize{60, 0};
            wrapped.m_Style.m_eTextWrap = 1;
            Renderer::CTextStyleParams unlimited = Style();
            unlimited.m_Style.m_eTextWrap = 1;
            const Library::CSize narrow = m_pDrawer->GetTextExtent(wrapped, text);
            const Library::CSize wide = m_pDrawer->GetTextExtent(unlimited, text);
            EXPECT_LE(narrow.cx, 60);
            EXPECT_GT(narrow.cy, wide.cy);
            EXPECT_GT(wide.cx, 60);

            Renderer::CTextStyleParams scaled = unlimited;
            scaled.m_Style.m_nScale = 2;
            const uint64_t misses = Cache().m_nMisses;
            EXPECT_EQ(m_pDrawer->GetTextExtent(scaled, text), wide);
            EXPECT_EQ(Cache().m_nMisses, misses);
        });
}

TEST_F(GLFontDrawer, NothingToMeasureIsNoSizeAndClearEmptiesTheCache)
{
    OnEngine(
        [&]
        {
            EXPECT_EQ(Measure(""), (Library::CSize{0, 0}));
            EXPECT_EQ(m_pDrawer->GetTextExtent(Renderer::CTextStyleParams(), CStringHashKey("Port")),
                      (Library::CSize{0, 0}));
            EXPECT_EQ(Cache().GetCount(), 0u);
            Measure("Port");
            m_pDrawer->Clear();
            EXPECT_EQ(Cache().GetCount(), 0u);
            const uint64_t misses = Cache().m_nMisses;
            Measure("Port");
            EXPECT_EQ(Cache().m_nMisses, misses + 1);
        });
}

// Texts and images queued between BeginCollect and EndCollect reach the collector, which the common manager holds.
TEST_F(GLFontDrawer, QueuedLabelsReachTheCollector)
{
    OnEngine(
        [&]
        {
            m_pDrawer->BeginCollect();
            EXPECT_TRUE(m_pDrawer->GetCollector()->IsCollecting());
            EXPECT_EQ(m_pDrawer->RenderText(Style(), Text("Port Hercule", 10, 10)), 1);
            EXPECT_EQ(m_pDrawer->RenderText(Renderer::CTextStyleParams(), Text("no font", 10, 10)), 0);
            const auto image = std::make_shared<Library::CImage>(Library::C3DTypes::PfRGBA8888, 4, 4, nullptr, 1);
            const Library::Point3 where(20, 20, -1);
            Renderer::CImageDrawParams draw;
            draw.m_pImage = &image;
            draw.m_pPosition = &where;
            EXPECT_EQ(m_pDrawer->RenderImage(draw), 1);
            EXPECT_EQ(m_pDrawer->GetCollectedCount(), 2);
            m_pDrawer->EndCollect();
            EXPECT_FALSE(m_pDrawer->GetCollector()->IsCollecting());
            // One layer, colour and atlas: one draw call of both quads.
            ASSERT_EQ(m_pDrawer->GetCollector()->GetDrawCalls().size(), 1u);
            EXPECT_EQ(m_pDrawer->GetCollector()->GetDrawCalls()[0].m_nIndexCount, 12u);
        });
}
}  // namespace
