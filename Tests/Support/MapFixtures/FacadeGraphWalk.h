#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace MapReader
{
class CSDKMapReader;
}  // namespace MapReader

namespace MorvaTest::FacadeGraphWalk
{
// A junction of the routing graph as the walk reaches it: its map, level and record offset, and the road it was
// entered by, whose prohibited turns bind the roads taken from it. A level change keeps the road.
struct State
{
    Library::CIso iso;
    uint8_t level = 0;
    uint32_t offset = 0;
    MapReader::CObjectId arrivedBy;  // empty at the start

    // Map, level, offset; then the road's map and offset (0 for none).
    using Key = std::tuple<uint32_t, uint8_t, uint32_t, uint32_t, uint32_t>;
    Key GetKey() const;

    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    // The states a walk has reached.
    using Seen = std::unordered_set<Key, KeyHash>;
};

struct Step
{
    State to;
    uint32_t road = 0;      // the road driven, 0 for a change of level
    CGraphElement element;  // as the facade gave it; empty for a change of level
};

enum class ERoadListing
{
    AdjacentElements,     // the facade's filtered element list
    GraphElementPerRoad,  // the junction's buffer, each road through the facade's filter for one road
};

struct Options
{
    bool ignoreProhibited = false;
    ERoadListing listing = ERoadListing::AdjacentElements;
};

// The roads open from the state (direction mode 1) in junction order, then its links to the levels above and
// below. Throws std::runtime_error when a query does not answer within 20 seconds, and passes on a failed one.
std::vector<Step> NextSteps(MapReader::CSDKMapReader& reader, const State& from, const Options& options);

struct Walk
{
    std::vector<State> states;                         // in the order reached, each once
    std::vector<std::pair<uint32_t, uint32_t>> turns;  // (road entered by, road taken), 0 for none, as taken
};

// Breadth-first from the start over NextSteps.
Walk BreadthFirst(MapReader::CSDKMapReader& reader, const State& start, const Options& options = {});
}  // namespace MorvaTest::FacadeGraphWalk
