/*
 * Turns the routing module's signals for one computation into a single promised Outcome. The
 * constructor connects the slots, so the waiter must exist before the computation starts, or early
 * signals are missed. Each slot drops signals that carry another route id; the rest report
 * progress, gather routes in m_found or settle the promise through Fulfil, while Wait blocks its
 * caller on the matching future.
 */
#include "MorvaHost/RouteWaiter.h"

#include "MorvaHost/CommandClock.h"

#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include <cmath>
#include <utility>

namespace MorvaHost
{
RouteWaiter::RouteWaiter(Routing::ISDKRouting& routing, std::shared_ptr<Routing::IRouteID> id,
                         std::function<void(int percent)> progress, EEnd end)
    : m_id(std::move(id)), m_progress(std::move(progress)), m_eEnd(end)
{
    routing.PrimaryComputeFinished.connect(this, &RouteWaiter::OnFinished);
    if (m_eEnd == EEnd::LastAlternative)
    {
        routing.AlternativeComputeFinished.connect(this, &RouteWaiter::OnAlternative);
        routing.AlternativeComputeFinishedAll.connect(this, &RouteWaiter::OnAllAlternatives);
    }
    routing.RouteComputeError.connect(this, &RouteWaiter::OnError);
    routing.JobProgress.connect(this, &RouteWaiter::OnProgress);
}

RouteWaiter::~RouteWaiter()
{
    // Before the members go: a slot running on the dispatcher finishes first.
    disconnect_all();
}

RouteWaiter::Outcome RouteWaiter::Wait(std::chrono::milliseconds deadline)
{
    // On a timeout the default Outcome goes back: null route, csEGeneral, ended false.
    if (!CommandClock::Await(m_outcome, deadline))
        return {};
    return m_outcome.GetValue();
}

void RouteWaiter::OnFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route)
{
    if (id != m_id)
        return;
    if (m_eEnd == EEnd::FirstRoute)
    {
        End(std::move(route), Routing::CComputeStatus::csESuccess);
        return;
    }
    // From here on OnProgress stays silent; otherwise the alternatives' jobs would run the
    // percentage through again.
    m_bPrimaryFound = true;
    std::lock_guard lock(m_mutex);
    m_found.route = std::move(route);
}

void RouteWaiter::OnAlternative(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route)
{
    std::lock_guard lock(m_mutex);
    if (id == m_id && route)
        m_found.alternatives.push_back(std::move(route));
}

void RouteWaiter::OnAllAlternatives(std::shared_ptr<Routing::IRouteID> id)
{
    if (id != m_id)
        return;
    std::lock_guard lock(m_mutex);
    // Without a primary route the end of the alternatives settles nothing; an error or the
    // deadline then ends the wait.
    if (!m_found.route)
        return;
    m_found.result = Routing::CComputeStatus::csESuccess;
    m_found.ended = true;
    Fulfil(std::move(m_found));
}

void RouteWaiter::OnError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result)
{
    // A failed alternative does not end the computation.
    if (id == m_id && result != Routing::CComputeStatus::csEAlternativeFailed)
        End(nullptr, result);
}

void RouteWaiter::OnProgress(std::shared_ptr<Routing::IRouteID> id, float progress, int)
{
    // Rounds down to a step of ten: 0.37 gives floor(3.7) = 3, so 30. A start at 0.0 is reported
    // too, as m_nLastPercent begins at -1.
    const int percent = static_cast<int>(std::floor(progress * 10.0f)) * 10;
    if (id != m_id || percent == m_nLastPercent || m_bPrimaryFound || !m_progress)
        return;
    m_nLastPercent = percent;
    m_progress(percent);
}

void RouteWaiter::End(std::shared_ptr<Routing::IRoute> route, Routing::CComputeStatus::EResult result)
{
    // std::mutex is not recursive, so a slot that already holds it must call Fulfil directly, as
    // OnAllAlternatives does.
    std::lock_guard lock(m_mutex);
    Fulfil(Outcome{std::move(route), {}, result, true});
}

void RouteWaiter::Fulfil(Outcome outcome)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_ended.SetValue(std::move(outcome));
}
}  // namespace MorvaHost
