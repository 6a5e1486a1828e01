/*
 * Renders a finished CTextLayout into a pixel buffer with FreeType. DrawLayout clears the picture,
 * runs DrawLines once with a stroker for the outlines and once without for the fills. DrawLines
 * moves a pen through lines and runs, and DrawGlyph turns each glyph into a coverage bitmap that
 * CCanvas clips and blends. The faces and the library come from CFontFaces and carry state between
 * calls, so its mutex has to be held throughout.
 */
#include "PAL/Graphics/LowFonts/Internal/TextRaster.h"

#include "PAL/Graphics/LowFonts/Internal/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace PAL::Graphics::Fonts
{
namespace
{
uint32_t Channel(uint32_t colour, int shift)
{
    return (colour >> shift) & 0xFFu;
}

// Source over, premultiplied: the colour's alpha scaled by the coverage.
void Blend(uint32_t& pixel, uint32_t colour, uint32_t coverage)
{
    // Adding 127 rounds to the nearest value: alpha 128 at coverage 127 is 63.75 and becomes 64,
    // where plain division would give 63.
    const uint32_t alpha = (Channel(colour, 24) * coverage + 127) / 255;
    uint32_t blended = 0;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const uint32_t source = (Channel(colour, shift) * alpha + 127) / 255;
        const uint32_t target = (Channel(pixel, shift) * (255 - alpha) + 127) / 255;
        blended |= std::min(source + target, 255u) << shift;
    }
    const uint32_t targetAlpha = (Channel(pixel, 24) * (255 - alpha) + 127) / 255;
    pixel = blended | std::min(alpha + targetAlpha, 255u) << 24;
}

struct CCanvas
{
    uint32_t* m_pPixels;
    int m_nWidth;
    int m_nHeight;

    void Draw(const FT_Bitmap& bitmap, int left, int top, uint32_t colour) const
    {
        for (unsigned int row = 0; row < bitmap.rows; ++row)
        {
            const int y = top + static_cast<int>(row);
            if (y < 0 || y >= m_nHeight)
            {
                continue;
            }
            // Rows are stepped by pitch, in bytes, because FreeType may pad them beyond the width.
            // The normal render mode gives one coverage byte per pixel.
            const unsigned char* coverage = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned int column = 0; column < bitmap.width; ++column)
            {
                const int x = left + static_cast<int>(column);
                if (x >= 0 && x < m_nWidth && coverage[column] != 0)
                {
                    Blend(m_pPixels[static_cast<long>(y) * m_nWidth + x], colour, coverage[column]);
                }
            }
        }
    }
};

// One glyph at a pixel position (x rightwards, y downwards to the baseline), stroked when a stroker is given.
void DrawGlyph(const CCanvas& canvas, CFace& face, uint32_t glyphIndex, double x, double y, FT_Stroker stroker,
               uint32_t colour)
{
    // Unhinted outlines keep the proportions of the advances, which are scaled font units.
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Load_Glyph(face.m_pFace, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    {
        return;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face.m_pFace->glyph, &glyph) != 0)
    {
        return;
    }
    // The whole pixels place the bitmap and the fraction moves the outline before rendering, in
    // 64ths of a pixel. For x = 10.25 and y = 20.5 that is left 10, top 20 and a shift of (16,
    // -32); y changes sign because FreeType counts upwards.
    const double left = std::floor(x);
    const double top = std::floor(y);
    FT_Vector shift{static_cast<FT_Pos>(std::lround((x - left) * 64)), static_cast<FT_Pos>(-std::lround((y - top) * 64))};
    FT_Glyph_Transform(glyph, nullptr, &shift);
    // With destroy set, each successful step frees the old glyph and puts the new one in its
    // place; a failed step leaves the old one. The single FT_Done_Glyph below is therefore right
    // on each path.
    if ((stroker == nullptr || FT_Glyph_Stroke(&glyph, stroker, /*destroy=*/1) == 0) &&
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0)
    {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        canvas.Draw(bitmap->bitmap, static_cast<int>(left) + bitmap->left, static_cast<int>(top) - bitmap->top,
                    colour);
    }
    FT_Done_Glyph(glyph);
}

// With a width of 200, an inset of 2 and a line of 100, the frame is 196 and the line starts at 50
// centred, 98 right or 2 left.
float LineStart(const CTextLine& line, const CRasterStyle& style, int width)
{
    const float frame = static_cast<float>(width) - 2 * style.m_fInset;
    switch (style.m_eAlign)
    {
    case 0:
        return style.m_fInset + (frame - line.m_fWidth) / 2;
    case 2:
        return style.m_fInset + frame - line.m_fWidth;
    default:
        return style.m_fInset;
    }
}

void DrawLines(const CCanvas& canvas, const CTextLayout& layout, const CRasterStyle& style, FT_Stroker stroker,
               uint32_t colour)
{
    for (size_t row = 0; row < layout.m_vecLines.size(); ++row)
    {
        const CTextLine& line = layout.m_vecLines[row];
        const double baseline = style.m_fInset + static_cast<double>(row) * layout.m_fLineHeight + layout.m_fAscender;
        double pen = LineStart(line, style, canvas.m_nWidth);
        for (const CShapedRun& run : line.m_vecRuns)
        {
            const double scale = static_cast<double>(layout.m_fPixelSize) / run.m_pFace->m_nUnitsPerEm;
            // At 72 dpi a point is a pixel, so the size is the pixel size in 64ths. It is stored
            // in the face, which other sizes may share, hence the call before each run.
            FT_Set_Char_Size(run.m_pFace->m_pFace, 0, static_cast<FT_F26Dot6>(std::lround(layout.m_fPixelSize * 64)),
                             72, 72);
            for (const CShapedGlyph& glyph : run.m_vecGlyphs)
            {
                DrawGlyph(canvas, *run.m_pFace, glyph.m_nGlyph, pen + glyph.m_nOffsetX * scale,
                          baseline - glyph.m_nOffsetY * scale, stroker, colour);
                // Offsets displace only their own glyph; the pen moves by the advance alone.
                pen += glyph.m_nAdvance * scale;
            }
        }
    }
}
}  // namespace

void DrawLayout(const CTextLayout& layout, const CRasterStyle& style, uint32_t* pixels, int width, int height)
{
    const bool outlined = style.m_fOutlineWidth > 0;
    std::fill_n(pixels, static_cast<long>(width) * height,
                (outlined ? style.m_nOutlineColour : style.m_nTextColour) & 0x00FFFFFFu);
    const CCanvas canvas{pixels, width, height};
    FT_Stroker stroker = nullptr;
    if (outlined && FT_Stroker_New(CFontFaces::Instance().Library(), &stroker) == 0)
    {
        // The stroker takes a radius in 64ths of a pixel, so the width is halved: 3 pixels give
        // 96.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(style.m_fOutlineWidth / 2 * 64)),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // All outlines come before the first fill; otherwise a glyph's outline could cover the
        // fill of its neighbour.
        DrawLines(canvas, layout, style, stroker, style.m_nOutlineColour);
        FT_Stroker_Done(stroker);
    }
    DrawLines(canvas, layout, style, nullptr, style.m_nTextColour);
}
}  // namespace PAL::Graphics::Fonts
