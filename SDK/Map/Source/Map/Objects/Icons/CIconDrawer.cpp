/*
 * Measures an icon style on each update and then places its glyphs around screen points. Init
 * stores the fonts and the font drawer, UpdateSettings turns the style's fractions into pixel
 * offsets, and DrawIcon and GetCoverRect use those stored numbers without looking at the style
 * again. Init has to come before UpdateSettings, which does nothing without a font drawer.
 */
#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"

#include <utility>

namespace Map
{
namespace
{
// Given to each glyph as its layer, so that the border lies over the background and the icon over
// both.
enum EGlyphOrder : int32_t
{
    BackgroundOrder = 0,
    BorderOrder = 1,
    IconOrder = 2,
};

Renderer::CTextDrawParams DrawAt(const Root::CStringHashKey& text, const Library::Point2& position, uint32_t multiplier,
                                 int32_t order)
{
    Renderer::CTextDrawParams draw;
    // Stores a pointer, so text must outlive the returned parameters. For the background and
    // border it points at the drawer's own keys, which UpdateSettings overwrites.
    draw.m_pText = &text;
    draw.m_Position = position;
    draw.m_dwColor = multiplier;
    draw.m_nLayer = order;
    return draw;
}
}  // namespace

void CIconDrawer::Init(Renderer::CFontDrawer& fontDrawer, Library::ResPtr<Library::CFont> backgroundFont,
                       Library::ResPtr<Library::CFont> iconFont)
{
    m_pFontDrawer = &fontDrawer;
    m_IconFont = std::move(iconFont);
    m_BackgroundFont = std::move(backgroundFont);
    m_TextStyle.m_ColorText = 0xFFFFFFFFu;
}

void CIconDrawer::UpdateSettings(const Library::ResPtr<CIconConfig>& handle)
{
    const CIconConfig* style = handle.Get();
    if (style == nullptr || m_pFontDrawer == nullptr)
        return;
    m_BackgroundKey = Root::CStringHashKey(style->background);
    m_BorderKey = Root::CStringHashKey(style->border);
    // The same glyph is measured in both fonts, since the icon's offset is a fraction of its
    // extent in the icon font. The icon itself is not measured, so one offset serves every icon of
    // the style.
    const Root::CStringHashKey& measured = m_BorderKey.GetText().IsEmpty() ? m_BackgroundKey : m_BorderKey;
    const Library::CSize inBackground =
        m_pFontDrawer->GetTextExtent(Renderer::CTextStyleParams(m_BackgroundFont, m_TextStyle), measured);
    const Library::CSize inIcon =
        m_pFontDrawer->GetTextExtent(Renderer::CTextStyleParams(m_IconFont, m_TextStyle), measured);

    m_Size = Library::Point2(static_cast<float>(inBackground.cx), static_cast<float>(inBackground.cy));
    // Distances that Glyphs subtracts from the drawn point: a box 20 wide with centre 0.5 and
    // offset 0.1 gives (0.5 + 0.1) * 20 = 12, so a point at x = 100 puts the glyph at 88. A
    // positive offset therefore moves the glyph towards smaller x and y.
    m_BackgroundOffset = Library::Point2((style->center.x + style->backgroundOffset.x) * m_Size.x,
                                         (style->center.y + style->backgroundOffset.y) * m_Size.y);
    m_IconOffset = Library::Point2((style->center.x + style->iconOffset.x) * static_cast<float>(inIcon.cx),
                                   (style->center.y + style->iconOffset.y) * static_cast<float>(inIcon.cy));
    m_BorderColor = style->borderColor;
    m_IconColor = style->iconColor;
    // The casts drop fractions: a width of 15 and a centre of 0.5 give an anchor of 7, so the
    // cover rectangle of a point at x = 100 runs from 93 to 108.
    m_Anchor = Library::Point2i(static_cast<int32_t>(m_Size.x * style->center.x),
                                static_cast<int32_t>(m_Size.y * style->center.y));
    m_IntSize = Library::Point2i(static_cast<int32_t>(m_Size.x), static_cast<int32_t>(m_Size.y));
    m_Padding = Library::Point2i(style->iconPadding.cx, style->iconPadding.cy);
}

std::vector<CIconDrawer::Glyph> CIconDrawer::Glyphs(const Root::CStringHashKey& icon, const Library::Point2& point,
                                                    PAL::Graphics::COLORREF color, int32_t alpha)
{
    const Library::Point2 backgroundAt = point - m_BackgroundOffset;
    const Library::Point2 iconAt = point - m_IconOffset;
    // Alpha goes into the top byte above white: 128 gives 0x80FFFFFF. Higher bits are shifted out,
    // so 256 counts as 0.
    const uint32_t multiplier = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
    std::vector<Glyph> glyphs;
    Renderer::CTextStyleParams background(m_BackgroundFont, m_TextStyle);
    if (!m_BackgroundKey.GetText().IsEmpty())
    {
        background.m_Style.m_ColorText = color;
        glyphs.push_back({background, DrawAt(m_BackgroundKey, backgroundAt, multiplier, BackgroundOrder)});
    }
    if (!m_BorderKey.GetText().IsEmpty())
    {
        background.m_Style.m_ColorText = m_BorderColor;
        glyphs.push_back({background, DrawAt(m_BorderKey, backgroundAt, multiplier, BorderOrder)});
    }
    if (!icon.GetText().IsEmpty())
    {
        // The drawer's style keeps the icon colour, as the measuring of the next update sees it.
        m_TextStyle.m_ColorText = m_IconColor;
        glyphs.push_back(
            {Renderer::CTextStyleParams(m_IconFont, m_TextStyle), DrawAt(icon, iconAt, multiplier, IconOrder)});
    }
    return glyphs;
}

void CIconDrawer::DrawIcon(const Root::CStringHashKey& icon, const Library::Point2& point,
                           PAL::Graphics::COLORREF color, int32_t alpha)
{
    if (m_pFontDrawer == nullptr)
        return;
    for (const Glyph& glyph : Glyphs(icon, point, color, alpha))
        m_pFontDrawer->RenderText(glyph.style, glyph.draw);
}

Library::TRect<float> CIconDrawer::GetCoverRect(const Library::Point2& point) const
{
    const float left = point.x - static_cast<float>(m_Anchor.x);
    const float top = point.y - static_cast<float>(m_Anchor.y);
    return {left, top, left + static_cast<float>(m_IntSize.x), top + static_cast<float>(m_IntSize.y)};
}
}  // namespace Map
