/*
 * Launches route computations on a thread pool and follows each registered one until its main task
 * and its alternatives are over. An operation registers an id, builds a job and posts it; the job
 * answers through signals, whose slots here update the registry and, once nothing is pending,
 * queue AlternativeComputeFinishedAll. One mutex guards the registry, the scout and the executor.
 * It is not recursive, so jobs are built and dropped, and signals emitted, outside it. Initialize
 * must come before the first post, and Deinitialize cancels before it lets the executor go.
 */
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CAlternativeJobs.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJob.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CRouteRecomputeJob.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CScoutComputeJob.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CThreadPool.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace RouteCompute
{
namespace
{
// A route part changed this recently (ms) is not recomputed again.
constexpr uint32_t kRecomputeQuietTime = 2500;

// Streaming a null C string is undefined, so a missing text is replaced.
const char* TextOf(const std::exception& e)
{
    return e.what() ? e.what() : "nullptr";
}
}  // namespace

CComputeJobDispatcher::CComputeJobDispatcher(Routing::IRoutingSignals& signals, Library::CDispatcher& engine,
                                             const RoutingMaps& maps, TrafficAvoidSource trafficAvoids,
                                             TickSource ticks)
    : m_signals(signals), m_engine(engine), m_maps(maps), m_trafficAvoids(std::move(trafficAvoids)),
      m_pOverlays(
          std::make_shared<Overlay::RouteOverlays>(Overlay::RouteOverlays::ECustomization::LargeInTheBackground)),
      m_ticks(ticks ? std::move(ticks) : TickSource(&CLowTime::TimeGetTickApp))
{
}

CComputeJobDispatcher::~CComputeJobDispatcher()
{
    // The slots read the registry: gone before it is.
    disconnect_all();
    // Declared outside the locked block, so the executor is released after the mutex, while the
    // members its jobs refer to still exist.
    Executor executor;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        executor = std::move(m_pExecutor);
    }
}

void CComputeJobDispatcher::Initialize(Executor context)
{
    if (!context)
    {
        auto pool = std::make_shared<Library::CThreadPool<>>("Route compute thread pool", kPoolThreads);
        pool->TryCreate();
        context = std::move(pool);
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pExecutor = std::move(context);
    }
    m_signals.PrimaryComputeFinished.connect(this, &CComputeJobDispatcher::PrimaryComputeFinished);
    m_signals.RecomputeFinished.connect(this, &CComputeJobDispatcher::RecomputeFinished);
    m_signals.AlternativeRegister.connect(this, &CComputeJobDispatcher::AlternativeRegister);
    m_signals.AlternativeComputeFinished.connect(this, &CComputeJobDispatcher::AlternativeComputeFinished);
    m_signals.ScoutPathFinished.connect(this, &CComputeJobDispatcher::ScoutPathFinished);
    m_signals.ScoutComputeFinished.connect(this, &CComputeJobDispatcher::ScoutComputeFinished);
    m_signals.RouteComputeError.connect(this, &CComputeJobDispatcher::RouteComputeError);
    m_signals.RecomputeError.connect(this, &CComputeJobDispatcher::RecomputeError);
    m_signals.JobProgress.connect(this, &CComputeJobDispatcher::AllRouteProgress);
}

void CComputeJobDispatcher::Deinitialize()
{
    // The jobs hear the request through their own connections, which the next line leaves alone;
    // that line only stops this object's slots from following what the jobs still report.
    CancelAll();
    disconnect_all();
    Executor executor;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        executor = std::move(m_pExecutor);
    }
    // Released unlocked: the last holder of an own pool joins its workers, whose jobs may still call in.
    executor.reset();
}

// Registers the id before a job exists for it, so that the signals of the later computation find
// their entry.
CComputeJobDispatcher::Id CComputeJobDispatcher::NewComputeId(const Id& parent)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    Id id = CRouteID::Create(parent);
    _RegisterComputeJob(Routing::Compute, id);
    return id;
}

