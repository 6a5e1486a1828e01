/*
 * Turns one traffic event into a ribbon along its road and an icon at its anchor.
 * UpdateRoadAttributes copies the entry's look and shifts both the flat and the globe path;
 * GetTrafficGeometry then gives the path in use its width and builds the ribbon. HasIcon relies on
 * that width, so it must be asked after GetTrafficGeometry, for the same view mode.
 */
#include "Map/Source/Map/Groups/World/Traffic/CTrafficLabel.h"

#include "Map/Source/Map/Groups/World/Traffic/CTrafficGroup.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "PAL/System/CLowTime.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <algorithm>

namespace Map
{
namespace
{
// A stretch shorter than this many ribbon widths shows its icon instead of a ribbon.
constexpr float kMinLengthInWidths = 5.0f;
constexpr float kSideShift = 0.9f;  // half widths off the centre line
constexpr float kSideWidthFactor = 0.75f;
constexpr float kCentreWidthFactor = 1.5f;
constexpr uint32_t kLeftHandTraffic = 1;

CPathGeometryInput MakeInput(const std::vector<Library::LONGPOSITION>& points, bool onGlobe)
{
    CPathGeometryInput input(points);
    input.SetRoundBegin(true);
    input.SetRoundEnd(true);
    input.SetOnGlobe(onGlobe);
    return input;
}

// The comparison is strict: at width 20 a length of 99 is too short, while 100 still gets a
// ribbon.
bool TooShort(const CPathGeometryInput& input)
{
    return input.GetWidth() * kMinLengthInWidths > static_cast<float>(input.GetLength());
}
}  // namespace

CTrafficLabel::CTrafficLabel(CTrafficGroup& group, std::vector<Library::LONGPOSITION>&& flatPoints,
                             std::vector<Library::LONGPOSITION>&& globePoints, const Library::LONGPOSITION& anchor)
    : m_FlatInput(MakeInput(flatPoints, false)), m_GlobeInput(MakeInput(globePoints, true)), m_Anchor(anchor, 0.0f),
      m_Group(group), m_nLastTickVisible(CLowTime::TimeGetTickApp())
{
}

void CTrafficLabel::UpdateRoadAttributes(const Traffic::CTrafficEntry& entry, uint32_t drivingSide)
{
    const Traffic::CTrafficEntry::TrafficVisualStyle& style = entry.GetStyle();
    m_eJamFactor = style.m_eJamFactor;
    // An entry without info types leaves the class and the always-visible flag from the previous
    // update in place.
    if (!entry.m_vecInfoTypes.empty())
    {
        m_eTmcClass = TmcKindOfInfoType(entry.m_vecInfoTypes.front());
        const CTrafficIcon* icon = m_Group.GetTrafficIcon(m_eTmcClass);
        m_bIconAlwaysVisible = icon != nullptr && icon->mAlwaysVisible;
    }
    // Details 1 to 9 are the road types 0 to 8; any other counts as the least road.
    m_eRoadType = static_cast<CRoadType::EType>(std::min(style.m_nRoadClassDetail - 1u, 8u));
    float shift = 0.0f;
    m_fWidthFactor = kCentreWidthFactor;
    if (!style.m_bCentre)
    {
        shift = drivingSide == kLeftHandTraffic ? -kSideShift : kSideShift;
        m_fWidthFactor = kSideWidthFactor;
    }
    // Set even when zero, so that a label changing from a side band to centred loses its old
    // shift.
    m_FlatInput.SetShift(shift);
    m_GlobeInput.SetShift(shift);
    m_bStale = false;
}

CPathGeometry* CTrafficLabel::GetTrafficGeometry(const Library::LONGRECT& area, bool onGlobe, float width,
                                                 CPathGeometryManager& ribbons, const IPathSurface& surface)
{
    CPathGeometryInput& input = InputOf(onGlobe);
    // Stored before the checks, as TooShort reads it, and kept even when the result is null.
    input.SetWidth(width);
    if (!input.IsVisible(area) || TooShort(input))
        return nullptr;
    return CPathGeometry::Create(input, ribbons, surface);
}

bool CTrafficLabel::HasIcon(bool onGlobe) const
{
    if (m_bIconAlwaysVisible)
        return true;
    return m_Group.IsIconLowVisible() && TooShort(GetInput(onGlobe));
}

void CTrafficLabel::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw)
{
    if (!bDraw)
    {
        // The fade still has to learn that the label is hidden; no room is taken in the region.
        m_Alpha.GetCurrentAlpha(view, false);
        return;
    }
    const Library::Point3 surface = m_Anchor.GetSurfacePoint(view);
    Library::Point2 point;
    // While the terrain under the anchor is on its way there is no point to place the icon at.
    const bool onScreen = !(surface == Library::Point3::Invalid) && view.GeoToScreen(point, surface);
    // The point is valid only when onScreen is true, so an anchor off the screen never claims
    // room.
    const bool placed = onScreen && region.TryPlace(m_Group.GetCoverRect(point));
    const uint8_t alpha = m_Alpha.GetCurrentAlpha(view, placed);
    // Tests alpha rather than placed, so an icon that lost its room is still drawn while it fades
    // out.
    if (alpha > 0 && onScreen)
        m_Group.DrawIcon(point, m_eJamFactor, m_eTmcClass, alpha);
}
}  // namespace Map
