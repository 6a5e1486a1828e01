#pragma once

#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Async/CPromise.h"

#include "PAL/System/Sigslot.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Routing
{
class IRoute;
class IRouteID;
class ISDKRouting;
}  // namespace Routing

namespace MorvaHost
{
// Listens to the routing module for one computation: its progress goes to the progress callback (on the engine
// dispatcher thread, in steps of ten percent, each once), and its first route or error ends the wait, which wakes
// on that signal rather than polling; waiting for the alternatives too, the end of the last alternative ends it,
// each found kept.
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
        std::vector<std::shared_ptr<Routing::IRoute>> alternatives;  // in the order found
        Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csEGeneral;
        bool ended = false;  // false: no route and no error within the deadline
    };

    enum class EEnd
    {
        FirstRoute,
        LastAlternative,
    };

    RouteWaiter(Routing::ISDKRouting& routing, std::shared_ptr<Routing::IRouteID> id,
                std::function<void(int percent)> progress, EEnd end = EEnd::FirstRoute);
    ~RouteWaiter() override;
    RouteWaiter(const RouteWaiter&) = delete;
    RouteWaiter& operator=(const RouteWaiter&) = delete;

    // At most deadline on the command's clock (CommandClock.h); once.
    Outcome Wait(std::chrono::milliseconds deadline);

private:
    void OnFinished(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route);
    void OnAlternative(std::shared_ptr<Routing::IRouteID> id, std::shared_ptr<Routing::IRoute> route);
    void OnAllAlternatives(std::shared_ptr<Routing::IRouteID> id);
    void OnError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result);
    void OnProgress(std::shared_ptr<Routing::IRouteID> id, float progress, int routeNumber);
    void End(std::shared_ptr<Routing::IRoute> route, Routing::CComputeStatus::EResult result);
    // Under the mutex: the first outcome ends the wait, later ones are dropped.
    void Fulfil(Outcome outcome);

    const std::shared_ptr<Routing::IRouteID> m_id;
    const std::function<void(int)> m_progress;
    const EEnd m_eEnd;
    // Touched on the dispatcher thread only; the alternatives' jobs report progress of their own after the primary.
    int m_nLastPercent = -1;
    bool m_bPrimaryFound = false;
    std::mutex m_mutex;
    // The primary route and the alternatives so far, while the wait goes on for the last alternative.
    Outcome m_found;
    bool m_bEnded = false;
    Library::CPromise<Outcome> m_ended;
    Library::CFuture<Outcome> m_outcome = m_ended.GetFuture();
};
}  // namespace MorvaHost