// The id is not registered: progress, errors and alternatives signalled under it are ignored by
// the slots here.
CComputeJobDispatcher::Id CComputeJobDispatcher::CreateIdForParent(const Id& parent) const
{
    return CRouteID::Create(parent);
}

void CComputeJobDispatcher::ComputeOffline(const Id& id, const std::vector<Routing::CComputeRequest>& requests,
                                           const Routing::CRoutingSettings& settings)
{
    _CancelScout();
    // Declared outside the try block, so a refused job is destroyed after the lock is released.
    // Its destructor emits RouteComputeError, and the slot for that takes the same mutex.
    std::shared_ptr<CComputeJobBase> job;
    try
    {
        job = std::make_shared<CComputeJob>(*this, requests, settings, id);
        const std::lock_guard<std::mutex> lock(m_mutex);
        _PostLocked(job);
    }
    catch (const std::exception& e)
    {
        MORVA_LOG(Error) << "Compute launch error: " << TextOf(e);
        // A job that was made reports itself when it is dropped below.
        if (!job)
            EmitOnDispatcher(m_engine, m_signals.RouteComputeError, id, Routing::CComputeStatus::csEGeneral);
    }
}

void CComputeJobDispatcher::ComputeAlternativeToRoute(const Id& id, Routing::ERouteAlternativeType type,
                                                      const Routing::IRoutingSignals::Route& route)
{
    _LaunchAlternative("Compute regular alternative launch error: ", id,
                       [&] { return std::make_shared<CRegularAlternativeJob>(*this, id, type, route); });
}

void CComputeJobDispatcher::ComputeAvoidAlternativeToRoute(const Id& id, const Routing::IRoutingSignals::Route& route)
{
    _LaunchAlternative("Compute avoid alternative launch error: ", id,
                       [&] { return std::make_shared<CAvoidAlternativeJob>(*this, route, id); });
}

// Takes a factory rather than a finished job, so that an exception from the job's constructor is
// caught and reported like a refused post.
void CComputeJobDispatcher::_LaunchAlternative(const char* what, const Id& id,
                                               const std::function<std::shared_ptr<CComputeJobBase>()>& make)
{
    std::shared_ptr<CComputeJobBase> job;
    try
    {
        job = make();
        const std::lock_guard<std::mutex> lock(m_mutex);
        _PostLocked(job);
        return;
    }
    catch (const std::exception& e)
    {
        MORVA_LOG(Error) << what << TextOf(e);
    }
    catch (...)
    {
        MORVA_LOG(Error) << what << "unspecified exception";
    }
    // Silences the destructor, so that one failed launch counts once. With 2 alternatives pending,
    // the error below leaves 1; a second report would leave 0 and could announce the computation
    // complete while the other alternative still runs.
    if (job)
        job->MarkReported();
    EmitOnDispatcher(m_engine, m_signals.RouteComputeError, id, Routing::CComputeStatus::csEAlternativeFailed);
}

CComputeJobDispatcher::Id CComputeJobDispatcher::OnOutOfRoute(const Routing::IRoutingSignals::Trace& trace,
                                                             const Routing::CComputeRequest& request)
{
    const uint32_t now = m_ticks();
    Routing::CTrackWPPartInterface* part = trace ? trace->GetAssociatedWPPart() : nullptr;
    // A missing trace or part ends here too. For a part modified at 10000, a call at 12500 is
    // refused (2500 is not above the limit) and one at 12501 goes on.
    if (!part || now - part->GetLastModifyTime() <= kRecomputeQuietTime)
        return nullptr;
    if (!request.GetSnappedRoad() || !part->GetToWaypoint() || !part->GetToRequest().GetSnappedRoad())
        return nullptr;
    // Reached only after the checks, so a refused request leaves a running scout alone.
    CancelAll(Routing::Scout);
    return _StartRecompute(trace, request);
}

CComputeJobDispatcher::Id CComputeJobDispatcher::RecomputeFrom(const Routing::IRoutingSignals::Trace& trace,
                                                              const Routing::CComputeRequest& request)
{
    CancelAll(Routing::Scout);
    return _StartRecompute(trace, request);
}

