/*
 * Places, fades and draws the icon and name of one POI for one frame. The collision region decides
 * whether each rectangle fits, that answer drives the part's fade, and the resulting opacity
 * decides whether the part is drawn and made pickable. The layer supplies the measures and does
 * the drawing, with the paddings its last Update stored.
 */
#include "Map/Source/Map/Groups/World/Pois/CPoiView.h"

#include "Map/Source/Map/Groups/World/Pois/CPoisGroup.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/Point3.h"
#include "Library/Source/Screen/TRect.h"

#include <cstdint>

namespace Map
{
void CPoiView::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw)
{
    // A view that is not to be drawn still reports both parts to their fades as not placed; the
    // returned opacities are not needed here.
    if (!bDraw)
    {
        m_IconAlpha.GetCurrentAlpha(view, false);
        m_TextAlpha.GetCurrentAlpha(view, false);
        return;
    }
    const PoiSettings& settings = *m_Settings;
    const PoiData& data = *m_Data;
    if (!settings.mShowWithoutText && data.m_Name.GetText().IsEmpty())
        return;
    Library::Point2 anchor;
    if (!view.GeoToScreen(anchor, data.m_SurfacePosition.GetSurfacePoint(view)))
        return;
    const Library::TRect<float> cover = m_pGroup->GetCoverRect(anchor);
    const Library::CSize padding = m_pGroup->GetIconPadding();
    // The padding widens the icon on all four sides: a cover from 100 to 120 with a padding of 4
    // claims 96 to 124.
    const Library::TRect<float> icon{
        cover.left - static_cast<float>(padding.cx), cover.top - static_cast<float>(padding.cy),
        cover.right + static_cast<float>(padding.cx), cover.bottom + static_cast<float>(padding.cy)};
    Library::TRect<float> text{0.0f, 0.0f, 0.0f, 0.0f};
    const Library::CSize extent = m_pGroup->GetTextSize(data.m_Name);
    if (extent.cx > 0 && extent.cy > 0)
    {
        const float middle = (cover.top + cover.bottom) / 2.0f;
        // The integer division drops an odd pixel, so a height of 15 gives 7. A width of 50 beside
        // an icon ending at 124 spans 125 to 174.
        const float half = static_cast<float>(extent.cy / 2);
        const auto textPadding = static_cast<float>(m_pGroup->GetTextPadding().cy);
        text = Library::TRect<float>{icon.right + 1.0f, middle - half - textPadding,
                                     icon.right + static_cast<float>(extent.cx), middle + half + textPadding};
    }
    bool iconPlaced = false;
    bool textPlaced = false;
    if (settings.mShowWithoutText)
    {
        iconPlaced = region.TryPlace(icon);
        // An empty name never fits while collisions are on.
        textPlaced = iconPlaced && region.TryPlace(text);
    }
    else
    {
        iconPlaced = textPlaced = region.TryPlaceAll({icon, text});
    }
    // The fade is asked even when the icon found no place, so a part can still be drawn and picked
    // while its opacity is above zero.
    const uint8_t iconOpacity = m_IconAlpha.GetCurrentAlpha(view, iconPlaced);
    if (iconOpacity > 0)
    {
        AddPickable(view, icon);
        m_pGroup->DrawPoi(settings.mIcon, anchor, settings.mColor, iconOpacity);
    }
    const uint8_t textOpacity = m_TextAlpha.GetCurrentAlpha(view, textPlaced);
    if (textOpacity > 0)
    {
        AddPickable(view, text);
        m_pGroup->DrawPoiText(data.m_Name, anchor, extent, textOpacity);
    }
}

void CPoiView::AddPickable(C3DMapView& view, const Library::TRect<float>& rect) const
{
    // The casts cut toward zero: 96.7 becomes 96 and -0.5 becomes 0.
    const Library::CRect whole(static_cast<int32_t>(rect.left), static_cast<int32_t>(rect.top),
                               static_cast<int32_t>(rect.right), static_cast<int32_t>(rect.bottom));
    view.GetScreenLabels().AddLabel(
        CScreenLabel(ELabelType::LtPoi, whole, m_Data->m_SurfacePosition.GetPosition(), m_Data->m_ObjectId));
}

size_t GetMemorySize(const PoiData& /*data*/)
{
    return 0;
}

size_t GetMemorySize(const CPoiView& view)
{
    return view.GetSettings().mIcon.GetText().GetBufferSize();
}
}  // namespace Map
