/*
 * Turns a road type's settings into visibility, widths and colours for one camera state, keeping
 * nothing between calls. Each function resource is fetched when needed and tested for null, so
 * settings that name none still give usable values.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadTypeStyle.h"

namespace Map
{
namespace
{
constexpr float kDefaultRoadWidth = 5.0f;
constexpr float kDefaultBorderWidth = 2.0f;
}  // namespace

bool IsTypeVisibleBase(const MapReader::Lod& lod, float groundDistance, float maxGroundDistance, float distance,
                       const Library::ResPtr<CLinearFunction>& maxDistanceByGroundDistance, float factor)
{
    // Comes first, so that it hides even the coarsest level, which skips the distance test below.
    if (groundDistance > maxGroundDistance)
        return false;
    if (lod.GetValue() > 2)
        return true;
    const CLinearFunction* bound = maxDistanceByGroundDistance.Get();
    // With a bound of 3 and a factor of 1000, a tile at 2999 shows and one at 3000 does not.
    return bound == nullptr || bound->GetValue(groundDistance) * factor > distance;
}

float GetRoadWidth(float zoom, const CRoadSettings& settings)
{
    const CLinearSeqmentsFunction* width = settings.mWidthByZoomLevel.Get();
    return settings.m_fScale * (width != nullptr ? width->GetValue(zoom) : kDefaultRoadWidth);
}

float GetBorderWidth(float zoom, const CRoadSettings& settings)
{
    const CLinearSeqmentsFunction* width = settings.mBorderWidthByZoomLevel.Get();
    return settings.m_fBorderScale * (width != nullptr ? width->GetValue(zoom) : kDefaultBorderWidth);
}

float GetRoadAcross(float zoom, const CRoadSettings& settings)
{
    // Both fallbacks at scale 1 give 5 + 2 × 2 = 9.
    return GetRoadWidth(zoom, settings) + 2.0f * GetBorderWidth(zoom, settings);
}

CLinearSeqmentsTwoColorsFunction::Colors GetRoadColors(float zoom, const CRoadSettings& settings)
{
    if (const CLinearSeqmentsTwoColorsFunction* colors = settings.mColorsByZoomLevel.Get())
        return colors->GetValue(zoom);
    return {Library::Point4(1.0f, 1.0f, 1.0f, 1.0f), Library::Point4(0.0f, 0.0f, 0.0f, 1.0f)};
}
}  // namespace Map
