#pragma once

#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>

namespace RouteCompute
{
class PriorityFrontEntry;

// The junction where a search may leave or arrive on an endpoint road.
struct EndpointPoint
{
    uint32_t m_nPointOffset = 0xFFFFFFFF;
    uint8_t m_byRoadClass = 0;
    Library::CIso m_iso;
};

// One end of a search: its road and the one or two junctions of that road where the search starts or arrives.
struct ComputeEndpointInfo
{
    MapReader::CObjectId m_roadId;
    uint32_t m_nOldId = 0xFFFFFFFF;               // the road offset graph elements carry
    uint32_t m_nNameOffset = 0xFFFFFFFF;          // and their name offset (the road's side-data record)
    Library::LONGPOSITION_XYZ m_primaryPosition;  // invalid until set
    Library::LONGPOSITION_XYZ m_secondaryPosition;
    MapReader::CRoadFerryAttribute m_attributes;
    EndpointPoint m_primaryPoint;
    EndpointPoint m_secondaryPoint;
    bool m_bHasSecondary = false;
    RoadPlace m_place;  // where the waypoint lies along the road
};

// The endpoint record of one search, shared by value with the collaborators that need it.
struct LogicBundle
{
    Library::LONGPOSITION_XYZ m_targetPosition;
    double m_dAirDistance = 0.0;  // metres, start to target
    uint32_t m_nStartTick = 0;    // application milliseconds when the search was set up
    uint32_t m_nCostScale = 0;    // the search's reference speed, metres per hour
    ComputeEndpointInfo m_fromInfo;
    ComputeEndpointInfo m_toInfo;
};

// The running search's outcome, read and written by the restriction manager after every expansion.
struct RestrictionContext
{
    PriorityFrontEntry* m_pResult = nullptr;     // where the target counts as reached
    PriorityFrontEntry* m_pCandidate = nullptr;  // a fallback result
    PriorityFrontEntry* m_pCurrent = nullptr;    // the entry expanded in this iteration
    bool m_bFound = false;                       // the result is final
    bool m_bMayContinue = true;
};
}  // namespace RouteCompute
