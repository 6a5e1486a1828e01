/*
 * Runs the jobs that compute alternatives to a finished route and report them through the
 * dispatcher's signals. Both job classes follow one sequence: check the source route, signal the
 * start, have the provider compute, then signal either the alternative or csEAlternativeFailed.
 * The avoid job repeats this for a second alternative and feeds its first result back in, while
 * the regular job computes a single one of its given type.
 */
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CAlternativeJobs.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
namespace
{
// Shared by both jobs, so an exception reaches listeners as csEGeneral, distinct from the
// csEAlternativeFailed of a computation that found nothing.
void ReportAlternativeException(CComputeJobDispatcher& dispatcher, const CComputeJobBase::Id& id)
{
    MORVA_LOG(Error) << "Alternative compute ended with exception";
    EmitOnDispatcher(dispatcher.Engine(), dispatcher.Signals().RouteComputeError, id,
                     Routing::CComputeStatus::csEGeneral);
}
}  // namespace

CAvoidAlternativeJob::CAvoidAlternativeJob(CComputeJobDispatcher& dispatcher, std::shared_ptr<Routing::IRoute> route,
                                           const Id& id)
    : CComputeJobBase(dispatcher, id, Routing::Alternative), m_routes{std::move(route)}
{
}

void CAvoidAlternativeJob::ExecuteJob()
{
    // The constructor puts exactly one entry in the list, possibly null, so front() exists on the
    // first run.
    if (!m_routes.front())
    {
        MORVA_LOG(Error) << "Calling avoid alternative with empty source route.";
        return;
    }
    // Each round has its own start and end signal.
    for (int n = 0; n < 2; ++n)
    {
        SignalJobStart();
        auto alternative = Provider().DirectAlternativeCompute(m_routes, Routing::ERouteAlternativeType::Avoid);
        // A failure ends the loop. In the second round the first alternative has already been
        // reported and stays valid; in the first round no further alternative has been registered.
        if (!alternative)
        {
            EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                             Routing::CComputeStatus::csEAlternativeFailed);
            return;
        }
        // The second round compares against this one too: it is given the source route and the
        // first alternative.
        m_routes.push_back(alternative);
        // The primary job counted the first; the second is counted before the first is reported.
        if (n == 0)
            EmitOnDispatcher(Dispatcher().Engine(), Signals().AlternativeRegister, RouteId(),
                             Routing::ERouteAlternativeType::Avoid);
        // Set before SignalJobEnd so that the route already names its parent when it is reported.
        alternative->SetParentProcessID(RouteId());
        SignalJobEnd(alternative);
    }
}

void CAvoidAlternativeJob::SignalException()
{
    ReportAlternativeException(Dispatcher(), RouteId());
}

CRegularAlternativeJob::CRegularAlternativeJob(CComputeJobDispatcher& dispatcher, const Id& id,
                                               Routing::ERouteAlternativeType type,
                                               std::shared_ptr<Routing::IRoute> route)
    : CComputeJobBase(dispatcher, id, Routing::Alternative), m_pRoute(std::move(route)), m_eType(type)
{
}

void CRegularAlternativeJob::ExecuteJob()
{
    if (!m_pRoute)
    {
        MORVA_LOG(Error) << "Calling regular alternative with empty source route.";
        return;
    }
    SignalJobStart();
    auto alternative = Provider().DirectAlternativeCompute({m_pRoute}, m_eType);
    if (!alternative)
    {
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                         Routing::CComputeStatus::csEAlternativeFailed);
        return;
    }
    // The parent is taken from the source route, which therefore must have its own parent set
    // before this job is queued.
    alternative->SetParentProcessID(m_pRoute->GetParentProcessID());
    SignalJobEnd(alternative);
}

void CRegularAlternativeJob::SignalException()
{
    ReportAlternativeException(Dispatcher(), RouteId());
}
}  // namespace RouteCompute
