#pragma once

#include "Map/Source/Map/MapModel/CMapMarker.h"
#include "Map/Source/Map/MapModel/CMapObject.h"

#include <cstdint>
#include <vector>

namespace Map
{
// A group of markers with a collision space of their own, drawn at layer value 10 + priority (the largest int at
// most). Its kind stays NoParticularKind.
struct CClusterLayer : CMapObject
{
    struct Tag
    {
    };

    int32_t m_priority = 0;
    std::vector<CMapMarker::Id> m_markerIds;
    // Markers of the layer hide where they would cover the vehicle indicator.
    bool m_detectVehicleCollision = true;
};
}  // namespace Map
