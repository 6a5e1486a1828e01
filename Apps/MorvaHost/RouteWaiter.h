#pragma once

#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "PAL/System/Sigslot.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Routing
{
class IRoute;
class IRouteID;
class ISDKRouting;
}  // namespace Routing

namespace MorvaHost
{
// Listens to the routing module for one computation: its progress goes to the progress callback (on the engine
// dispatcher thread, in steps of ten percent, each once), and its first route or error ends the wait.
//
//   MorvaHost::RouteWaiter waiter(routing, id, [](int percent) { std::printf("%d%%\n", percent); });
//   routing.Compute(id, requests, settings);
//   const MorvaHost::RouteWaiter::Outcome outcome = waiter.Wait(std::chrono::seconds(60));
class RouteWaiter final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    struct Outcome
    {
        std::shared_ptr<Routing::IRoute> route;  // null when the computation failed or did not end in time
        Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csEGeneral;
        bool ended = false;  // false: no route and no error within the deadline
    };

    RouteWaiter(Routing::ISDKRouting& routing, std::shared_ptr<Routing::IRouteID> id,
                std::function<void(int percent)> progress);
    ~RouteWaiter() override;
    RouteWaiter(const RouteWaiter&) = delete;
    RouteWaiter& operator=(const RouteWaiter&) = delete;

    // At most deadline on the command's clock (CommandClock.h).
    Outcome Wait(std::chrono::milliseconds deadline);

private:
    void OnFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route);
    void OnError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result);
    void OnProgress(std::shared_ptr<Routing::IRouteID> id, float progress, int routeNumber);
    void End(std::shared_ptr<Routing::IRoute> route, Routing::CComputeStatus::EResult result);

    const std::shared_ptr<Routing::IRouteID> m_id;
    const std::function<void(int)> m_progress;
    int m_nLastPercent = -1;  // touched on the dispatcher thread only
    std::mutex m_mutex;
    std::optional<Outcome> m_outcome;
};
}  // namespace MorvaHost
