#pragma once

#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCache.h"

#include <memory>
#include <mutex>

namespace Position::Trajectory
{
// The caches of one policy: the sequence along an offline route, along an online route and along the road ahead.
// At most one of each; the route caches know their route id.
struct TrajectoriesWrapper
{
    // Drops the offline, online and road caches, in that order. Callers that hold a cache keep it.
    void Clear();

    std::shared_ptr<TrajectoryCache> offline;
    std::shared_ptr<TrajectoryCache> online;
    std::shared_ptr<TrajectoryCache> road;
};

// The process-wide choice of the matched road sequence for every trajectory, one set of caches per policy, so that
// all consumers of one policy share one matching of a route or of the road ahead. Owned by the position module.
//
//   std::shared_ptr<TrajectoryCache> cache = provider.Road(Policy::Incremental);
//
// Any thread may call; one lock makes the choice and replacement of a cache atomic and is never held while a
// cache builds.
class TrajectoryCacheProvider
{
public:
    // The cache of the route in the policy's set (Whole, else Incremental): the one held when it is of the same
    // route, else a new empty one, after the whole set of that policy has been dropped. Throws std::logic_error for
    // the Road type and for an unknown type.
    std::shared_ptr<TrajectoryCache> Route(Type type, Policy policy, const unsigned& routeId);
    // The road cache of the policy: the one held, else a new empty one, after both sets have been dropped. Throws
    // std::logic_error for an unknown policy.
    std::shared_ptr<TrajectoryCache> Road(Policy policy);
    // Drops every cache of both policies.
    void Clear();

private:
    TrajectoriesWrapper m_incremental;
    TrajectoriesWrapper m_whole;
    std::mutex m_mutex;
};
}  // namespace Position::Trajectory
