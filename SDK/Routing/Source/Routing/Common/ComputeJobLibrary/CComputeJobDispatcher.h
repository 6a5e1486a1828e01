#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/ComputeJobTypes.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class CDispatcher;
class ISynchronizationContext;
}  // namespace Library

namespace Routing
{
class CComputeRequest;
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class CComputeJobBase;
namespace Overlay
{
class RouteOverlays;
}  // namespace Overlay
class CScoutComputeJob;

// One computation the dispatcher follows until its main task and every alternative are done.
struct CComputeJobProfile
{
    CComputeJobProfile(Routing::ERouteComputeJobType type, std::shared_ptr<Routing::IRouteID> id)
        : m_eJobType(type), m_pId(std::move(id))
    {
    }

    Routing::ERouteComputeJobType m_eJobType;
    std::shared_ptr<Routing::IRouteID> m_pId;
    uint32_t m_nPendingAlternatives = 0;
    int m_nLastProgressRouteNumber = -1;
    float m_fLastProgress = 0.0f;
    bool m_bMainTaskFinished = false;
};

// The working half of the routing module: the executor the compute jobs run on (its own "Route compute thread
// pool" of 4 threads unless given one), the ids, the registry of running computations that tells when one is
// complete with all its alternatives, the cancel operations, the one running scout and the progress re-emitted for
// the first and the last registered computation. Its jobs read the maps given and take their searches' traffic
// avoids from the source given. Its slots run on the engine dispatcher thread, where the signals are emitted; the
// operations may be called from any thread.
//
//   CComputeJobDispatcher dispatcher(signals, maps, trafficAvoids);
//   dispatcher.Initialize(nullptr);   // its own pool
//   auto id = dispatcher.NewComputeId(nullptr);
//   dispatcher.ComputeOffline(id, requests, settings);   // PrimaryComputeStarted ... PrimaryComputeFinished
//   dispatcher.CancelAll();
class CComputeJobDispatcher : public sigslot::has_slots<>
{
public:
    using Id = std::shared_ptr<Routing::IRouteID>;
    using Executor = std::shared_ptr<Library::ISynchronizationContext>;
    // Run-time milliseconds (CLowTime::TimeGetTickApp), for the recompute rule.
    using TickSource = std::function<uint32_t()>;

    static constexpr unsigned kPoolThreads = 4;

    // The signals are emitted on the engine dispatcher, which must outlive the job dispatcher.
    CComputeJobDispatcher(Routing::IRoutingSignals& signals, Library::CDispatcher& engine, const RoutingMaps& maps,
                          TrafficAvoidSource trafficAvoids, TickSource ticks = nullptr);
    ~CComputeJobDispatcher() override;
    CComputeJobDispatcher(const CComputeJobDispatcher&) = delete;
    CComputeJobDispatcher& operator=(const CComputeJobDispatcher&) = delete;

    // With an empty context the dispatcher makes its own pool.
    void Initialize(Executor context);
    // Asks every running job to stop, drops the slots and releases the executor: an own pool waits for its running
    // jobs and drops the queued ones, which report that they were cancelled.
    void Deinitialize();

    Id NewComputeId(const Id& parent);
    Id CreateIdForParent(const Id& parent) const;

    // A primary computation; it replaces a running scout.
    void ComputeOffline(const Id& id, const std::vector<Routing::CComputeRequest>& requests,
                        const Routing::CRoutingSettings& settings);
    void ComputeAlternativeToRoute(const Id& id, Routing::ERouteAlternativeType type,
                                   const Routing::IRoutingSignals::Route& route);
    void ComputeAvoidAlternativeToRoute(const Id& id, const Routing::IRoutingSignals::Route& route);
    // A recompute after the vehicle left the route: none (an empty id) while the route part was changed 2500 ms ago
    // or less, or without roads at the request and at the part's end.
    Id OnOutOfRoute(const Routing::IRoutingSignals::Trace& trace, const Routing::CComputeRequest& request);
    Id RecomputeFrom(const Routing::IRoutingSignals::Trace& trace, const Routing::CComputeRequest& request);
    // Nothing while a scout runs, nor for a scout without both ends.
    void RunScoutCompute(const Id& id, const Routing::IRoutingSignals::Trace& trace,
                         const Routing::CComputeRequest& request, const Routing::CRoutingSettings& settings);
    void RunScoutPath(const Id& id, const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                      const Routing::CRoutingSettings& settings);
    // An online computation starts: an alternative, or a primary one, which replaces a running scout.
    void ComputeRemote(const Id& id, const Routing::CRoutingSettings& settings, bool alternative);
    // An online recomputation starts under parent, with an id that is not registered.
    Id RecomputeRemote(const Id& parent);

