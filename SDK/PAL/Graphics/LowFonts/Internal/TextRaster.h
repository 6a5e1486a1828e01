#pragma once

#include "PAL/Graphics/LowFonts/Internal/TextLayout.h"

#include <cstdint>

namespace PAL::Graphics::Fonts
{
// How a laid-out text is drawn.
struct CRasterStyle
{
    uint32_t m_nTextColour = 0xFF000000u;    // red in the low byte, alpha in the high one
    uint32_t m_nOutlineColour = 0xFFFFFFFFu;
    float m_fOutlineWidth = 0.0f;  // pixels, centred on the glyph outlines; 0: none
    float m_fInset = 0.0f;         // the frame's distance from every edge of the picture
    int32_t m_eAlign = 0;          // 0 centre, 1 left, 2 right, other: left (the natural alignment)
};

// Draws the lines into a picture of width x height RGBA pixels (premultiplied alpha, red first), top row first:
// every pixel is first the colour of the outermost ink with alpha 0, then the outlines of all glyphs are drawn,
// then the glyphs over them. The lines start at the top of the frame, each aligned within the frame's width.
void DrawLayout(const CTextLayout& layout, const CRasterStyle& style, uint32_t* pixels, int width, int height);
}  // namespace PAL::Graphics::Fonts
