#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace MapReader
{
// One reading of a block of prohibited manoeuvres: the block, the road its sequences end with (begin with when
// inverse) and the reading.
struct TProhibitedManeuverKey
{
    TProhibitedManeuverKey(int blockOffset, const Library::CIso& map, const CObjectId& byRoad, bool inverseReading)
        : iso(map.GetPacked()), offset(blockOffset), road(byRoad), inverse(inverseReading)
    {
    }
    bool operator==(const TProhibitedManeuverKey&) const = default;

    uint32_t iso;
    int32_t offset;
    CObjectId road;
    bool inverse;
};
}  // namespace MapReader

template <> struct std::hash<MapReader::TProhibitedManeuverKey>
{
    size_t operator()(const MapReader::TProhibitedManeuverKey& key) const;
};
