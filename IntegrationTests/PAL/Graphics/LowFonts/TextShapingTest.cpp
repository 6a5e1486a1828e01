#include "PAL/Graphics/LowFonts/FontFixture.h"

#include "PAL/Graphics/LowFonts/Internal/TextLayout.h"
#include "Support/Fonts/HbShape.h"
#include "Support/Fonts/PrivateFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using PAL::Graphics::Fonts::CFace;
using PAL::Graphics::Fonts::CFontFaces;
using PAL::Graphics::Fonts::CShapedRun;
using PAL::Graphics::Fonts::CTextLayout;

CTextLayout LayOut(const std::string& text, const char* font = "regular", double widthLimit = 1e9)
{
    std::lock_guard lock(CFontFaces::Mutex());
    CFace* face = CFontFaces::Instance().Face(font);
    EXPECT_NE(face, nullptr);
    return PAL::Graphics::Fonts::LayOutText(text, *face, 16.0f, widthLimit, PAL::Graphics::Fonts::kNoLimit);
}

std::string Utf8(const std::u32string& text, size_t start, size_t end)
{
    std::string bytes;
    for (size_t i = start; i < end; ++i)
    {
        const char32_t c = text[i];
        if (c < 0x80)
            bytes += static_cast<char>(c);
        else if (c < 0x800)
            bytes += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else
            bytes += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (c & 0x3F))};
    }
    return bytes;
}

// The run's glyphs as hb-shape gives them for the run's characters alone, clusters counted from the run's start.
void ExpectHbShape(const CTextLayout& layout, const CShapedRun& run)
{
    std::vector<MorvaTest::HbGlyph> ours;
    for (const auto& glyph : run.m_vecGlyphs)
        ours.push_back({glyph.m_nGlyph, static_cast<uint32_t>(glyph.m_nCluster - run.m_nStart), glyph.m_nAdvance,
                        glyph.m_nOffsetX, glyph.m_nOffsetY});
    const std::string text = Utf8(layout.m_strText, run.m_nStart, run.m_nEnd);
    EXPECT_EQ(ours, MorvaTest::HbShape(run.m_pFace->m_strFile, text, run.m_bRightToLeft ? "rtl" : "ltr")) << text;
}

TEST(TextShaping, GlyphRunsAreHarfBuzzs)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* font;
    };
    const Case cases[] = {
        {"Latin", "Boulevard Albert 1er", "regular"},
        {"kerning", "AVAV Wa Ty", "regular"},
        {"bold", "Avenue de la Costa", "bold"},
        {"Cyrillic", "Улица Тверская", "regular"},
        {"Arabic", "شارع الملك فيصل", "regular"},
        {"mixed", "Rue شارع 12 Avenue", "italic"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CTextLayout layout = LayOut(c.text, c.font);
        ASSERT_EQ(layout.m_vecLines.size(), 1u);
        for (const CShapedRun& run : layout.m_vecLines[0].m_vecRuns)
            ExpectHbShape(layout, run);
    }
}

// Arabic takes its positional forms and goes right to left: its first letter is drawn last.
TEST(TextShaping, ArabicIsJoinedAndDrawnRightToLeft)
{
    const CTextLayout layout = LayOut("سلام");
    const CShapedRun& run = layout.m_vecLines.at(0).m_vecRuns.at(0);
    EXPECT_TRUE(run.m_bRightToLeft);
    ASSERT_EQ(run.m_vecGlyphs.size(), 3u);  // lam and alef make one
    EXPECT_EQ(run.m_vecGlyphs.front().m_nCluster, 3u);
    EXPECT_EQ(run.m_vecGlyphs.back().m_nCluster, 0u);
    // Isolated forms are other glyphs than the joined ones.
    const CTextLayout apart = LayOut("س ل ا م");
    EXPECT_NE(apart.m_vecLines[0].m_vecRuns[0].m_vecGlyphs.back().m_nGlyph, run.m_vecGlyphs.back().m_nGlyph);
}

// A right-to-left run inside a left-to-right line keeps its place, its letters reversed, and the number after it
// (which the Arabic makes an Arabic number) comes before it.
TEST(TextShaping, AMixedLineIsOrderedByTheBidirectionalAlgorithm)
{
    const CTextLayout layout = LayOut("Rue شارع 12 Avenue");
    const auto& runs = layout.m_vecLines.at(0).m_vecRuns;
    std::vector<size_t> starts;
    for (const CShapedRun& run : runs)
        starts.push_back(run.m_nStart);
    const auto at = [&](size_t start) { return std::find(starts.begin(), starts.end(), start) - starts.begin(); };
    EXPECT_EQ(at(0), 0);
    ASSERT_LT(at(4), static_cast<long>(runs.size()));
    EXPECT_TRUE(runs[static_cast<size_t>(at(4))].m_bRightToLeft);
    EXPECT_LT(at(9), at(4));
    EXPECT_EQ(runs.back().m_nEnd, 18u);
    // A right-to-left paragraph puts its left-to-right words before its first word.
    const CTextLayout rtl = LayOut("شارع Rue 12");
    ASSERT_GE(rtl.m_vecLines.at(0).m_vecRuns.size(), 2u);
    EXPECT_FALSE(rtl.m_vecLines[0].m_vecRuns.front().m_bRightToLeft);
    EXPECT_TRUE(rtl.m_vecLines[0].m_vecRuns.back().m_bRightToLeft);
    EXPECT_EQ(rtl.m_vecLines[0].m_vecRuns.back().m_nStart, 0u);
}

TEST(TextShaping, LinesBreakAtOpportunitiesThenAtCharacters)
{
    const CTextLayout oneLine = LayOut("Boulevard Albert");
    const CTextLayout wrapped = LayOut("Boulevard Albert", "regular", oneLine.m_fWidth - 1);
    ASSERT_EQ(wrapped.m_vecLines.size(), 2u);
    EXPECT_EQ(wrapped.m_vecLines[0].m_vecRuns[0].m_nEnd, 9u);  // "Boulevard", the space left out
    EXPECT_LE(wrapped.m_fWidth, oneLine.m_fWidth - 1);
    // Nothing fits: a cluster a line, never an empty one.
    const CTextLayout narrow = LayOut("Wa", "regular", 0);
    EXPECT_EQ(narrow.m_vecLines.size(), 2u);
    const CTextLayout lines = LayOut("Rue\nAvenue");
    EXPECT_EQ(lines.m_vecLines.size(), 2u);
    EXPECT_FLOAT_EQ(lines.m_fHeight, 2 * lines.m_fLineHeight);
}
}  // namespace
