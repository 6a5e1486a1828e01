#pragma once

#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Screen/CPoint.h"

#include <cstdint>

namespace RouteCompute
{
// What one expansion of the loader decides once for the junction and reads for every road of it.
struct LoadAdjacentElements::Expansion
{
    Expansion(AdjacentElementFilteringContext& context, const Routing::CRouteComputeSettings& settings,
              PriorityFrontEntry& entry)
        : context(context), settings(settings), entry(entry), incoming(entry.Road())
    {
    }

    AdjacentElementFilteringContext& context;
    const Routing::CRouteComputeSettings& settings;
    PriorityFrontEntry& entry;
    const CandidateRoad incoming;   // the expanded entry's road, ending at the junction
    uint8_t level = 0;              // the incoming element's graph level
    bool pedestrian = false;
    bool debug = false;      // collect the candidates' debug messages
    uint16_t nodeFlags = 0;  // non-zero: the junction is flagged (5: an avoided road leaves it)
    uint8_t lowerGraphLevel = 0;
    uint32_t prohibitedOffset = 0xFFFFFFFF;
    bool moreThanTwoRoads = false;
    // The cosine of the incoming element's start latitude, which scales east-west position units for angles.
    float cosLatitude = 1.0f;
    Library::CPoint incomingVector;  // the incoming element's start to its end, scaled

    bool Flagged() const { return nodeFlags != 0; }
    // From the incoming element's start to the point, scaled. A search's seed has no start: the difference then
    // wraps round as a 32-bit one instead of overflowing.
    Library::CPoint VectorFromIncomingStart(const Library::LONGPOSITION& point) const
    {
        const Library::LONGPOSITION& start = incoming.From();
        const auto difference = [](int32_t a, int32_t b)
        { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); };
        return {static_cast<int32_t>(static_cast<float>(difference(point.lX, start.lX)) * cosLatitude),
                difference(point.lY, start.lY)};
    }
};
}  // namespace RouteCompute
