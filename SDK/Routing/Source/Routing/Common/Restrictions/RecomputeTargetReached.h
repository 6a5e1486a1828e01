#pragma once

#include "Routing/Source/Routing/Common/Restrictions/RecomputeData.h"

#include "Library/Source/Geo/LongPositionXYZ.h"

#include <cstdint>

namespace RouteCompute
{
class PriorityFrontEntry;
struct LogicBundle;
struct RestrictionContext;

// Ends a partial recompute once the new path has run along the old route for ten elements, at least 1,001
// expansions and 1.5 s after the search was set up: the rejoining element closest to the target becomes the end of
// the new path (the bundle's target position moves there) and the current entry the result.
class RecomputeTargetReached
{
public:
    // visited is the search's expansion counter, read at every call.
    RecomputeTargetReached(const uint32_t& visited, LogicBundle& bundle, const RecomputeRoute& oldRoute)
        : m_rBundle(bundle), m_rVisited(visited), m_rOldRoute(oldRoute)
    {
    }
    // A counter of another type would bind to a temporary copy that never counts.
    RecomputeTargetReached(const uint32_t&&, LogicBundle&, const RecomputeRoute&) = delete;

    bool ShouldContinue(RestrictionContext& context);

private:
    bool OnOldRoute(uint32_t roadOffset, const Library::CIso& iso) const;
    bool RunsAlongOldRoute(const PriorityFrontEntry& current) const;
    void RecordRejoin(const PriorityFrontEntry& current);

    Library::LONGPOSITION_XYZ m_bestRejoin;  // from-position of the rejoining element closest to the target
    LogicBundle& m_rBundle;
    const uint32_t& m_rVisited;
    const RecomputeRoute& m_rOldRoute;
    bool m_bHasBest = false;
};
}  // namespace RouteCompute
