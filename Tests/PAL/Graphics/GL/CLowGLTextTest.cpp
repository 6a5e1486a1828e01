#include "PAL/Graphics/GL/CLowGL.h"

#include "PAL/Graphics/LowFonts/FontFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first call measures and sizes the buffer, the second draws into it: the picture the font layer draws in its
// own two steps, outlined and scaled alike.
TEST(CLowGLText, TwoCallsMeasureThenDraw)
{
    const FontTest::FontPtr font = FontTest::MakeFont("bold", 14);
    CLowFont::CStyle style;
    style.m_fBorder = 1.5f;
    style.m_nScale = 2;
    const std::string text = "Boulevard Albert 1er";
    const FontTest::CDrawnText expected = FontTest::Draw(font.get(), text, style, 100, 0);

    CLowFont::CFontTextureInfo info;
    ASSERT_TRUE(CLowGL::GlPrepareText(info, font.get(), text, style, 100, 0));
    EXPECT_EQ(info.m_Size.x, expected.m_info.m_Size.x);
    EXPECT_EQ(info.m_Size.y, expected.m_info.m_Size.y);
    EXPECT_EQ(info.m_nPitchBytes, expected.m_info.m_nPitchBytes);
    EXPECT_EQ(info.m_nRows, expected.m_info.m_nRows);
    EXPECT_EQ(info.m_nScale, 2);
    std::vector<unsigned char> buffer(static_cast<size_t>(info.m_nDataSize), 0);
    info.m_pData = buffer.data();
    ASSERT_TRUE(CLowGL::GlPrepareText(info, font.get(), text, style, 100, 0));
    EXPECT_EQ(buffer, expected.m_vecBuffer);

    CLowFont::CFontTextureInfo tooLong;
    EXPECT_FALSE(CLowGL::GlPrepareText(tooLong, font.get(), std::string(CLowFont::kMaxTextBytes + 1, 'a'), style, 0, 0));
}
