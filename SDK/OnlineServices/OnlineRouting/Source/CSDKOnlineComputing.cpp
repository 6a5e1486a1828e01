/*
 * Decides whether a computation runs online or offline, and runs the online ones. ComputeRoute
 * wraps the caller's callback, sends the request through a provider made for that call and records
 * it in the request table under its compute id. The entry leaves the table when the wrapped
 * callback runs or when CancelRouting takes it, whichever comes first. Service and callbacks share
 * the table and the two flags of each computation under one mutex, and network cancels and caller
 * callbacks run outside that lock.
 */
#include "OnlineServices/OnlineRouting/Source/CSDKOnlineComputing.h"

#include "OnlineServices/OnlineRouting/Source/Google/GoogleRouting.h"
#include "OnlineServices/OnlineRouting/Source/Morva/MorvaRouting.h"
#include "OnlineServices/OnlineRouting/Source/Tomtom/TomtomRouting.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

#include <stdexcept>
#include <utility>

namespace Online
{
namespace
{
using Routing::CComputeStatus;

// Automatic and Offline are not among them: the first still has to be resolved, the second never
// leaves the device.
bool IsOnlineService(Routing::ERouteService service)
{
    return service == Routing::Morva || service == Routing::Google || service == Routing::Tomtom;
}

bool IsStreamingEnabled()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().IsStreamingEnabled();
}
}  // namespace

// Both fields are guarded by the table's mutex.
struct CSDKOnlineComputing::Computation
{
    // Set by the wrapped callback; ComputeRoute reads it so as not to record an entry that no
    // later callback would take out.
    bool finished = false;
    // Set by CancelRouting or by a newer computation under the same id; the wrapped callback then
    // reports csEUserCanceled.
    bool cancelled = false;
};

struct CSDKOnlineComputing::RequestTable
{
    struct Entry
    {
        // CancelRouting therefore tests it before handing it to Cancel.
        std::shared_ptr<Library::CHttpRequest> request;  // null when the provider sent none
        std::shared_ptr<Computation> computation;
    };

    std::mutex mutex;
    // Ordered by the id object: two handles of one id are one key.
    std::map<std::shared_ptr<Routing::IRouteID>, Entry> entries;
};

CSDKOnlineComputing::CSDKOnlineComputing(Routing::ISDKRouting& routing, const RouteCompute::RoutingMaps& maps,
                                         COnlineRoutingSettings settings,
                                         const OnlineRouting::ExchangeScheduling& scheduling)
    : m_routing(routing), m_maps(maps), m_settings(std::move(settings)), m_scheduling(scheduling),
      m_pTable(std::make_shared<RequestTable>())
{
}

CSDKOnlineComputing::~CSDKOnlineComputing() = default;

void CSDKOnlineComputing::ComputeRoute(const Routing::CRoutingSettings& settings,
                                       const std::vector<Routing::CComputeRequest>& requests, Callback callback,
                                       std::shared_ptr<Routing::IRouteID> routeId)
{
    if (!IsStreamingEnabled())
    {
        // The caller's own callback is used, since no table entry or signal connection exists for
        // this call yet.
        callback(CComputeStatus::csEOnlineNotPossible, {});
        return;
    }
    auto computation = std::make_shared<Computation>();
    Callback wrapped = WithWaypointNames(std::move(callback), requests, routeId, computation, m_pTable);
    // Disconnecting first leaves a single connection however often routes are computed; otherwise
    // one cancel signal would call CancelRouting once for each earlier computation.
    m_routing.ComputeCancelRequest.disconnect(this);
    m_routing.ComputeCancelRequest.connect(this, &CSDKOnlineComputing::CancelRouting);

    // Not an online service, or one without its key: not possible, since no key is built in.
    const std::optional<OnlineRouting::ProviderSetup> setup = m_settings.ProviderFor(settings.m_eService, m_scheduling);
    if (!setup)
    {
        wrapped(CComputeStatus::csEOnlineNotPossible, {});
        return;
    }
    // The table must not be locked here: with fewer than two requests the callback runs inside
    // this call and takes the same non-recursive mutex.
    std::shared_ptr<Library::CHttpRequest> request = Calculate(settings, requests, *setup, std::move(wrapped));
    std::shared_ptr<Library::CHttpRequest> replaced;
    {
        std::lock_guard lock(m_pTable->mutex);
        // An early failure has ended the computation already: nothing is in flight.
        if (!computation->finished)
        {
            // The lookup creates an empty entry for a new id, so a null computation below means
            // that nothing is being replaced.
            RequestTable::Entry& entry = m_pTable->entries[routeId];
            // The request the id had would run on out of reach of any cancel.
            if (entry.computation)
            {
                // Marked while the lock is held, so that the replaced computation ends as
                // cancelled even if its answer is just arriving.
                entry.computation->cancelled = true;
                replaced = std::move(entry.request);
            }
            entry = {std::move(request), std::move(computation)};
        }
    }
    if (replaced)
    {
        // Done after the lock is released, because a callback run from within the cancel would
        // wait for the same mutex.
        Library::CHttpRequest::Cancel(replaced);
    }
}

