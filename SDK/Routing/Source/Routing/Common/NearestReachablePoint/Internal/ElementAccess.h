#pragma once

#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/PointCandidates.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace Routing
{
class CAvoids;
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

namespace NearestReachablePoint
{
// What every element test of one search needs.
struct SearchContext
{
    const Routing::CRoutingSettings& settings;
    const Routing::CAvoids& avoids;
    MapReader::ERoadDirection direction;
    // The road of the request the vehicle drives on to (or came from); invalid for none.
    MapReader::CObjectId neighbour;
};

// How an element may be entered from a candidate.
enum class EEntry
{
    Open,
    // Open itself, but the turn into it along the candidate's path is prohibited (a no-turn, a barrier no car
    // passes): a vehicle that cannot make the turn drives it from there.
    BarredTurn,
    Closed,  // that way, or by an avoid
};

// How element may be entered from candidate (none for the snapped road): open in the search direction, not closed
// by an avoid, and not the end of a prohibited manoeuvre along candidate's path. leaving and arriving are the
// element's direction flags at the junction.
EEntry EntryInto(MapReaderServiceProvider& provider, const CGraphElement& element, const PointCandidate::Ptr& candidate,
                 const SearchContext& context, int prohibitedOffset, bool leaving, bool arriving);
}  // namespace NearestReachablePoint
}  // namespace RouteCompute
