/*
 * Draws one city name, and at coarse levels its icon, for one view and frame. UpdateAndDraw
 * projects the place to the screen, lets UpdateLabels claim a free layout in the region and draw
 * the name, then draws the icon and registers the placed name. The fade counters carry state
 * between frames, so they also advance when the request is not admitted or no layout fits. An
 * all-zero rectangle stands for "not placed" between the two methods.
 */
#include "Map/Source/Map/Groups/World/City/CCityCenterView.h"

#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/Point3.h"
#include "Library/Source/Screen/TRect.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include <cstdint>

namespace Map
{
namespace
{
// The name's places around the icon, tried in this order: below, right of, above, left of it.
struct Layout
{
    int dx;
    int dy;
};
constexpr std::array<Layout, 4> kCenterLayouts{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

constexpr bool IsPlaced(const Library::CRect& rect)
{
    return !(rect == Library::CRect{});
}

// Label colours carry the fade's opacity in their top byte.
constexpr uint32_t FadedWhite(uint8_t opacity)
{
    // Widened before the shift, since a promoted int would overflow at opacities from 128 up; 128
    // gives 0x80FFFFFF.
    return (uint32_t{opacity} << 24) | 0xFFFFFFu;
}
}  // namespace

void CCityCenterView::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw)
{
    if (!bDraw)
    {
        // The returned opacities are dropped: these calls only let the fades run down, so a later
        // admission resumes from the right state.
        m_IconAlpha.GetCurrentAlpha(view, false);
        for (CCollectionAlpha& alpha : m_LayoutAlpha)
            alpha.GetCurrentAlpha(view, false);
        return;
    }
    Library::Point2 anchor;
    if (!view.GeoToScreen(anchor, m_pData->m_SurfacePosition.GetSurfacePoint(view)))
        return;
    const bool coarse = view.GetLod() >= 2;
    const Library::CRect placed = UpdateLabels(anchor, view, region, coarse);
    // Must follow UpdateLabels, because the icon counts as shown only if the name found room this
    // frame. A fading icon is still drawn after its placement is lost.
    const uint8_t iconOpacity = m_IconAlpha.GetCurrentAlpha(view, coarse && IsPlaced(placed));
    IconSettings* icon = m_pSettings->m_pIconSettings;
    if (iconOpacity > 0 && icon != nullptr && icon->m_IconConfig.Get() != nullptr)
        icon->m_IconDrawer.DrawIcon(m_pSettings->m_Icon, anchor, icon->m_IconConfig.Get()->borderMaskColor,
                                    iconOpacity);
    // A name that is merely fading out adds no label here.
    if (IsPlaced(placed))
        view.GetScreenLabels().AddLabel(CScreenLabel(ELabelType::LtCityCenter, placed,
                                                     m_pData->m_SurfacePosition.GetPosition(), m_pData->m_ObjectId));
}

Library::CRect CCityCenterView::UpdateLabels(const Library::Point2& anchor, C3DMapView& view, CCollectionRegion& region,
                                             bool withIcon)
{
    Renderer::CTextStyleParams style(m_pSettings->m_Config.mResTextStyle);
    style.m_MaxSize = m_pSettings->m_MaxScreenSize;
    Renderer::CFontDrawer& drawer = view.GetDrawer();
    // Without a font the extent is zero, so nothing is placed or drawn, yet the fades below still
    // advance.
    const Library::CSize extent =
        style.m_ptrFont.Get() != nullptr ? drawer.GetTextExtent(style, m_pData->m_Name) : Library::CSize{0, 0};
    IconSettings* icon = m_pSettings->m_pIconSettings;
    const Library::TRect<float> cover =
        icon != nullptr ? icon->m_IconDrawer.GetCoverRect(anchor) : Library::TRect<float>{};
    const float glyphWidth = cover.right - cover.left;
    const float glyphHeight = cover.bottom - cover.top;
    const int32_t padX = m_pSettings->m_TextPadding.cx;
    const int32_t padY = m_pSettings->m_TextPadding.cy;
    const int32_t halfWidth = padX + extent.cx / 2;
    const int32_t halfHeight = padY + extent.cy / 2;
    const size_t tried = m_pSettings->m_Config.mMultiPosition ? kCenterLayouts.size() : 1;
    const bool measured = extent.cx > 0 && extent.cy > 0;

    Library::CRect result;
    // Runs over all four layouts even when one is tried or an earlier one fitted, because a layout
    // used in a previous frame may still have to fade out.
    for (size_t i = 0; i < kCenterLayouts.size(); ++i)
    {
        const Layout layout = kCenterLayouts[i];
        // The offset moves the padded box so that the text, not its padding, starts at the icon's
        // edge. Below an anchor at (100, 100), with a 16 by 16 icon centred there, padding 4 by 2
        // and a 60 by 12 name, oy is -6, the box spans 66 to 134 by 106 to 122, and the text
        // starts at (70, 108).
        const float ox = (static_cast<float>(padX) - glyphWidth / 2.0f) * static_cast<float>(layout.dx);
        const float oy = (static_cast<float>(padY) - glyphHeight / 2.0f) * static_cast<float>(layout.dy);
        const Library::TRect<float> rect{anchor.x - static_cast<float>((1 - layout.dx) * halfWidth) - ox,
                                         anchor.y - static_cast<float>((1 - layout.dy) * halfHeight) - oy,
                                         anchor.x + static_cast<float>((1 + layout.dx) * halfWidth) - ox,
                                         anchor.y + static_cast<float>((1 + layout.dy) * halfHeight) - oy};
        bool placed = false;
        // The first fit wins; trying on after it could claim a second space for the same name.
        if (measured && i < tried && !IsPlaced(result))
        {
            placed = withIcon ? region.TryPlaceSet({cover, rect}) : region.TryPlace(rect);
            if (placed)
                result = Library::CRect(static_cast<int32_t>(rect.left), static_cast<int32_t>(rect.top),
                                        static_cast<int32_t>(rect.right), static_cast<int32_t>(rect.bottom));
        }
        const uint8_t opacity = m_LayoutAlpha[i].GetCurrentAlpha(view, placed);
        if (opacity == 0 || !measured)
            continue;
        const float x = static_cast<float>(padX) + rect.left + (layout.dx < 0 ? ox : 0.0f);
        const float y =
            layout.dy >= 0 ? static_cast<float>(padY) + rect.top : rect.bottom - static_cast<float>(extent.cy) + oy;
        drawer.RenderText(
            style, Renderer::CTextDrawParams{&m_pData->m_Name, Library::Point2(x, y), -1.0f, FadedWhite(opacity)});
    }
    return result;
}
}  // namespace Map