CComputeJobDispatcher::Id CComputeJobDispatcher::_StartRecompute(const Routing::IRoutingSignals::Trace& trace,
                                                                const Routing::CComputeRequest& request)
{
    // Under the id of the computation that first produced the route, so every recompute shares its process id.
    const std::shared_ptr<Routing::IRoute> route = trace ? trace->GetRoute() : nullptr;
    Id id = CRouteID::Create(route ? route->GetParentProcessID() : nullptr);
    // Declared before the lock and therefore destroyed after it, which the report of a refused job
    // needs.
    const auto job = std::make_shared<CRouteRecomputeJob>(*this, trace, request, id);
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Registered before the post: a pool thread may start the job at once, and its signals must
    // find the entry. The id is returned even if the post fails; the failure then arrives as
    // RecomputeError.
    _RegisterComputeJob(Routing::Recompute, id);
    try
    {
        _PostLocked(job);
    }
    catch (const std::exception& e)
    {
        MORVA_LOG(Error) << "Recompute launch error: " << TextOf(e);
        // Dropped once this returns, unlocked: it reports and so leaves the registry.
    }
    return id;
}

void CComputeJobDispatcher::RunScoutCompute(const Id& id, const Routing::IRoutingSignals::Trace& trace,
                                            const Routing::CComputeRequest& request,
                                            const Routing::CRoutingSettings& settings)
{
    {
        // An early way out that saves building a job. The lock is given up afterwards, so
        // _StartScout tests again before it commits.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScoutId)
            return;
    }
    // Made unlocked: its waypoints read the maps.
    _StartScout(id, std::make_shared<CScoutComputeJob>(*this, trace, request, settings, id));
}

void CComputeJobDispatcher::RunScoutPath(const Id& id, const Routing::CComputeRequest& from,
                                         const Routing::CComputeRequest& to, const Routing::CRoutingSettings& settings)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pScoutId)
            return;
    }
    _StartScout(id, std::make_shared<CScoutComputeJob>(*this, from, to, settings, id));
}

void CComputeJobDispatcher::_StartScout(const Id& id, const std::shared_ptr<CScoutComputeJob>& job)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Invalid, or another scout started meanwhile: dropped without a signal.
    if (!job->Valid() || m_pScoutId)
    {
        job->MarkReported();
        return;
    }
    // try_emplace keeps an existing entry, so an id from NewComputeId would stay registered as
    // Compute. CancelAll(Scout) would then miss it, and its end would emit
    // AlternativeComputeFinishedAll, which scouts do not.
    _UnregisterComputeJob(id);
    _RegisterComputeJob(Routing::Scout, id);
    // Stored before the post, so that a scout that ends quickly finds its own id to forget. The
    // job is held weakly and is not kept alive by this.
    m_pScoutId = id;
    m_pScoutJob = job;
    try
    {
        _PostLocked(job);
    }
    catch (const std::exception& e)
    {
        // The entry and the scout id are left in place here; the job reports when the caller drops
        // it, and RouteComputeError then clears both.
        MORVA_LOG(Error) << "Scout launch error: " << TextOf(e);
    }
}

void CComputeJobDispatcher::_PostLocked(const std::shared_ptr<CComputeJobBase>& job)
{
    // Test and post share one lock, so Deinitialize cannot take the executor between them. The
    // exception derives from std::exception, which the callers catch.
    if (!m_pExecutor)
        throw std::logic_error("the route compute executor is not running");
    m_pExecutor->Post(std::shared_ptr<Library::ITask>(job));
}

// Posts no job and registers nothing; it only announces the start. An alternative belongs to a
// route already under way, so it does not displace the scout.
void CComputeJobDispatcher::ComputeRemote(const Id& id, const Routing::CRoutingSettings&, bool alternative)
{
    if (alternative)
    {
        EmitOnDispatcher(m_engine, m_signals.AlternativeComputeStarted, id);
        return;
    }
    _CancelScout();
    EmitOnDispatcher(m_engine, m_signals.PrimaryComputeStarted, id);
}

