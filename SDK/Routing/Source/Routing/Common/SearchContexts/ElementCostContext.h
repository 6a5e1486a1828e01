#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Graph/TurnAngle.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class PriorityFrontEntry;

// One candidate road leaving the expanded junction, with everything the cost functions read. The adjacency loader
// fills it, the cost chain reads it (and may mark the manoeuvre penalised or add messages), and the search loop
// turns it into a front entry. Moved, never copied, into the result of an expansion.
struct ElementCostContext
{
    // Every member has its initialiser: made in place for every candidate (a vector's emplace_back), the context
    // skips the zero fill that value-initialising a class without a constructor of its own does first.
    ElementCostContext() {}

    const Routing::CRouteComputeSettings* m_pSettings = nullptr;
    PriorityFrontEntry* m_pEntry = nullptr;          // the expanded entry, predecessor of this road
    PriorityFrontEntry* m_pBackwardEntry = nullptr;  // the backward search's entry met at this road's end
    // Written where the candidate is filled or cut; read through Road().
    CGraphElement m_element;
    // The name offset of the road the stretch on road class 4 began from; the no-name offset on none.
    uint32_t m_nRC4EntryNameOffset = CGraphElement::kNoOffset;
    double m_dRC4Distance = 0.0;  // metres on road class 4 since, this road included
    // The turn onto this road is measured from these two when asked for (TurnWindow()).
    Library::CPoint m_incomingVector;  // the incoming road's start to its end, scaled as the loader scales it
    Library::CPoint m_roadVector;      // the incoming road's start to this road's end
    double m_dDistanceToTarget = std::numeric_limits<double>::max();
    // The target m_dDistanceToTarget was measured to from the road's end, as the search measures its nodes; null
    // when it was measured otherwise.
    const Library::LONGPOSITION_XYZ* m_pDistanceMeasuredTo = nullptr;
    double m_dDistanceToStart = std::numeric_limits<double>::max();
    double m_dStartToTargetDistance = 0.0;
    double m_dRC1ToEndDistance = 0.0;
    double m_dDistanceSinceAvoidedArea = 0.0;  // metres since leaving an avoided area, this road included (0: none)
    double m_dTimeZoneOffset = 0.0;            // minutes
    float m_fAvoidPenalty = 1.0f;
    float m_fTurnDelaySeconds = 0.0f;  // the turn onto the road, added to its entry delay on the route
    uint32_t m_nLogisticOffset = 0xFFFFFFFF;
    uint32_t m_nProhibitedOffset = 0xFFFFFFFF;  // the junction's prohibited-manoeuvre record
    uint32_t m_nProhibitedOrder = 0;            // 0: entering the road completes no prohibited manoeuvre
    uint32_t m_nWayIn = kAnyWayIn;              // the entry's road where a banned manoeuvre over this road begins on it
    uint32_t m_nTimeAtEnd = 0xFFFFFFFF;         // seconds from the departure to the road's end
    uint32_t m_nTimeAtStart = 0;                // clock time at the road's start
    uint32_t m_nLevelElementCount = 0;          // roads of the finest graph level read at the junction
    uint16_t m_wNodeFlags = 0;                  // 5: an avoided road leaves the junction
    uint8_t m_byRoadClass = 0xFF;
    uint8_t m_bySpeedCategory = 0xFF;
    uint8_t m_byLowerGraphLevel = 0;
    bool m_bPositiveDirection = false;  // open leaving the junction
    bool m_bNegativeDirection = false;  // open towards the junction
    bool m_bManoeuvrePenalised = false;
    bool m_bSoftAvoid = false;  // the matching road avoid's penalty is below 200
    bool m_bInStartMap = false;
    bool m_bInTargetMap = false;
    bool m_bEntryInStartMap = false;
    bool m_bEntryInTargetMap = false;
    bool m_bMeetsBackwardSearch = false;
    bool m_bTurnsAtTarget = false;  // an arrival with the target on the far side of its road: the driver turns round
    bool m_bJunctionOfMoreThanTwo = false;
    std::vector<Root::CString> m_debugMessages;  // only with the settings' extended information on

    CandidateRoad Road() const { return m_element; }

    // Measured only for the cost function that reads it: most roads are priced without their turn.
    GraphGeometry::ETurnWindow TurnWindow() const
    {
        return GraphGeometry::TurnWindowOf({0, 0}, m_incomingVector, m_roadVector);
    }
};
}  // namespace RouteCompute
