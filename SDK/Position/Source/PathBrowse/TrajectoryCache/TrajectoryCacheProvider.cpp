/*
 * Hands out the shared matching caches and makes a new one only when the policy's set holds none
 * that fits. Route and Road choose or replace a slot under the one mutex, and the caller builds
 * the sequence later through the cache's own Get. Whichever is asked for empties the set before
 * filling it, so a policy never holds a route cache and a road cache together.
 */
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"

#include <stdexcept>

namespace Position::Trajectory
{
void TrajectoriesWrapper::Clear()
{
    offline.reset();
    online.reset();
    road.reset();
}

std::shared_ptr<TrajectoryCache> TrajectoryCacheProvider::Route(Type type, Policy policy, const unsigned& routeId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TrajectoriesWrapper& set = policy == Policy::Whole ? m_whole : m_incremental;
    std::shared_ptr<TrajectoryCache>* slot = nullptr;
    switch (type)
    {
    case Type::Online:
        slot = &set.online;
        break;
    case Type::Offline:
        slot = &set.offline;
        break;
    case Type::Road:
        throw std::logic_error("TrajectoryProvider::Route: bad matcher type (Road)");
    default:
        throw std::logic_error("TrajectoryProvider::Route: unknown trajectory type");
    }
    if (*slot && (*slot)->GetRouteId() == routeId)
        return *slot;
    // The set must be emptied first: slot points into it, so clearing afterwards would drop the
    // new cache as well.
    set.Clear();
    *slot = std::make_shared<TrajectoryCache>(routeId);
    return *slot;
}

std::shared_ptr<TrajectoryCache> TrajectoryCacheProvider::Road(Policy policy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TrajectoriesWrapper* set = nullptr;
    switch (policy)
    {
    case Policy::Incremental:
        set = &m_incremental;
        break;
    case Policy::Whole:
        set = &m_whole;
        break;
    default:
        throw std::logic_error("TrajectoryCacheProvider: unknown Policy type");
    }
    if (set->road)
        return set->road;
    // Clearing both sets leaves at most one road cache held at a time, whatever the policy.
    m_incremental.Clear();
    m_whole.Clear();
    set->road = std::make_shared<TrajectoryCache>(TrajectoryCache::kRoadRouteId);
    return set->road;
}

void TrajectoryCacheProvider::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_incremental.Clear();
    m_whole.Clear();
}
}  // namespace Position::Trajectory