CComputeJobDispatcher::Id CComputeJobDispatcher::RecomputeRemote(const Id& parent)
{
    _CancelScout();
    Id id = CRouteID::Create(parent);
    EmitOnDispatcher(m_engine, m_signals.RecomputeStarted, id);
    return id;
}

// Only a request: the registry entry stays until the job reports its end. Jobs match by address,
// so pass the id object the computation was started with.
void CComputeJobDispatcher::Cancel(const Id& id)
{
    EmitOnDispatcher(m_engine, m_signals.ComputeCancelRequest, id);
}

void CComputeJobDispatcher::CancelAll()
{
    // An empty id matches every job that is still connected.
    EmitOnDispatcher(m_engine, m_signals.ComputeCancelRequest, Id());
}

void CComputeJobDispatcher::CancelAll(Routing::ERouteComputeJobType type)
{
    // Filled under the lock and used after it, because the registry may change while the requests
    // go out.
    std::vector<Id> ids;
    std::shared_ptr<CComputeJobBase> scout;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& [id, profile] : m_registry)
        {
            if (profile.m_eJobType == type)
                ids.push_back(id);
        }
        if (type == Routing::Scout)
            scout = _TakeScoutLocked();
    }
    // The taken scout is stopped with an empty id, since its own was reset along with it. Its
    // registered id is normally in the list as well, and a second stop request changes nothing in
    // the job's flag.
    if (scout)
        scout->CancelRouteRequest(nullptr);
    // Emitted unlocked: a listener of the cancel request may call the dispatcher again.
    for (const Id& id : ids)
        EmitOnDispatcher(m_engine, m_signals.ComputeCancelRequest, id);
}

void CComputeJobDispatcher::_CancelScout()
{
    Id scout;
    std::shared_ptr<CComputeJobBase> job;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Copied first, because _TakeScoutLocked resets the member.
        scout = m_pScoutId;
        job = _TakeScoutLocked();
    }
    if (job)
        job->CancelRouteRequest(scout);
    // Sent even when the job object no longer exists, so that other listeners learn of the cancel.
    if (scout)
        EmitOnDispatcher(m_engine, m_signals.ComputeCancelRequest, scout);
}

std::shared_ptr<CComputeJobBase> CComputeJobDispatcher::_TakeScoutLocked()
{
    m_pScoutId.reset();
    // Empty when the job is already destroyed. Otherwise the caller may become its last owner, and
    // must let go of it unlocked because the destructor can emit.
    return std::exchange(m_pScoutJob, {}).lock();
}

void CComputeJobDispatcher::_ForgetScout(const Id& id)
{
    // Only its own: a scout that ends late must not forget the one started after it.
    if (m_pScoutId != id)
        return;
    m_pScoutId.reset();
    m_pScoutJob.reset();
}

void CComputeJobDispatcher::PrimaryComputeFinished(Id id, Routing::IRoutingSignals::Route)
{
    _MainTaskFinished(id);
}

void CComputeJobDispatcher::RecomputeFinished(Id id, Routing::IRoutingSignals::Route)
{
    _MainTaskFinished(id);
}

// Must arrive before the main task's end. With 2 registered, the main end leaves the entry waiting
// at 2, and the alternatives bring it to 1 and 0, when it is removed. Registered after an end with
// 0 pending, an alternative would find no entry and go uncounted.
void CComputeJobDispatcher::AlternativeRegister(Id id, Routing::ERouteAlternativeType)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = m_registry.find(id);
    if (entry != m_registry.end())
        ++entry->second.m_nPendingAlternatives;
}

void CComputeJobDispatcher::AlternativeComputeFinished(Id id, Routing::IRoutingSignals::Route)
{
    _AlternativeDone(id);
}

void CComputeJobDispatcher::_AlternativeDone(const Id& id)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = m_registry.find(id);
    if (entry == m_registry.end())
        return;
    // The counter is unsigned: going below 0 would wrap to 4294967295 and the computation would
    // never count as complete.
    if (entry->second.m_nPendingAlternatives > 0)
        --entry->second.m_nPendingAlternatives;
    // An alternative may end before the main task; the entry then stays until _MainTaskFinished
    // comes.
    _EmitFinishedAllIfDone(entry);
}

