/*
 * Finds a place for one shield each frame, moves its fade along and hands its layers to the font
 * drawer. UpdateName has to measure the text first, since m_TextSize feeds both the placement and
 * the width of the drawn layers. UpdateAndDraw keeps the position index from frame to frame and
 * passes the chosen point and alpha to Draw. Draw dereferences the rule without a test of its own,
 * relying on its caller to have ruled out null.
 */
#include "Map/Source/Map/Groups/World/Roads/LabelViews/CRoadSignView.h"

#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/RoadSignShield.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignRule.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include "Library/Source/Math/Point3.h"
#include "PAL/Device/CLowDevice.h"

namespace Map
{
namespace
{
// A margin of 8 device-independent pixels around the shield text.
constexpr float kShieldMargin = 8.0f;

bool IsMeasured(const Library::CSize& size)
{
    return size.cx > 0 && size.cy > 0;
}
}  // namespace

// The size starts at 0 by 0 and is kept once both sides are positive. An extent such as 40 by 0
// counts as not measured, so the next call asks the drawer again.
bool CRoadSignView::UpdateName(Renderer::CFontDrawer& drawer)
{
    if (IsMeasured(m_TextSize))
        return true;
    const Renderer::CTextStyleParams style(m_pResources->m_resRoadSignTextStyle);
    m_TextSize = drawer.GetTextExtent(style, m_Record->GetText());
    return IsMeasured(m_TextSize);
}

void CRoadSignView::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool visible)
{
    if (!visible)
    {
        // A hidden shield is not drawn, but its fade still has to be told that it is not visible.
        m_Alpha.GetCurrentAlpha(view, false);
        return;
    }
    const std::vector<CSurfacePosition>& positions = m_Record->GetPositions();
    const auto project = [&](size_t index, Library::Point2& screen)
    {
        const Library::Point3 point = positions[index].GetSurfacePoint(view);
        // The invalid point is ruled out first, so it never reaches GeoToScreen.
        return !(point == Library::Point3::Invalid) && view.GeoToScreen(screen, point);
    };
    const CRoadTypesSettings* settings = m_pResources->m_resRoadSettings.Get();
    // Without loaded settings the shield is placed with no padding rather than not at all.
    const Library::CSize padding = settings != nullptr ? Library::CSize(settings->m_signPadding) : Library::CSize{0, 0};
    ShieldPlace place;
    if (!positions.empty())
    {
        place = PlaceShield(region, positions.size(), m_nPositionIndex, project, m_TextSize, padding);
        m_nPositionIndex = place.index;
    }
    // Asked before the exits below, so the fade is also updated in frames that draw nothing.
    const uint8_t alpha = m_Alpha.GetCurrentAlpha(view, place.placed);
    // A shield that never projected has no point to fade out at.
    if (alpha == 0 || m_Record->GetRule() == nullptr || place.point == Library::Point2::Invalid)
        return;
    Draw(view, place.point, alpha);
}

void CRoadSignView::Draw(C3DMapView& view, const Library::Point2& point, uint8_t alpha)
{
    Renderer::CFontDrawer& drawer = view.GetDrawer();
    const Renderer::CTextStyleParams iconStyle(m_pResources->m_resRoadSignIconTextStyle);
    const Renderer::CTextStyleParams textStyle(m_pResources->m_resRoadSignTextStyle);
    const auto colourOf = [&](ESignColor colour) -> std::optional<uint32_t>
    {
        const Library::ResPtr<Library::CColor> resource = m_pResources->RoadSignToColor(colour);
        const Library::CColor* loaded = resource.Get();
        if (loaded == nullptr)
            return std::nullopt;
        return loaded->ColorRef();
    };
    // Measured once, for the first layer drawn.
    const auto glyphSize = [&](const Root::CStringHashKey& glyph)
    {
        // A glyph without an extent leaves the size unmeasured and the next request tries again.
        // Once measured, the one size answers for every layer, whichever glyph it names.
        if (!IsMeasured(m_GlyphSize))
            m_GlyphSize = drawer.GetTextExtent(iconStyle, glyph);
        return m_GlyphSize;
    };
    // The margin is added once to the whole width: a text 40 pixels wide at a scale factor of 1.5
    // gives 40 + 8 * 1.5 = 52.
    const float targetWidth = static_cast<float>(m_TextSize.cx) + kShieldMargin * CLowDevice::DeviceGetScaleFactor();
    for (const ShieldGlyph& glyph : ShieldGlyphs(*m_Record->GetRule(), m_Record->GetText(), m_TextSize, alpha,
                                                 targetWidth, m_pResources->m_rectGlyph, colourOf, glyphSize))
    {
        drawer.RenderText(glyph.isText ? textStyle : iconStyle,
                          Renderer::CTextDrawParams{&glyph.text, point + glyph.offset, -1.0f, glyph.colour,
                                                    Library::AngleDegrees(0.0f), glyph.scale, glyph.order});
    }
}
}  // namespace Map
