#pragma once

#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "PAL/System/Sigslot.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <utility>

namespace RoutingBenchmark
{
// The route of one computation of the routing module, or null for its error; set once, from the engine
// dispatcher.
//
//   RouteSignal signal(routing, id);
//   routing.Compute(id, requests, settings);
//   const Routing::IRoutingSignals::Route route = signal.Wait();
class RouteSignal final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    RouteSignal(Routing::ISDKRouting& routing, Routing::IRoutingSignals::Id id) : m_id(std::move(id))
    {
        routing.PrimaryComputeFinished.connect(this, &RouteSignal::OnRoute);
        routing.RouteComputeError.connect(this, &RouteSignal::OnError);
    }
    ~RouteSignal() override { disconnect_all(); }
    RouteSignal(const RouteSignal&) = delete;
    RouteSignal& operator=(const RouteSignal&) = delete;

    // Throws when neither came within the deadline.
    Routing::IRoutingSignals::Route Wait()
    {
        std::future<Routing::IRoutingSignals::Route> route = m_route.get_future();
        if (route.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            throw std::runtime_error("no routes signal within 60 s");
        return route.get();
    }

private:
    void OnRoute(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route route)
    {
        if (id == m_id && !m_bSet)
        {
            m_bSet = true;
            m_route.set_value(std::move(route));
        }
    }
    void OnError(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Result result)
    {
        if (id == m_id && !m_bSet && result != Routing::CComputeStatus::csEAlternativeFailed)
        {
            m_bSet = true;
            m_route.set_value(nullptr);
        }
    }

    const Routing::IRoutingSignals::Id m_id;
    bool m_bSet = false;  // on the dispatcher only
    std::promise<Routing::IRoutingSignals::Route> m_route;
};
}  // namespace RoutingBenchmark