void CComputeJobDispatcher::ScoutComputeFinished(Id id, Routing::IRoutingSignals::Trace,
                                                 Routing::IRoutingSignals::Route)
{
    // Takes and releases the mutex itself, so it has to run before the lock below.
    _MainTaskFinished(id);
    const std::lock_guard<std::mutex> lock(m_mutex);
    _ForgetScout(id);
}

void CComputeJobDispatcher::ScoutPathFinished(Id id, Routing::IRoutingSignals::Route)
{
    _MainTaskFinished(id);
    const std::lock_guard<std::mutex> lock(m_mutex);
    _ForgetScout(id);
}

void CComputeJobDispatcher::RouteComputeError(Id id, Routing::IRoutingSignals::Result result)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto entry = m_registry.find(id);
        if (entry == m_registry.end())
            return;
        // Any other result ends the whole computation, pending alternatives included; those that
        // report later find no entry and are ignored.
        if (result != Routing::CComputeStatus::csEAlternativeFailed)
            m_registry.erase(entry);
        _ForgetScout(id);
    }
    // Outside the block above, because _AlternativeDone locks the mutex again.
    if (result == Routing::CComputeStatus::csEAlternativeFailed)
        _AlternativeDone(id);
}

void CComputeJobDispatcher::RecomputeError(Id id, Routing::IRoutingSignals::Result)
{
    // A failed recompute is over: a registry entry left behind would take the first or last progress for good.
    const std::lock_guard<std::mutex> lock(m_mutex);
    _UnregisterComputeJob(id);
}

void CComputeJobDispatcher::AllRouteProgress(Id id, float progress, int routeNumber)
{
    bool first = false;
    bool last = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto entry = m_registry.find(id);
        if (entry == m_registry.end())
            return;
        entry->second.m_fLastProgress = progress;
        entry->second.m_nLastProgressRouteNumber = routeNumber;
        // The map is ordered by the address of the id, so first and last say nothing about age. A
        // single computation is both and emits both signals; with three registered, the middle one
        // emits neither.
        first = m_registry.begin()->first == id;
        last = m_registry.rbegin()->first == id;
    }
    // Emitted unlocked, so that a listener may ask the module again (a status, a new id, a cancel).
    if (first)
        m_signals.FirstJobProgress.emit(id, progress, routeNumber);
    if (last)
        m_signals.RouteProgress.emit(id, progress, routeNumber);
}

void CComputeJobDispatcher::_RegisterComputeJob(Routing::ERouteComputeJobType type, const Id& id)
{
    // For an id already present this does nothing: its type, counters and progress are kept.
    m_registry.try_emplace(id, type, id);
}

void CComputeJobDispatcher::_UnregisterComputeJob(const Id& id)
{
    m_registry.erase(id);
}

void CComputeJobDispatcher::_MainTaskFinished(const Id& id)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = m_registry.find(id);
    // Happens when an error has already removed the entry, or when the id was never registered.
    if (entry == m_registry.end())
    {
        MORVA_LOG(Warn) << "Trying to update unregistred compute job!";
        return;
    }
    entry->second.m_bMainTaskFinished = true;
    _EmitFinishedAllIfDone(entry);
}

void CComputeJobDispatcher::_EmitFinishedAllIfDone(std::map<Id, CComputeJobProfile>::iterator entry)
{
    const CComputeJobProfile& profile = entry->second;
    if (!profile.m_bMainTaskFinished || profile.m_nPendingAlternatives != 0)
        return;
    // Copied before the erase, which destroys the profile and the key that the references point
    // to.
    const Id id = entry->first;
    const bool scout = profile.m_eJobType == Routing::Scout;
    m_registry.erase(entry);
    if (scout)
        return;
    // Queued, so that it is emitted outside the lock and after the handler that finished the computation.
    m_engine.RunAsync(Library::CDispatchedHandler::Create("AlternativeComputeFinishedAll", [&signals = m_signals, id]
                                                          { signals.AlternativeComputeFinishedAll.emit(id); }));
}
}  // namespace RouteCompute
