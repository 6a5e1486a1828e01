/*
 * Turns one calculation by the shared route manager into a single call of a callback. The
 * manager's signals go to whoever is connected, so the handlers first pick out this object's job
 * through IsOurs. Taking m_answer out before calling it makes the first answer the last one, and
 * an empty m_answer then marks the job as done for the handlers and the destructor alike.
 */
#include "MorvaApiDemo/Cpp/OfflineRoute.h"

#include <utility>

namespace MorvaApiDemo
{
OfflineRoute::OfflineRoute(const RouteEnd& start, const RouteEnd& end, Answer answer) : m_answer(std::move(answer))
{
    const std::shared_ptr<RouteManager> routes = RouteManager::SharedRouteManager();
    // The handlers are connected before the job is started, so that its signals find them in
    // place.
    routes->PrimaryRouteComputed.connect(this, &OfflineRoute::Computed);
    routes->RouteComputeFailed.connect(this, &OfflineRoute::Failed);
    routes->RouteComputeFinished.connect(this, &OfflineRoute::Finished);
    const Morva::Router::RouteComputeMode::Ptr mode =
        Morva::Router::RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    mode->SetRouteComputeService(Morva::Router::ERoutingService::Offline);
    mode->EnableAlternatives(false);
    using Morva::Router::EWaypointStatus;
    using Morva::Router::EWaypointType;
    using Morva::Router::Waypoint;
    m_job = routes->CalculateRouteWithStops(
        {Waypoint::WaypointWithPosition({start.latitude, start.longitude}, EWaypointType::Start, start.street,
                                        EWaypointStatus::Ahead),
         Waypoint::WaypointWithPosition({end.latitude, end.longitude}, EWaypointType::End, end.street,
                                        EWaypointStatus::Ahead)},
        mode);
}

OfflineRoute::~OfflineRoute()
{
    // Disconnected first, so that the cancellation below cannot come back as a failure. An
    // answered job has an empty m_answer and is not cancelled.
    disconnect_all();
    if (m_answer && m_job)
        if (const std::shared_ptr<RouteManager> routes = RouteManager::SharedRouteManager())
            routes->CancelCalculation(m_job);
}

bool OfflineRoute::IsOurs(const RouteManager::RouteIDPtr& id) const
{
    // Jobs are compared by process number, not by pointer.
    return m_answer && m_job && id && id->GetRouteProcessID() == m_job->GetRouteProcessID();
}

void OfflineRoute::Computed(const RouteManager::RouteIDPtr id, const Morva::Router::RoutePtr route,
                            const Morva::Router::ERouteManagerError&, const RouteManager::Flags&)
{
    // The callback is moved out before it runs and no member is used after it, so the callback may
    // destroy this object.
    if (IsOurs(id))
        std::exchange(m_answer, {})(route, {});
}

void OfflineRoute::Failed(const RouteManager::RouteIDPtr id, const Morva::Router::ERouteManagerError& error)
{
    if (IsOurs(id))
    {
        const std::string failure = "the route could not be computed: error " + std::to_string(static_cast<int>(error));
        std::exchange(m_answer, {})(nullptr, failure);
    }
}

void OfflineRoute::Finished(const RouteManager::RouteIDPtr id)
{
    // After a computed route m_answer is already empty, so this answers just when no route and no
    // failure came before.
    if (IsOurs(id))
        std::exchange(m_answer, {})(nullptr, "the route manager finished without a route");
}
}  // namespace MorvaApiDemo
