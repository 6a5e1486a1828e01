#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <functional>
#include <tuple>

namespace Position::MapMatching
{
// One end of a network-distance question: a position and the road it lies on (a candidate, or a junction left by
// the first candidate's road).
struct NodeKey
{
    Library::LONGPOSITION position;
    MapReader::CObjectId roadId;

    bool operator==(const NodeKey& other) const { return position == other.position && roadId == other.roadId; }
};

// The start side, then the target side.
using NodeKeyPair = std::tuple<NodeKey, NodeKey>;

// A network distance as the caches keep it: the shortest distance and its roads, or no path within the limit the
// search ran with. A found distance holds for every limit; "no path" only up to the limit searched.
struct CachedDistance
{
    NetworkDistance<MapReader::CObjectId> answer;
    double searchedLimit = 0.0;  // metres
};
}  // namespace Position::MapMatching

template <> struct std::hash<Position::MapMatching::NodeKeyPair>
{
    size_t operator()(const Position::MapMatching::NodeKeyPair& key) const
    {
        constexpr size_t kGolden = 2654435769u;
        size_t seed = 0;
        const auto mix = [&seed](size_t value) { seed ^= value + kGolden + (seed << 6) + (seed >> 2); };
        for (const Position::MapMatching::NodeKey* node : {&std::get<0>(key), &std::get<1>(key)})
        {
            mix(std::hash<Library::LONGPOSITION>()(node->position));
            mix(node->roadId.IsValid() ? node->roadId.Hash() : 0);
        }
        return seed;
    }
};
