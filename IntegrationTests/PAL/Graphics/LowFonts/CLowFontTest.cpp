/*
 * Checks CLowFont's static calls for picking a typeface, measuring a text, sizing its pixel buffer
 * and drawing it. The calls build on one another: FontGetTextArea gives the area, SizeBuffer turns
 * the area into pitch, rows and data size, and Font3DPrepareTextForTexture draws into the memory
 * that the caller has put in m_pData. CFontTextureInfo carries these values from one step to the
 * next. Where pixels matter, the tests go through the Draw helper and read them back.
 */
#include "PAL/Graphics/LowFonts/FontFixture.h"

#include "Support/Fonts/HbShape.h"
#include "Support/Fonts/PrivateFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace
{
using FontTest::Draw;
using FontTest::MakeFont;


TEST(CLowFont, LogicalNamesPickTheirTypefaces)
{
    struct Case
    {
        const char* name;
        const char* file;
    };
    // Names match by exact case: "bold" picks the bold file, while "Bold" is unknown and falls
    // back to the regular one, as "Helvetica" does. FontGetInfo still reports the name that was
    // asked for.
    for (const Case c : {Case{"regular", "DejaVuSans.ttf"}, Case{"bold", "DejaVuSans-Bold.ttf"},
                         Case{"italic", "DejaVuSans-Oblique.ttf"}, Case{"roadsigns", "roadsigns.ttf"},
                         Case{"MorvaIcons", "MorvaIcons.ttf"}, Case{"Bold", "DejaVuSans.ttf"},
                         Case{"", "DejaVuSans.ttf"}, Case{"Helvetica", "DejaVuSans.ttf"}})
    {
        const FontTest::FontPtr font = MakeFont(c.name, 12);
        ASSERT_NE(font->m_pFace, nullptr) << c.name;
        EXPECT_EQ(std::filesystem::path(font->m_pFace->m_strFile).filename(), c.file) << c.name;
        const char* name = nullptr;
        int size = 0;
        ASSERT_TRUE(CLowFont::FontGetInfo(font.get(), &name, &size));
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(size, 12);
    }
}

TEST(CLowFont, TheHashIsTheNamesDjb2XorPlusTheSize)
{
    // Each step is h * 33 ^ byte in 32 bits. The last letter takes 6382697508, wrapped to
    // 2087730212, to 2087730240; the size is added after that, so 12 ends in 252 and 13 in 253.
    EXPECT_EQ(CLowFont::FontGetHash(MakeFont("bold", 12).get()), 2087730252u);
    EXPECT_EQ(CLowFont::FontGetHash(MakeFont("bold", 13).get()), 2087730253u);
    EXPECT_EQ(CLowFont::FontGetHash(MakeFont("", 7).get()), 5381u + 7);
}

// Widths from hb-shape's advances: 21240 font units of 2048 to the em are 165.94 pixels at 16.
TEST(CLowFont, TheAreaIsTheTextAndFourOutlineWidths)
{
    const FontTest::FontPtr font = MakeFont("regular", 16);
    struct Case
    {
        float border;
        int32_t width, height;
    };
    // The margin is added before rounding up. A border of 1.5 adds 6: 165.94 becomes 171.94 and so
    // 172, and the line height of 18.625 becomes 24.625 and so 25.
    for (const Case c : {Case{0.0f, 166, 19}, Case{1.5f, 172, 25}, Case{0.25f, 167, 20}})
    {
        CLowFont::CStyle style;
        style.m_fBorder = c.border;
        PAL::Graphics::_tagPOINT area;
        ASSERT_TRUE(CLowFont::FontGetTextArea(font.get(), "Boulevard Albert 1er", style, area, 0, 0));
        EXPECT_EQ(area.x, c.width) << c.border;
        EXPECT_EQ(area.y, c.height) << c.border;
    }
    // One glyph for each of the 20 characters: no ligature shortens the text, and the sum below
    // covers all of it.
    EXPECT_EQ(MorvaTest::HbShape(font->m_pFace->m_strFile, "Boulevard Albert 1er").size(), 20u);
    int64_t units = 0;
    for (const auto& glyph : MorvaTest::HbShape(font->m_pFace->m_strFile, "Boulevard Albert 1er"))
        units += glyph.m_nAdvance;
    EXPECT_EQ(static_cast<int32_t>(std::ceil(units * 16.0 / 2048)), 166);
}

TEST(CLowFont, WrappingKeepsTheAreaWithinTheMaximumWidth)
{
    const FontTest::FontPtr font = MakeFont("regular", 16);
    CLowFont::CStyle style;
    style.m_fBorder = 1.5f;
    PAL::Graphics::_tagPOINT area;
    // The maximum of 100 includes the margin of 4 * 1.5 = 6, which leaves 94 for the text.
    ASSERT_TRUE(CLowFont::FontGetTextArea(font.get(), "Boulevard Albert 1er", style, area, 100, 0));
    EXPECT_LE(area.x, 100);
    EXPECT_EQ(area.y, 44);  // two lines of 18.625 and the margin, rounded up
    // A height for one line keeps one.
    ASSERT_TRUE(CLowFont::FontGetTextArea(font.get(), "Boulevard Albert 1er", style, area, 100, 30));
    // Two lines would need 43.25, more than the 30 allowed; one needs 24.625, rounded up to 25.
    EXPECT_EQ(area.y, 25);
    // A maximum narrower than the margin leaves no width at all: a cluster a line.
    ASSERT_TRUE(CLowFont::FontGetTextArea(font.get(), "Wa", style, area, 4, 0));
    EXPECT_EQ(area.y, static_cast<int32_t>(std::ceil(2 * 18.625 + 6)));
}

TEST(CLowFont, EmptyOverlongAndHugeTextsAreHandledBeforeDrawing)
{
    const FontTest::FontPtr font = MakeFont("regular", 16);
    const CLowFont::CStyle style;
    // Starts at non-zero values, so that the zero below shows that the call writes the area and
    // does not just leave it.
    PAL::Graphics::_tagPOINT area{5, 5};
    EXPECT_TRUE(CLowFont::FontGetTextArea(font.get(), "", style, area, 0, 0));
    EXPECT_EQ(area.x + area.y, 0);
    EXPECT_FALSE(CLowFont::FontGetTextArea(font.get(), std::string(CLowFont::kMaxTextBytes + 1, 'a'), style, area, 0, 0));
    // The limit is inclusive: exactly kMaxTextBytes pass and one more is refused. Wrapping at 400
    // keeps this long text from becoming one very wide line.
    EXPECT_TRUE(CLowFont::FontGetTextArea(font.get(), std::string(CLowFont::kMaxTextBytes, 'a'), style, area, 400, 0));
    const FontTest::FontPtr huge = MakeFont("regular", 5000);
    EXPECT_FALSE(CLowFont::FontGetTextArea(huge.get(), "WW", style, area, 0, 0));
    // Bytes that are no UTF-8 are drawn as replacement characters.
    EXPECT_TRUE(CLowFont::FontGetTextArea(font.get(), "Rue \xC3\x28 \xFF", style, area, 0, 0));
    EXPECT_GT(area.x, 0);

    CLowFont::CFontTextureInfo info;
    // One side over the limit is enough for a refusal, however small the other is.
    info.m_Size = {CLowFont::kMaxAreaSide + 1, 10};
    EXPECT_FALSE(CLowFont::SizeBuffer(info, style));
    // Only 16 bytes stand behind an area that would need 100 million at four bytes a pixel, so the
    // refusal has to come before anything is drawn.
    std::vector<unsigned char> none(16);
    info.m_Size = {5000, 5000};
    info.m_pData = none.data();
    EXPECT_FALSE(CLowFont::Font3DPrepareTextForTexture(font.get(), "W", style, info));
}

TEST(CLowFont, TheBufferHasASpareColumnAndRowOfWholeWords)
{
    struct Case
    {
        int32_t width, height, scale;
        int32_t pitchBytes, pitch, rows;
    };
    // The spare column and row are added once, after scaling: 10 by 5 at scale 2 gives 10 * 2 + 1
    // = 21 words, or 84 bytes, and 5 * 2 + 1 = 11 rows. An area of 0 by 0 is accepted and still
    // gets one word.
    for (const Case c : {Case{10, 5, 1, 44, 11, 6}, Case{10, 5, 2, 84, 21, 11}, Case{0, 0, 1, 4, 1, 1}})
    {
        CLowFont::CFontTextureInfo info;
        info.m_Size = {c.width, c.height};
        CLowFont::CStyle style;
        style.m_nScale = c.scale;
        ASSERT_TRUE(CLowFont::SizeBuffer(info, style));
        EXPECT_EQ(info.m_nPitchBytes, c.pitchBytes);
        EXPECT_EQ(info.m_nPitch, c.pitch);
        EXPECT_EQ(info.m_nRows, c.rows);
        EXPECT_EQ(info.m_nDataSize, c.pitchBytes * c.rows);
        EXPECT_EQ(info.m_nScale, c.scale);
    }
    CLowFont::CFontTextureInfo negative;
    negative.m_Size = {-1, 4};
    EXPECT_FALSE(CLowFont::SizeBuffer(negative, CLowFont::CStyle()));
}

// The background carries the colour of the outermost ink, transparent.
TEST(CLowFont, TheBackgroundIsTheOutermostInkTransparent)
{
    const FontTest::FontPtr font = MakeFont("regular", 16);
    CLowFont::CStyle style;
    style.m_ColorText = 0xFF102030u;
    style.m_ColorBorder = 0xFFA0B0C0u;
    const FontTest::CDrawnText plain = Draw(font.get(), "Rue", style);
    // Without an outline the text is the outermost ink. Its colour stays and only the alpha goes
    // to zero: 0xFF102030 becomes 0x00102030.
    EXPECT_EQ(plain.Pixel(0, 0), 0x00102030u);
    style.m_fBorder = 2.0f;
    const FontTest::CDrawnText outlined = Draw(font.get(), "Rue", style);
    EXPECT_EQ(outlined.Pixel(0, 0), 0x00A0B0C0u);
    // The right and bottom edges in m_rcText are inclusive, hence one less than the size.
    EXPECT_EQ(outlined.m_info.m_rcText[2], outlined.m_info.m_Size.x - 1);
    EXPECT_EQ(outlined.m_info.m_rcText[3], outlined.m_info.m_Size.y - 1);
    // The spare column is the caller's.
    EXPECT_EQ(outlined.Pixel(outlined.m_info.m_Size.x, 0), 0u);
}

TEST(CLowFont, AlignmentsOutsideTheTableAreLeft)
{
    const FontTest::FontPtr font = MakeFont("regular", 16);
    CLowFont::CStyle style;
    style.m_eTextAlign = CLowFont::AlignLeft;
    // A maximum of 60 makes this text wrap into lines of unequal width; without them centring
    // would have little to move.
    const FontTest::CDrawnText left = Draw(font.get(), "Rue de la Paix", style, 60);
    // A value that is no known alignment must draw the same bytes as AlignLeft.
    style.m_eTextAlign = 3;
    EXPECT_EQ(Draw(font.get(), "Rue de la Paix", style, 60).m_vecBuffer, left.m_vecBuffer);
    style.m_eTextAlign = CLowFont::AlignCenter;
    EXPECT_NE(Draw(font.get(), "Rue de la Paix", style, 60).m_vecBuffer, left.m_vecBuffer);
}

// A buffer smaller than the area gets what fits; the drawn area is reported whole.
TEST(CLowFont, OnlyWhatFitsTheBufferIsCopied)
{
    const FontTest::FontPtr font = MakeFont("regular", 16);
    const CLowFont::CStyle style;
    CLowFont::CFontTextureInfo info;
    ASSERT_TRUE(CLowFont::FontGetTextArea(font.get(), "Avenue", style, info.m_Size, 0, 0));
    ASSERT_TRUE(CLowFont::SizeBuffer(info, style));
    // Replaces what SizeBuffer worked out with 4 words by 3 rows, 4 * 4 * 3 = 48 bytes, while
    // m_Size keeps the full area. The drawing has to clip to the pitch and rows, or it would write
    // past the vector.
    info.m_nPitch = 4;
    info.m_nPitchBytes = 16;
    info.m_nRows = 3;
    std::vector<unsigned char> small(48, 0xEE);
    info.m_pData = small.data();
    ASSERT_TRUE(CLowFont::Font3DPrepareTextForTexture(font.get(), "Avenue", style, info));
    EXPECT_EQ(info.m_rcText[2], info.m_Size.x - 1);
    EXPECT_EQ(small[0], 0);  // the background's red
}

// Rows of the picture with ink in them, in bands separated by empty rows.
int InkBands(const FontTest::CDrawnText& drawn)
{
    // A band is counted when a row with ink follows an empty one, so rows of ink, ink, empty, ink
    // make 2. Only pixels with an alpha above 64 count, which leaves out faint edges.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < drawn.m_info.m_Size.y; ++y)
    {
        bool ink = false;
        for (int x = 0; x < drawn.m_info.m_Size.x && !ink; ++x)
            ink = (drawn.Pixel(x, y) >> 24) > 64;
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

// Measuring wraps within the maximum less four outline widths, the frame of the drawing is two outline widths
// wider than the text: laid out anew there, "a b" would fit one line. It is laid out once.
TEST(CLowFont, ATextIsDrawnInTheLinesItsMeasuringFound)
{
    const FontTest::FontPtr font = MakeFont("regular", 12);
    CLowFont::CStyle style;
    PAL::Graphics::_tagPOINT one;
    ASSERT_TRUE(CLowFont::FontGetTextArea(font.get(), "a b", style, one, 0, 0));
    style.m_fBorder = 10.0f;
    style.m_ColorBorder = 0x00FFFFFFu;  // an outline without ink, which would join the lines
    // The limit of one.x + 38 less the margin of 4 * 10 leaves one.x - 2. Rounding up added less
    // than one pixel to one.x, so "a b" cannot fit and is measured as two lines.
    const FontTest::CDrawnText drawn = Draw(font.get(), "a b", style, one.x + 40 - 2);
    EXPECT_EQ(InkBands(drawn), 2);
}
}  // namespace
