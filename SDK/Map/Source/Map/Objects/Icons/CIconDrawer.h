#pragma once

#include "Map/Source/Map/Objects/Icons/CIconConfig.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TRect.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <vector>

namespace Renderer
{
class CFontDrawer;
}  // namespace Renderer

namespace Map
{
// Draws a layer's icons as up to three glyphs stacked at one screen point: the style's background glyph in the
// colour the layer gives, its border glyph and the icon glyph in the style's colours, all faded by one alpha.
//
//   drawer.Init(fontDrawer, backgroundFont, iconFont);
//   drawer.UpdateSettings(style);                         // each update that draws: measures the glyph box once
//   const Library::TRect<float> cover = drawer.GetCoverRect(point);   // grown by GetPadding() in collision tests
//   drawer.DrawIcon(Root::CStringHashKey(poi.icon), point, poi.colour, 255);
//
// Until a style was taken the cover rectangle is empty. Engine thread only.
class CIconDrawer
{
public:
    // One queued glyph: its font and colours, and where and in which order it is drawn.
    struct Glyph
    {
        Renderer::CTextStyleParams style;
        Renderer::CTextDrawParams draw;
    };

    void Init(Renderer::CFontDrawer& fontDrawer, Library::ResPtr<Library::CFont> backgroundFont,
              Library::ResPtr<Library::CFont> iconFont);
    // Keeps everything as it was while the style cannot be loaded.
    void UpdateSettings(const Library::ResPtr<CIconConfig>& style);

    // Only the low 8 bits of alpha count (0 transparent, 255 opaque); an empty icon draws the background and border.
    void DrawIcon(const Root::CStringHashKey& icon, const Library::Point2& point, PAL::Graphics::COLORREF color,
                  int32_t alpha);
    // The glyphs DrawIcon queues, background first; they point at icon, which must outlive them.
    std::vector<Glyph> Glyphs(const Root::CStringHashKey& icon, const Library::Point2& point,
                              PAL::Graphics::COLORREF color, int32_t alpha);

    // The measured glyph box anchored at the point, without the offsets.
    Library::TRect<float> GetCoverRect(const Library::Point2& point) const;
    const Library::Point2i& GetPadding() const { return m_Padding; }

private:
    Renderer::CFontDrawer* m_pFontDrawer = nullptr;
    CLowFont::CStyle m_TextStyle;
    Root::CStringHashKey m_BackgroundKey;
    Root::CStringHashKey m_BorderKey;
    Library::ResPtr<Library::CFont> m_BackgroundFont;
    Library::ResPtr<Library::CFont> m_IconFont;
    Library::Point2 m_Size = Library::Point2::Invalid;
    Library::Point2 m_BackgroundOffset = Library::Point2::Invalid;
    Library::Point2 m_IconOffset = Library::Point2::Invalid;
    Library::Point2i m_Anchor{0, 0};
    Library::Point2i m_IntSize{0, 0};
    Library::Point2i m_Padding{0, 0};
    PAL::Graphics::COLORREF m_BorderColor = 0;
    PAL::Graphics::COLORREF m_IconColor = 0;
};
}  // namespace Map
