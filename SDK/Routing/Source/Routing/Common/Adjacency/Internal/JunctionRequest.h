#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <cstdint>

namespace RouteCompute
{
// The read of the search's junction at offset on a graph level: pedestrians keep the walkways and take the roads
// whatever their direction.
inline MapReader::CAdjacentBufferStart JunctionRequest(const Library::CIso& iso, uint32_t offset, uint8_t level,
                                                       bool pedestrian)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = iso;
    start.m_nOffset = static_cast<int32_t>(offset);
    start.m_nGraphLevel = level;
    start.m_bIgnoreProhibited = pedestrian;
    start.m_bExcludeWalkways = !pedestrian;
    start.m_nDirectionFilter = pedestrian ? 0 : 1;
    return start;
}
}  // namespace RouteCompute
