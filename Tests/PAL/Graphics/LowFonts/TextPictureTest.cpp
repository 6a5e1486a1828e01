/*
 * Draws one text per table row through the font fixture and compares the result with a stored PNG.
 * Each row picks font, size, colours, outline and limits; the loop puts them into a style, draws,
 * converts the buffer to a picture and matches it. The rows are independent, as font and style are
 * made anew for each.
 */
#include "PAL/Graphics/LowFonts/FontFixture.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Fonts/PrivateFonts.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Texts drawn as the map draws its labels, each compared with its expected picture.
TEST(TextPicture, LabelsLookAsExpected)
{
    // The picture name selects the expected file and labels failures, so each row needs its own.
    // maxHeight comes last with a default, so that only the row that limits the height has to give
    // it.
    struct Case
    {
        const char* picture;
        const char* text;
        const char* font;
        int size;
        uint32_t colour;
        uint32_t outline;
        float border;
        int maxWidth;
        int32_t align;
        int maxHeight = 0;
    };
    // The rows cover a zero-width border, Cyrillic, right-to-left Arabic, a line broken at width
    // 110, and the same width with a height limit of 40.
    const Case cases[] = {
        {"street", "Boulevard Albert 1er", "regular", 16, 0xFF000000u, 0xFFFFFFFFu, 0.0f, 0, CLowFont::AlignCenter},
        {"outlined", "Avenue de la Costa", "bold", 16, 0xFFFFFFFFu, 0xFF503214u, 1.5f, 0, CLowFont::AlignCenter},
        {"cyrillic", "Москва, Тверская улица", "italic", 18, 0xFF8C3C14u, 0xFFFFFFFFu, 1.0f, 0, CLowFont::AlignLeft},
        {"arabic", "شارع الملك فيصل", "regular", 20, 0xFF202020u, 0xFFF0F0F0u, 2.0f, 0, CLowFont::AlignRight},
        {"wrapped", "Place du Casino de Monte-Carlo", "regular", 14, 0xFF000080u, 0xFFFFFFFFu, 1.0f, 110,
         CLowFont::AlignCenter},
        {"roadsign", "A8 E80", "roadsigns", 18, 0xFFFFFFFFu, 0xFF0C5A0Cu, 2.0f, 0, CLowFont::AlignCenter},
        // Two lines of a longer name: the second ends in an ellipsis where the text goes on.
        {"ellipsis", "Centre Cardio-Thoracique de Monaco", "regular", 14, 0xFF000080u, 0xFFFFFFFFu, 1.0f, 110,
         CLowFont::AlignCenter, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        const FontTest::FontPtr font = FontTest::MakeFont(c.font, c.size);
        CLowFont::CStyle style;
        style.m_ColorText = c.colour;
        style.m_ColorBorder = c.outline;
        style.m_fBorder = c.border;
        style.m_eTextAlign = c.align;
        const FontTest::CDrawnText drawn = FontTest::Draw(font.get(), c.text, style, c.maxWidth, c.maxHeight);
        // The pitch is passed besides the width because a buffer row may be longer than its
        // visible pixels. PNG stores colours not multiplied by alpha, hence the conversion from
        // the premultiplied buffer.
        const MorvaTest::CPicture picture = MorvaTest::CPicture::FromPremultiplied(
            drawn.m_vecBuffer.data(), drawn.m_info.m_Size.x, drawn.m_info.m_Size.y, drawn.m_info.m_nPitchBytes);
        // The path starts at the source folder, so the working directory does not matter. A failed
        // match does not stop the loop, and the remaining rows are still compared.
        EXPECT_TRUE(MorvaTest::MatchesPicture(picture,
                                              MorvaTest::SourceFolder() / "Tests/PAL/Graphics/LowFonts/Pictures" /
                                                  (std::string(c.picture) + ".png"),
                                              std::string("TextPicture.") + c.picture));
    }
}
}  // namespace
