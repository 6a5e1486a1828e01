#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderContext.h"
#include "Traffic/Source/OpenLR/Decoder/PathUtils.h"

namespace OpenLR::RouteSearch
{
enum class ERouteSearchResult
{
    RouteFound = 0,
    RouteNotFound = 1,  // nothing within the budget and the road classes
    InvalidData = 2,    // no start or end line, or no path from the found element
};

struct RouteSearchResult
{
    ERouteSearchResult m_eResult = ERouteSearchResult::RouteNotFound;
    Path m_vecLines;        // start line first; empty unless found
    double m_dLength = 0;   // metres, the whole lines
};

// The shortest path from the start line to the end line: a best-first search ordered by the length travelled plus
// the straight distance to the target, each expansion reading the next lines from the map. Lines after the start
// may have a class up to maxFrc, and a path up to maxLength metres. toEndNode: the path ends with the end line;
// else it ends at the end line's start node, without the end line. minorRoadFilter goes to every next-lines read.
// A failed map read fails the result. The steps run on the calling thread while the next lines are at hand, and go
// on on the traffic pool after a read that was still on its way.
Library::CFuture<RouteSearchResult> CalculateRoute(const DecoderContext& context,
                                                   const CAbstractOpenLRLine::Ptr& start,
                                                   const CAbstractOpenLRLine::Ptr& end, double maxLength, int maxFrc,
                                                   bool toEndNode, bool minorRoadFilter);
}  // namespace OpenLR::RouteSearch
