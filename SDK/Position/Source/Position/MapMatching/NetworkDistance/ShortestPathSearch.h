#pragma once

#include "Position/Source/Position/MapMatching/Facade/FacadeMapAccess.h"
#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <vector>

namespace Position::MapMatching
{
// A junction of the routing graph that the search leaves from, and the road it was reached by (which the search
// does not turn back onto). A walker's search takes walkways and every road whatever its direction or turn rules.
struct PathSearchStart
{
    Library::CIso map;
    uint32_t junctionOffset = 0;
    Library::LONGPOSITION junction;
    MapReader::CObjectId road;
    bool walker = false;
};

// The road of the second candidate, its two end junctions and the metres along it from each end to the candidate.
struct PathSearchTarget
{
    MapReader::CObjectId road;
    uint32_t firstJunctionOffset = 0;
    uint32_t lastJunctionOffset = 0;
    double legFromFirst = 0.0;
    double legFromLast = 0.0;
};

struct PathSearchResult
{
    // Metres from the start junction to the target candidate and the roads between, or no path.
    NetworkDistance<MapReader::CObjectId> answer;
    // False when a junction that might have led to a shorter answer was not expanded because its roads were not
    // at hand yet.
    bool complete = true;
    // The reads of those junctions, still going on.
    std::vector<Library::CFuture<FacadeMapAccess::Junction>> unread;
};

// Dijkstra over the junctions the adjacency reader lists, in metres of road length, up to the limit: a target
// farther than the limit is no path. Junctions whose roads are not ready are not waited for: the read goes on in
// the map reader and the answer is marked incomplete where it may depend on them. A failed junction read throws.
PathSearchResult FindShortestPath(const FacadeMapAccess::Adjacency& adjacency, const PathSearchStart& start,
                                  const PathSearchTarget& target, double limit);
}  // namespace Position::MapMatching
