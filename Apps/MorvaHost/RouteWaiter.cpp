#include "MorvaHost/RouteWaiter.h"

#include "MorvaHost/CommandClock.h"

#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include <cmath>
#include <utility>

namespace MorvaHost
{
RouteWaiter::RouteWaiter(Routing::ISDKRouting& routing, std::shared_ptr<Routing::IRouteID> id,
                         std::function<void(int percent)> progress)
    : m_id(std::move(id)), m_progress(std::move(progress))
{
    routing.PrimaryComputeFinished.connect(this, &RouteWaiter::OnFinished);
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
    const auto outcome = [this]
    {
        std::lock_guard lock(m_mutex);
        return m_outcome;
    };
    if (!CommandClock::RunUntil([&] { return outcome().has_value(); }, deadline, std::chrono::milliseconds(10)))
        return {};
    return *outcome();
}

void RouteWaiter::OnFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route)
{
    if (id == m_id)
        End(std::move(route), Routing::CComputeStatus::csESuccess);
}

void RouteWaiter::OnError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result)
{
    // A failed alternative does not end the computation.
    if (id == m_id && result != Routing::CComputeStatus::csEAlternativeFailed)
        End(nullptr, result);
}

void RouteWaiter::OnProgress(std::shared_ptr<Routing::IRouteID> id, float progress, int)
{
    const int percent = static_cast<int>(std::floor(progress * 10.0f)) * 10;
    if (id != m_id || percent == m_nLastPercent || !m_progress)
        return;
    m_nLastPercent = percent;
    m_progress(percent);
}

void RouteWaiter::End(std::shared_ptr<Routing::IRoute> route, Routing::CComputeStatus::EResult result)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_outcome)
            return;
        m_outcome = Outcome{std::move(route), result, true};
    }
}
}  // namespace MorvaHost
