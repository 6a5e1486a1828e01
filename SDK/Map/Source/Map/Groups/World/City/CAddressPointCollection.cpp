/*
 * Measures a house number, asks the region for a free place around its screen position and draws
 * it with the opacity the fade allows. UpdateAndDraw also advances the fade when the label is not
 * to be drawn. Style and padding are fetched from the layer on each draw, so a skin change needs
 * no new labels.
 */
#include "Map/Source/Map/Groups/World/City/CAddressPointCollection.h"

#include "Map/Source/Map/Groups/World/City/CAddressPointGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TRect.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include <cstdint>

namespace Map
{
namespace
{
// Label colours carry the fade's opacity in their top byte.
constexpr uint32_t FadedWhite(uint8_t opacity)
{
    // An opacity of 128 gives 0x80FFFFFF.
    return (uint32_t{opacity} << 24) | 0xFFFFFFu;
}
}  // namespace

void CAddressPointCollection::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw)
{
    if (bDraw)
        DrawAddressPoint(view, region);
    else
        m_Alpha.GetCurrentAlpha(view, false);
}

void CAddressPointCollection::DrawAddressPoint(C3DMapView& view, CCollectionRegion& region)
{
    const Renderer::CTextStyleParams style(m_pGroup->GetTextStyle());
    // Without the skin's text style a number takes no room and is never drawn.
    if (style.m_ptrFont.Get() == nullptr || m_Data->m_Text.GetText().IsEmpty())
        return;
    Renderer::CFontDrawer& drawer = view.GetDrawer();
    const Library::CSize extent = drawer.GetTextExtent(style, m_Data->m_Text);
    if (extent.cx <= 0 || extent.cy <= 0)
        return;
    Library::Point2 anchor;
    if (!view.GeoToScreen(anchor, m_Data->m_SurfacePosition.GetPosition()))
        return;
    const Library::CSize padding = m_pGroup->GetTextPadding();
    const auto halfWidth = static_cast<float>(padding.cx + extent.cx / 2);
    const auto halfHeight = static_cast<float>(padding.cy + extent.cy / 2);
    // A text of 40 by 12 with padding 4 by 2 reserves 24 to each side and 8 above and below the
    // anchor; the text itself starts 20 left and 6 up.
    const Library::TRect<float> rect{anchor.x - halfWidth, anchor.y - halfHeight, anchor.x + halfWidth,
                                     anchor.y + halfHeight};
    // The placement result only steers the fade: a label that found no room can still be drawn
    // while it fades out.
    const uint8_t opacity = m_Alpha.GetCurrentAlpha(view, region.TryPlace(rect));
    if (opacity == 0)
        return;
    const Library::Point2 corner(anchor.x - static_cast<float>(extent.cx) * 0.5f,
                                 anchor.y - static_cast<float>(extent.cy) * 0.5f);
    drawer.RenderText(style, Renderer::CTextDrawParams{&m_Data->m_Text, corner, -1.0f, FadedWhite(opacity)});
}
}  // namespace Map