    void Cancel(const Id& id);
    void CancelAll();
    // Every registered computation of the type; entries stay until their jobs report.
    void CancelAll(Routing::ERouteComputeJobType type);

    Routing::IRoutingSignals& Signals() { return m_signals; }
    Library::CDispatcher& Engine() const { return m_engine; }
    const RoutingMaps& Maps() const { return m_maps; }
    const TrafficAvoidSource& TrafficAvoids() const { return m_trafficAvoids; }
    // The routing overlays of the maps, shared by every computation of the dispatcher.
    const std::shared_ptr<Overlay::RouteOverlays>& Overlays() const { return m_pOverlays; }

private:
    void PrimaryComputeFinished(Id id, Routing::IRoutingSignals::Route route);
    void RecomputeFinished(Id id, Routing::IRoutingSignals::Route route);
    void AlternativeRegister(Id id, Routing::ERouteAlternativeType type);
    void AlternativeComputeFinished(Id id, Routing::IRoutingSignals::Route route);
    void ScoutComputeFinished(Id id, Routing::IRoutingSignals::Trace trace, Routing::IRoutingSignals::Route route);
    void ScoutPathFinished(Id id, Routing::IRoutingSignals::Route route);
    void RouteComputeError(Id id, Routing::IRoutingSignals::Result result);
    void RecomputeError(Id id, Routing::IRoutingSignals::Result result);
    void AllRouteProgress(Id id, float progress, int routeNumber);

    // Under the lock: posts the job to the executor; throws when there is none or it refuses the job. A refused
    // job reports itself when the caller drops it, which must happen unlocked.
    void _PostLocked(const std::shared_ptr<CComputeJobBase>& job);
    // Builds and posts an alternative job; a failure is logged under what and counts as a failed alternative.
    void _LaunchAlternative(const char* what, const Id& id,
                            const std::function<std::shared_ptr<CComputeJobBase>()>& make);
    Id _StartRecompute(const Routing::IRoutingSignals::Trace& trace, const Routing::CComputeRequest& request);
    // Posts a valid scout job unless a scout runs, and keeps its id.
    void _StartScout(const Id& id, const std::shared_ptr<CScoutComputeJob>& job);
    void _RegisterComputeJob(Routing::ERouteComputeJobType type, const Id& id);
    void _UnregisterComputeJob(const Id& id);
    void _MainTaskFinished(const Id& id);
    // One pending alternative less, for a registered id.
    void _AlternativeDone(const Id& id);
    // Under the lock, for a registered id: removes a complete computation and queues its finished-all signal.
    void _EmitFinishedAllIfDone(std::map<Id, CComputeJobProfile>::iterator entry);
    // A running scout is cancelled and forgotten.
    void _CancelScout();
    // Under the lock: the scout is forgotten; its job, while it lives, is returned to be stopped unlocked.
    std::shared_ptr<CComputeJobBase> _TakeScoutLocked();
    void _ForgetScout(const Id& id);

    Routing::IRoutingSignals& m_signals;
    Library::CDispatcher& m_engine;
    const RoutingMaps m_maps;
    const TrafficAvoidSource m_trafficAvoids;
    const std::shared_ptr<Overlay::RouteOverlays> m_pOverlays;
    const TickSource m_ticks;
    std::mutex m_mutex;
    std::map<Id, CComputeJobProfile> m_registry;  // by the address of the id
    Id m_pScoutId;
    // Stopped directly: the pool may take a queued scout before the dispatcher delivers its cancel request.
    std::weak_ptr<CComputeJobBase> m_pScoutJob;
    Executor m_pExecutor;
};
}  // namespace RouteCompute
