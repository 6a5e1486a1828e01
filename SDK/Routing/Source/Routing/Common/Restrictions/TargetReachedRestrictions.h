#pragma once

#include <cstdint>

namespace Routing
{
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
struct RestrictionContext;

namespace Track
{
class CWaypoint;
}  // namespace Track

// Asks the target waypoint whether the expanded entry arrived, keeps the cheapest arrival as the result and a
// weaker arrival as the candidate to fall back on, and ends the search once reachLimit arrivals were seen or
// iterationLimit expansions have passed since the first (that one counted). The limits are template values so that
// each search profile is one type; the rule itself is here.
class TargetReachRule
{
public:
    bool ShouldContinue(RestrictionContext& context);

protected:
    TargetReachRule(uint32_t reachLimit, uint32_t iterationLimit, bool prohibitedCountsAsReached,
                    MapReaderServiceProvider& provider, Track::CWaypoint* target,
                    const Routing::CRoutingSettings& settings);

private:
    void TakeArrival(RestrictionContext& context);

    uint32_t m_nReachesLeft;
    uint32_t m_nIterationsLeft;
    bool m_bStrongCandidateSeen = false;
    bool m_bProhibitedCountsAsReached;
    const Routing::CRoutingSettings& m_rSettings;  // the search compute settings' routing settings
    Track::CWaypoint* m_pTarget;
    MapReaderServiceProvider& m_rProvider;
};

template <uint32_t reachLimit, uint32_t iterationLimit, bool prohibitedCountsAsReached>
class TargetReachedRestrictions final : public TargetReachRule
{
    static_assert(reachLimit > 0 && iterationLimit > 0, "a search must be able to end on an arrival");

public:
    TargetReachedRestrictions(MapReaderServiceProvider& provider, Track::CWaypoint* target,
                              const Routing::CRoutingSettings& settings)
        : TargetReachRule(reachLimit, iterationLimit, prohibitedCountsAsReached, provider, target, settings)
    {
    }
};
}  // namespace RouteCompute
