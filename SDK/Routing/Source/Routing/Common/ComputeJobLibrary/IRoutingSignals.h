#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "PAL/System/Sigslot.h"

#include <memory>

namespace Routing
{
class CRouteTrace;
class IRoute;
class IRouteID;

// Every step of every route computation, offline or online. Emitted only on the engine dispatcher thread (an
// emission from another thread is queued there), so listeners run there in posting order. Progress is a fraction
// 0..1 and the route number the id of the route being computed (-1 before it is known).
//
//   routing->PrimaryComputeFinished.connect(&listener, &CListener::OnRoute);
class IRoutingSignals
{
public:
    using Id = std::shared_ptr<IRouteID>;
    using Route = std::shared_ptr<IRoute>;
    using Trace = std::shared_ptr<CRouteTrace>;
    using Result = CComputeStatus::EResult;

    virtual ~IRoutingSignals() = default;

    sigslot::signal<Id> PrimaryComputeStarted;
    sigslot::signal<Id, Route> PrimaryComputeFinished;
    sigslot::signal<Id> RecomputeStarted;
    sigslot::signal<Id, Route> RecomputeFinished;
    sigslot::signal<Id, Result> RecomputeError;
    sigslot::signal<Id, ERouteAlternativeType> AlternativeRegister;
    sigslot::signal<Id> AlternativeComputeStarted;
    sigslot::signal<Id, Route> AlternativeComputeFinished;
    // The primary route and every alternative of the id are done (never for scouts).
    sigslot::signal<Id> AlternativeComputeFinishedAll;
    sigslot::signal<Id, Trace, Route> ScoutComputeFinished;
    sigslot::signal<Id, Route> ScoutPathFinished;
    // A computation failed or was cancelled; with -15 one alternative failed and the computation goes on.
    sigslot::signal<Id, Result> RouteComputeError;
    // Every live job stops when the id is its own or empty.
    sigslot::signal<Id> ComputeCancelRequest;
    sigslot::signal<Id, float, int> JobProgress;
    // JobProgress of the job of the first and of the last registered computation.
    sigslot::signal<Id, float, int> FirstJobProgress;
    sigslot::signal<Id, float, int> RouteProgress;
};
}  // namespace Routing
