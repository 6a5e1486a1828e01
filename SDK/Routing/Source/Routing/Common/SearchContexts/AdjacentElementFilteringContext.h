#pragma once

#include <cstdint>
#include <functional>

class CGraphElement;

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class PriorityFront;
class PriorityFrontEntry;

// The search loop's request for the followers of one expanded entry, handed through the filters in their order;
// a filter may change it for the filters after it.
struct AdjacentElementFilteringContext
{
    PriorityFrontEntry* m_pEntry = nullptr;         // null once the junction cannot be read
    PriorityFrontEntry* m_pMeetingEntry = nullptr;  // where the backward search met this branch, if it did
    PriorityFront* m_pBackwardFront = nullptr;      // set by the backward search's filter
    Routing::CRouteComputeSettings* m_pSettings = nullptr;
    double m_dDistanceToTarget = 0.0;  // metres, from the entry's end to the target
    uint32_t m_nDepartureTime = 0;     // seconds since 2001-01-01 00:00 UTC
    double m_dTimeZoneOffset = 0.0;    // minutes, at the departure
    bool m_bDropProhibited = false;
    // The roads the search keeps to (RouteComputeBase::KeepToRoads); null: every road. The loader makes no follower
    // of another road, though such a road still counts among the junction's.
    const std::function<bool(const CGraphElement&)>* m_pKeptRoads = nullptr;
    bool m_bFilteredAll = false;  // a filter decided the entry gets no followers
};
}  // namespace RouteCompute