// Makes a provider that lives only for this call and starts its exchange. ProviderFor has already
// turned away everything but the three online services, so the default branch stands for Tomtom
// alone.
std::shared_ptr<Library::CHttpRequest>
CSDKOnlineComputing::Calculate(const Routing::CRoutingSettings& settings,
                               const std::vector<Routing::CComputeRequest>& requests,
                               const OnlineRouting::ProviderSetup& setup, Callback callback) const
{
    switch (settings.m_eService)
    {
    case Routing::Morva:
        return OnlineRouting::COnlineRoutingMorva(setup, m_maps).Calculate(settings, requests, std::move(callback));
    case Routing::Google:
        return OnlineRouting::COnlineRoutingGoogle(setup, m_maps).Calculate(settings, requests, std::move(callback));
    default:
        return OnlineRouting::COnlineRoutingTomtom(setup, m_maps).Calculate(settings, requests, std::move(callback));
    }
}

bool CSDKOnlineComputing::CanUseOnlineRouting()
{
    if (!IsStreamingEnabled())
    {
        return false;
    }
    try
    {
        const ISDKOnline& online = OnlineServiceLocator::Service();
        return online.IsNetworkAccessEnabled() && online.Status() >= ISDKOnline::NoSession;
    }
    catch (const std::runtime_error&)  // no session at all
    {
        return false;
    }
}

// Maps the wanted service and the online state to a service and a status. When online routing can
// be used, Automatic becomes Morva and a named online service stays as it is. When it cannot,
// Google for example gives Offline with csEOnlineNotPossible, without trying an offline
// computation. Offline, and Automatic without online access, are left to the routing module's
// offline check. Keys are not looked at here: a service without one resolves with success and
// fails in ComputeRoute.
Library::CFuture<ISDKOnlineComputing::Resolution>
CSDKOnlineComputing::ResolveRoutingService(const Routing::CRoutingSettings& settings,
                                           const std::vector<Routing::CComputeRequest>& requests)
{
    const Routing::ERouteService service = settings.m_eService;
    if (CanUseOnlineRouting())
    {
        if (service == Routing::Automatic)
        {
            return Library::MakeReadyFuture(Resolution{Routing::Morva, CComputeStatus::csESuccess});
        }
        if (IsOnlineService(service))
        {
            return Library::MakeReadyFuture(Resolution{service, CComputeStatus::csESuccess});
        }
    }
    else if (IsOnlineService(service))
    {
        return Library::MakeReadyFuture(Resolution{Routing::Offline, CComputeStatus::csEOnlineNotPossible});
    }
    return m_routing.CanCalculateOffline(requests).Then(
        [](Library::CFuture<bool> offline)
        {
            return Resolution{Routing::Offline,
                              offline.GetValue() ? CComputeStatus::csESuccess : CComputeStatus::csEOfflineNotPossible};
        },
        Library::InlineExecutor());
}

