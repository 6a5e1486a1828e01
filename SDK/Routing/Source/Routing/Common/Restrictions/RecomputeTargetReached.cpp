/*
 * Looks, after each expansion of a partial recompute, for a path that has come back to the old
 * route. ShouldContinue passes an entry through cheap tests first, then follows its predecessors,
 * records the rejoin and ends the search once enough expansions and time have passed.
 */
#include "Routing/Source/Routing/Common/Restrictions/RecomputeTargetReached.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"

#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowTime.h"

namespace RouteCompute
{
namespace
{
constexpr uint32_t kFirstRejoinTest = 500;  // expansions before a rejoin is looked for
constexpr uint32_t kMinimumExpansions = 1001;
constexpr uint32_t kMinimumMilliseconds = 1500;
constexpr int kRejoinLength = 10;  // predecessors on the old route

// Fractions of a metre are dropped: 120.9 m and 120.2 m compare as equal, and RecordRejoin then
// keeps the rejoin it has.
int64_t WholeMetres(const Library::LONGPOSITION_XYZ& a, const Library::LONGPOSITION_XYZ& b)
{
    return static_cast<int64_t>(Library::Geometry::HaversineDistance(a, b));
}
}  // namespace

bool RecomputeTargetReached::ShouldContinue(RestrictionContext& context)
{
    if (m_rVisited < kFirstRejoinTest || context.m_pCurrent == nullptr)
        return true;
    PriorityFrontEntry& current = *context.m_pCurrent;
    const CandidateRoad road = current.Road();
    // The entry's own road is looked up first, so an entry off the old route costs one lookup and
    // no walk over predecessors.
    if (!OnOldRoute(road.RoadOffset(), road.Iso()) || !RunsAlongOldRoute(current))
        return true;
    // Recorded before the limits are tested, so a rejoin at expansion 700 still competes although
    // the search goes on.
    RecordRejoin(current);
    // Unsigned difference: right across a wrap of the tick counter.
    if (m_rVisited < kMinimumExpansions || CLowTime::TimeGetTickApp() - m_rBundle.m_nStartTick < kMinimumMilliseconds)
        return true;
    // Moved only as the search ends: RecordRejoin measures against this position, and an earlier
    // move would change the yardstick between rejoins.
    m_rBundle.m_targetPosition = m_bestRejoin;
    context.m_pResult = &current;
    context.m_bFound = true;
    return false;
}

bool RecomputeTargetReached::OnOldRoute(uint32_t roadOffset, const Library::CIso& iso) const
{
    const auto found = m_rOldRoute.find(roadOffset);
    // The route is keyed by offset alone, so the country has to be compared separately.
    return found != m_rOldRoute.end() && found->second.m_iso.GetPacked() == iso.GetPacked();
}

bool RecomputeTargetReached::RunsAlongOldRoute(const PriorityFrontEntry& current) const
{
    const PriorityFrontEntry* step = &current;
    for (int passed = 0; passed < kRejoinLength; ++passed)
    {
        step = step->GetPredecessor();
        // A path with fewer than ten predecessors does not qualify. The caller has tested the
        // current entry, so a rejoin means eleven entries in a row on the old route.
        if (step == nullptr)
            return false;
        const CandidateRoad road = step->Road();
        // Above level 0 the end road is the element's last road.
        if (road.Level() > 0 && !OnOldRoute(road.EndRoad(), road.Iso()))
            return false;
        if (!OnOldRoute(road.RoadOffset(), road.Iso()))
            return false;
    }
    return true;
}

void RecomputeTargetReached::RecordRejoin(const PriorityFrontEntry& current)
{
    const Library::LONGPOSITION_XYZ& from = current.Road().From();
    const Library::LONGPOSITION_XYZ& target = m_rBundle.m_targetPosition;
    if (!m_bHasBest || WholeMetres(target, m_bestRejoin) > WholeMetres(target, current.GetNodePosition()))
    {
        m_bestRejoin = from;
        m_bHasBest = true;
    }
}
}  // namespace RouteCompute
