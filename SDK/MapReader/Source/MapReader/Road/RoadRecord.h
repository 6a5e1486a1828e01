#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/Road/RoadFerryOffsets.h"

#include <cstdint>
#include <vector>

namespace MapReader::RoadReader
{
// One road, ferry or railway as its record in a road block gives it, before it becomes a road object. What a
// format does not hold keeps its default: unset offsets, z-levels 255, no speed profiles.
struct RoadRecord
{
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    int32_t m_nOffset = 0;  // the offset of the road's id
    Library::LONGRECT m_rect;  // left = smallest x, top = largest y, right = largest x, bottom = smallest y
    CRoadFerryAttribute m_attributes;
    uint32_t m_nFromPointOffset = kNone;  // of the start and end nodes in the level-0 routing graph file
    uint32_t m_nToPointOffset = kNone;
    std::vector<Library::LONGPOSITION> m_geometry;
    uint8_t m_byZFirst = 255;
    uint8_t m_byZLast = 255;
    uint32_t m_nComplexOffset = kNone;  // of the side-data record
    uint32_t m_nAddressOffset = kNone;
    RoadFerryOffsets m_sideData;
    int32_t m_nSpeedProfileForward = -1;
    int32_t m_nSpeedProfileBackward = -1;
    TElementType::EType m_elementType = TElementType::RoadClass0;
};
}  // namespace MapReader::RoadReader
