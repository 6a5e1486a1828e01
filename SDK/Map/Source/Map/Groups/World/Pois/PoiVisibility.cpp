#include "Map/Source/Map/Groups/World/Pois/PoiVisibility.h"

#include <cmath>

namespace Map
{
std::vector<MapReader::EPoiType> VisiblePoiTypes(const std::vector<PoiSettings>& settings, float zoomLevel)
{
    std::vector<MapReader::EPoiType> types;
    for (const PoiSettings& entry : settings)
    {
        if (entry.mType != MapReader::EPoiType::Unknown && entry.mEnabled && entry.mZoomLevelMax < zoomLevel)
            types.push_back(entry.mType);
    }
    return types;
}

MapReader::Lod PoiDataLevel(float zoomLevel, float globalZoomLevel)
{
    return MapReader::Lod::FromNew(zoomLevel > globalZoomLevel ? 0 : 1);
}

float PoiVisibleRadius(float zoomLevel, float globalZoomLevel, float typeZoomLevelMax, float visibleRadius,
                       float maxVisibleRadius)
{
    const float fraction = (zoomLevel - typeZoomLevelMax) / (zoomLevel - globalZoomLevel);
    const float radius = fraction * fraction * (maxVisibleRadius - visibleRadius) + visibleRadius;
    // At the global zoom level the fraction is infinite; with equal radii it multiplies zero into no number, and
    // an ellipse of no number would hide every POI of the type.
    if (std::isnan(radius))
        return maxVisibleRadius;
    if (visibleRadius > radius)
        return visibleRadius;
    if (radius > maxVisibleRadius)
        return maxVisibleRadius;
    return radius;
}
}  // namespace Map
