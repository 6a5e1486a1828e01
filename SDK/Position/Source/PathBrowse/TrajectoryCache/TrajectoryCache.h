#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CacheFutureData.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Position
{
class MatchedTrajectory;
}  // namespace Position

namespace Position::Trajectory
{
// The one matched road sequence of a route (by its id) or of a stretch of road, built once however many consumers
// ask: callers that arrive while it is being built wait for that build.
//
//   auto cache = provider.Route(Type::Offline, Policy::Incremental, route->GetId());
//   cache->Get([&] { return MatchedTrajectory::Create(std::make_shared<OfflineAppender>(route, policy)); });
//
// Only a sequence is kept. A build that fails passes its failure to the caller that started it (the callers that
// waited fail with Library::CacheReadDataError), and one that yields no sequence passes null to every caller; in
// both cases the cache is empty again, so that the next fetch builds anew instead of the outcome staying for the
// session. Made through std::make_shared; a build in flight keeps what it stores into alive.
class TrajectoryCache
{
public:
    using Sequence = std::shared_ptr<Position::MatchedTrajectory>;
    static constexpr uint32_t kRoadRouteId = 0xFFFFFFFF;  // the route id of a road cache

    explicit TrajectoryCache(uint32_t routeId) : m_nRouteId(routeId), m_pSlot(Slot::Create()) {}

    uint32_t GetRouteId() const { return m_nRouteId; }

    // builder() -> Library::CFuture<Sequence>, called only when the cache is empty, under the cache's lock; an
    // exception it throws counts as a failed build.
    template <class Builder> Library::CFuture<Sequence> Get(Builder&& builder)
    {
        bool started = false;
        Library::CFuture<Sequence> sequence = m_pSlot->Get(
            [&]
            {
                started = true;
                return builder();
            });
        if (!started)
            return sequence;
        // The build that this call started: a null outcome is handed out but not kept.
        return sequence.Then(
            [slot = std::weak_ptr<Slot>(m_pSlot)](Library::CFuture<Sequence> built)
            {
                Sequence value = built.GetValue();
                if (!value)
                {
                    if (const std::shared_ptr<Slot> kept = slot.lock())
                        kept->Reject(std::make_exception_ptr(Library::CacheReadDataError()));
                }
                return value;
            },
            Library::InlineExecutor());
    }

private:
    using Slot = Library::CacheFutureDataShared<Sequence>;

    const uint32_t m_nRouteId;
    const std::shared_ptr<Slot> m_pSlot;
};
}  // namespace Position::Trajectory
