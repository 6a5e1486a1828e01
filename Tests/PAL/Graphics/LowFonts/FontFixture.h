/*
 * Gives the font tests an owning font handle and a single call that draws a text into its own
 * buffer. Draw measures, sizes the buffer and draws in that order, since each step needs what the
 * one before put into m_info.
 */
#pragma once

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "PAL/Graphics/LowFonts/Internal/FontFaces.h"
#include "PAL/Graphics/LowFonts/Internal/FontRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace FontTest
{
// unique_ptr calls this only for a handle that is not null.
struct FontDeleter
{
    void operator()(PAL::Graphics::HFONT__* font) const { CLowFont::FontDelete(font); }
};
using FontPtr = std::unique_ptr<PAL::Graphics::HFONT__, FontDeleter>;

inline FontPtr MakeFont(const char* name, int size)
{
    return FontPtr(CLowFont::FontCreate(name, size, /*hinting=*/true));
}

// A text measured and drawn into a buffer of its own, as the engine's text images do it.
struct CDrawnText
{
    CLowFont::CFontTextureInfo m_info;
    std::vector<unsigned char> m_vecBuffer;

    // Rows are m_nPitchBytes apart, which need not be width * 4. The position is not checked
    // against the picture.
    uint32_t Pixel(int x, int y) const
    {
        uint32_t pixel = 0;
        std::memcpy(&pixel, m_vecBuffer.data() + static_cast<size_t>(y) * m_info.m_nPitchBytes + x * 4, 4);
        return pixel;
    }
};

inline CDrawnText Draw(PAL::Graphics::HFONT__* font, const std::string& text, const CLowFont::CStyle& style,
                       int maxWidth = 0, int maxHeight = 0)
{
    CDrawnText drawn;
    EXPECT_TRUE(CLowFont::FontGetTextArea(font, text, style, drawn.m_info.m_Size, maxWidth, maxHeight));
    EXPECT_TRUE(CLowFont::SizeBuffer(drawn.m_info, style));
    drawn.m_vecBuffer.assign(static_cast<size_t>(drawn.m_info.m_nDataSize), 0);
    // Moving the vector keeps this address valid, but a copied vector has another one.
    drawn.m_info.m_pData = drawn.m_vecBuffer.data();
    EXPECT_TRUE(CLowFont::Font3DPrepareTextForTexture(font, text, style, drawn.m_info));
    return drawn;
}
}  // namespace FontTest