// Collects the requests under the lock and cancels them after it, so that a callback started by
// the cancel can take the mutex. An unknown id does nothing. The caller's callback is not called
// here: the wrapped callback reports the cancel when the exchange ends.
void CSDKOnlineComputing::CancelRouting(std::shared_ptr<Routing::IRouteID> routeId)
{
    std::vector<std::shared_ptr<Library::CHttpRequest>> cancelled;
    {
        std::lock_guard lock(m_pTable->mutex);
        const auto take = [&cancelled](RequestTable::Entry& entry)
        {
            // The flag outlives the entry because the wrapped callback shares the computation.
            entry.computation->cancelled = true;
            cancelled.push_back(std::move(entry.request));
        };
        if (!routeId)
        {
            for (auto& [id, entry] : m_pTable->entries)
            {
                take(entry);
            }
            m_pTable->entries.clear();
        }
        else if (const auto found = m_pTable->entries.find(routeId); found != m_pTable->entries.end())
        {
            take(found->second);
            m_pTable->entries.erase(found);
        }
    }
    for (const std::shared_ptr<Library::CHttpRequest>& request : cancelled)
    {
        if (request)
        {
            Library::CHttpRequest::Cancel(request);
        }
    }
}

ISDKOnlineComputing::Callback
CSDKOnlineComputing::WithWaypointNames(Callback callback, const std::vector<Routing::CComputeRequest>& requests,
                                       std::shared_ptr<Routing::IRouteID> routeId,
                                       std::shared_ptr<Computation> computation, std::shared_ptr<RequestTable> table)
{
    // Copied now, since the callback may run on a worker long after the caller's requests are
    // gone.
    std::vector<Root::CString> names;
    for (const Routing::CComputeRequest& request : requests)
    {
        names.push_back(request.GetPayload());
    }
    return
        [callback = std::move(callback), names = std::move(names), routeId = std::move(routeId),
         computation = std::move(computation), table = std::move(table)](CComputeStatus::EResult result, Routes routes)
    {
        for (const std::shared_ptr<Routing::IRoute>& route : routes)
        {
            // Part k ends at waypoint k + 1. With the names A, B and C, part 0 gets from A and to
            // B, and part 1 gets to C; parts beyond the names are left alone.
            for (size_t k = 0; k < route->Size(); ++k)
            {
                const std::shared_ptr<Routing::CTrackWPPartInterface> part = route->At(k);
                if (k == 0 && !names.empty())
                {
                    part->SetPayloadFrom(names[0]);
                }
                if (k + 1 < names.size())
                {
                    part->SetPayloadTo(names[k + 1]);
                }
            }
            route->SetParentProcessID(routeId);
        }
        bool cancelled = false;
        {
            std::lock_guard lock(table->mutex);
            computation->finished = true;
            cancelled = computation->cancelled;
            const auto found = table->entries.find(routeId);
            // The id may by now belong to a newer computation, whose entry must stay. After an
            // early failure there is no entry for this computation at all.
            if (found != table->entries.end() && found->second.computation == computation)
            {
                table->entries.erase(found);
            }
        }
        // A cancelled computation ends as cancelled, whatever its request still brought.
        if (cancelled)
        {
            callback(CComputeStatus::csEUserCanceled, {});
            return;
        }
        // The lock is released by now, so the caller may start or cancel a computation from inside
        // its callback.
        callback(result, std::move(routes));
    };
}

std::unique_ptr<ISDKOnlineComputing> CreateOnlineRoutingService(Routing::ISDKRouting& routing,
                                                                const RouteCompute::RoutingMaps& maps,
                                                                const OnlineRouting::ExchangeScheduling& scheduling)
{
    // The settings are read once here and stay fixed in the service, so later changes in the store
    // reach only a newly created one.
    return std::make_unique<CSDKOnlineComputing>(routing, maps, COnlineRoutingSettings::Load(), scheduling);
}
}  // namespace Online
