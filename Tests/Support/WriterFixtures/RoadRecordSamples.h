#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapWriter/Roads/RoadAttributes.h"
#include "MapWriter/Roads/RoadPoints.h"

#include <cstddef>
#include <vector>

namespace MorvaTest
{
// The positions of a mask as the map header holds them, for the writer to pack attribute words with.
inline MapWriter::AttributePositions PositionsOf(const MapReader::CAttributeMask& mask)
{
    MapWriter::AttributePositions positions{};
    for (int attribute = 0; attribute < MapReader::CAttributeMask::kAttributeCount; ++attribute)
    {
        positions[static_cast<size_t>(attribute)] = mask.GetPosition(attribute);
    }
    return positions;
}

// A road block written with a lie, and how many bytes to take off its end.
template <class Block>
struct SLyingBlock
{
    const char* name;
    Block block;
    size_t cut = 0;
};

inline std::vector<Library::LONGPOSITION> Positions(const std::vector<MapWriter::RoadPoint>& points)
{
    std::vector<Library::LONGPOSITION> positions;
    for (const MapWriter::RoadPoint& point : points)
    {
        positions.emplace_back(point.x, point.y);
    }
    return positions;
}
}  // namespace MorvaTest
