/*
 * Takes one job from construction to its closing signal. The constructor builds the provider and
 * starts listening for cancel requests; a pool thread then calls Execute, which hands the work to
 * the derived ExecuteJob and turns an escaping exception into SignalException. Two atomic flags
 * steer this: m_bCancelled stops a job that has not begun, and m_bReported tells the destructor
 * whether a dropped job must still announce itself.
 */
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobBase.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

#include <exception>

namespace RouteCompute
{
namespace
{
// Always queued, with the tag of every queued routing signal, even on the dispatcher thread: the status reports
// under its lock, and a listener that cancels the job would take that lock again on the same thread.
CComputeJobBase::ProgressReporter JobProgressOf(Routing::IRoutingSignals& signals, Library::CDispatcher& engine)
{
    // The queued handler may run after the job is gone, so it copies the id and the numbers; the
    // signals and the engine are held by reference and must outlive the reporter.
    return [&signals, &engine](const CComputeJobBase::Id& id, float progress, int routeNumber)
    {
        engine.RunAsync(Library::CDispatchedHandler::Create(Library::kEmitSignalTag,
                                                            [&signals, id, progress, routeNumber]
                                                            { signals.JobProgress.emit(id, progress, routeNumber); }));
    };
}
}  // namespace

// The id parameter is moved from first, so the provider is given m_pId. This relies on the members
// being declared in the order id, map access, provider.
CComputeJobBase::CComputeJobBase(CComputeJobDispatcher& dispatcher, Id id, Routing::ERouteComputeJobType type,
                                 ProgressReporter reporter)
    : m_dispatcher(dispatcher), m_pId(std::move(id)), m_eJobType(type), m_mapAccess(dispatcher.Maps()),
      m_provider(m_mapAccess, m_pId,
                 reporter ? std::move(reporter) : JobProgressOf(dispatcher.Signals(), dispatcher.Engine()),
                 dispatcher.TrafficAvoids(), dispatcher.Overlays())
{
    Signals().ComputeCancelRequest.connect(this, &CComputeJobBase::CancelRouteRequest);
}

CComputeJobBase::~CComputeJobBase()
{
    // Before the provider goes: a cancel request being emitted on the dispatcher thread is waited for.
    disconnect_all();
    // Still false when neither Execute nor MarkReported was called. The derived part is already
    // destroyed here, so the report uses base members alone.
    if (!m_bReported)
        SignalDropped();
}

Routing::IRoutingSignals& CComputeJobBase::Signals() const
{
    return m_dispatcher.Signals();
}

void CComputeJobBase::Execute()
{
    // Set before anything else, so that the destructor does not add a second report.
    m_bReported = true;
    if (m_bCancelled)
    {
        SignalDropped();
        return;
    }
    try
    {
        ExecuteJob();
        return;
    }
    catch (const std::exception& e)
    {
        MORVA_LOG(Error) << "Compute fatal error: " << (e.what() ? e.what() : "nullptr");
    }
    catch (...)
    {
        MORVA_LOG(Error) << "Compute fatal error: unspecified exception";
    }
    try
    {
        SignalException();
    }
    catch (...)
    {
        // Nothing reaches the pool.
        MORVA_LOG(Error) << "Compute failure report failed";
    }
}

void CComputeJobBase::CancelRouteRequest(Id id)
{
    // Ids are compared by address, not by content. An empty id passes the test and stops the job
    // whatever its own id is.
    if (id && id != m_pId)
        return;
    // The flag holds for a job still in the queue, the stop for one already computing.
    m_bCancelled = true;
    m_provider.StopCompute();
}

void CComputeJobBase::SignalJobStart()
{
    switch (m_eJobType)
    {
    case Routing::Compute:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().PrimaryComputeStarted, m_pId);
        break;
    case Routing::Alternative:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().AlternativeComputeStarted, m_pId);
        break;
    case Routing::Recompute:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RecomputeStarted, m_pId);
        break;
    case Routing::Scout:
        break;
    default:
        MORVA_LOG(Error) << "Unknown ERouteJobType";
    }
}

void CComputeJobBase::SignalJobEnd(const Routing::IRoutingSignals::Route& route)
{
    disconnect_all();
    switch (m_eJobType)
    {
    case Routing::Compute:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().PrimaryComputeFinished, m_pId, route);
        break;
    case Routing::Alternative:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().AlternativeComputeFinished, m_pId, route);
        break;
    case Routing::Recompute:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RecomputeFinished, m_pId, route);
        break;
    case Routing::Scout:
        break;
    default:
        MORVA_LOG(Error) << "Unknown ERouteJobType";
    }
}

Routing::CComputeStatus::EResult CComputeJobBase::FailureResult() const
{
    const Routing::CComputeStatus::EResult result = m_provider.GetStatus().GetLastError();
    return result == Routing::CComputeStatus::csESuccess ? Routing::CComputeStatus::csEGeneral : result;
}

void CComputeJobBase::SignalDropped()
{
    // The result decides what the dispatcher's slot does: csEAlternativeFailed takes one
    // alternative off a computation that goes on, while csEUserCanceled removes its whole registry
    // entry.
    switch (m_eJobType)
    {
    case Routing::Alternative:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, m_pId,
                         Routing::CComputeStatus::csEAlternativeFailed);
        break;
    case Routing::Recompute:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RecomputeError, m_pId,
                         Routing::CComputeStatus::csEUserCanceled);
        break;
    default:
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, m_pId,
                         Routing::CComputeStatus::csEUserCanceled);
    }
}
}  // namespace RouteCompute
