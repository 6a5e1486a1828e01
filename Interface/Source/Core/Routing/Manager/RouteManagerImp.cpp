#include "Core/Routing/Manager/Internal/RouteManagerImp.h"

#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Routing/RouteImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <stdexcept>
#include <utility>

namespace Morva::Router
{
std::shared_ptr<RouteManager> RouteManager::SharedRouteManager()
{
    static const std::shared_ptr<RouteManagerImp> manager = std::make_shared<RouteManagerImp>();
    return manager;
}

RouteManagerImp::RouteManagerImp() = default;

RouteManagerImp::~RouteManagerImp()
{
    ClearRouteCache();
    disconnect_all();
}

ERouteManagerError RouteManagerImp::ConvertError(Routing::CComputeStatus::EResult result)
{
    constexpr int32_t kNoErrorRecorded = -99;
    const int32_t engine = result;
    if (engine == kNoErrorRecorded)
        return ERouteManagerError::NoErrorRecorded;
    if (engine <= 0 && engine >= -23)
        return static_cast<ERouteManagerError>(1 - engine);
    return ERouteManagerError::Success;
}

ERecomputeType RouteManagerImp::ConvertRecomputeType(Routing::CComputeStatus::ERecomputeType type)
{
    switch (static_cast<int32_t>(type))
    {
    case 1:
        return ERecomputeType::Partial;
    case 2:
        return ERecomputeType::Full;
    default:
        return ERecomputeType::None;
    }
}

Routing::ISDKRouting* RouteManagerImp::RunningRouting()
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    try
    {
        return engine ? &engine->Routing() : nullptr;
    }
    catch (const std::logic_error&)
    {
        return nullptr;  // an engine made without routing
    }
}

// The module is the running engine's: a stopped engine took its connections along, so a new one is connected anew.
void RouteManagerImp::AttachSignals(Routing::ISDKRouting* routing)
{
    // A later engine's routing may be made where a stopped one's was: the stopped one's signals took the
    // connections along as they went, so the address alone does not tell.
    if (routing == m_attachedTo && is_connected())
        return;
    disconnect_all();
    m_attachedTo = routing;
    routing->RouteComputeError.connect(this, &RouteManagerImp::OnRouteComputeError);
    routing->RouteProgress.connect(this, &RouteManagerImp::OnRouteProgress);
    routing->PrimaryComputeStarted.connect(this, &RouteManagerImp::OnPrimaryComputeStarted);
    routing->AlternativeComputeFinished.connect(this, &RouteManagerImp::OnAlternativeComputeFinished);
    routing->AlternativeComputeFinishedAll.connect(this, &RouteManagerImp::OnAlternativeComputeFinishedAll);
    routing->PrimaryComputeFinished.connect(this, &RouteManagerImp::OnPrimaryComputeFinished);
    routing->RecomputeStarted.connect(this, &RouteManagerImp::OnRecomputeStarted);
    routing->RecomputeFinished.connect(this, &RouteManagerImp::OnRecomputeFinished);
    routing->ScoutPathFinished.connect(this, &RouteManagerImp::OnRouteToPointFound);
}

void RouteManagerImp::ClearRouteCache()
{
    std::lock_guard lock(m_cacheMutex);
    m_routeCache.clear();
}

RoutePtr RouteManagerImp::CachedRoute(const EngineRoute& route)
{
    std::lock_guard lock(m_cacheMutex);
    const auto [entry, added] = m_routeCache.try_emplace(route->GetId());
    if (added)
        entry->second = MakeRoute(route);
    return entry->second;
}

// The manager lives as long as the process, so the deliveries may hold it.
void RouteManagerImp::Post(const EngineId& id, std::function<void(RouteManagerImp&, const RouteIDPtr&)>&& emit)
{
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        return;
    dispatcher->Dispatch([this, id, emit = std::move(emit)] { emit(*this, std::make_shared<RouteIDImpl>(id)); });
}

void RouteManagerImp::OnRouteComputeError(EngineId id, Routing::CComputeStatus::EResult result)
{
    const ERouteManagerError error = ConvertError(result);
    Post(id, [error](RouteManagerImp& self, const RouteIDPtr& job) { self.RouteComputeFailed(job, error); });
}

void RouteManagerImp::OnRouteProgress(EngineId id, float progress, int number)
{
    Post(id, [progress, number](RouteManagerImp& self, const RouteIDPtr& job)
         { self.RouteComputeProgress(job, progress, number); });
}

void RouteManagerImp::OnPrimaryComputeStarted(EngineId id)
{
    Post(id, [](RouteManagerImp& self, const RouteIDPtr& job) { self.RouteComputeStarted(job); });
}

void RouteManagerImp::OnAlternativeComputeFinished(EngineId id, EngineRoute route)
{
    OnRouteCalculated(id, route, /*primary=*/false);
}

void RouteManagerImp::OnAlternativeComputeFinishedAll(EngineId id)
{
    Post(id, [](RouteManagerImp& self, const RouteIDPtr& job) { self.RouteComputeFinished(job); });
}

void RouteManagerImp::OnPrimaryComputeFinished(EngineId id, EngineRoute route)
{
    OnRouteCalculated(id, route, /*primary=*/true);
}

void RouteManagerImp::OnRecomputeStarted(EngineId id)
{
    Post(id, [](RouteManagerImp& self, const RouteIDPtr& job) { self.RouteRecomputeStarted(job); });
}

void RouteManagerImp::OnRecomputeFinished(EngineId id, EngineRoute route)
{
    if (!route)
        return;
    RoutePtr made = CachedRoute(route);
    const ERecomputeType type = ConvertRecomputeType(route->GetRecomputeType());
    Post(id, [made = std::move(made), type](RouteManagerImp& self, const RouteIDPtr& job)
         { self.RouteRecomputeFinished(job, made, type); });
}

void RouteManagerImp::OnRouteToPointFound(EngineId id, EngineRoute route)
{
    std::shared_ptr<RouteInfo> made = MakeRoute(route);
    Post(id, [made = std::move(made)](RouteManagerImp& self, const RouteIDPtr& job)
         { self.RouteInfoComputed(job, made); });
}

// An engine route that is missing, invalid or cannot be made public is dropped without a signal.
void RouteManagerImp::OnRouteCalculated(const EngineId& id, const EngineRoute& route, bool primary)
{
    if (!route || !route->Valid())
        return;
    RoutePtr made = CachedRoute(route);
    if (!made)
        return;
    Post(id,
         [made = std::move(made), primary](RouteManagerImp& self, const RouteIDPtr& job)
         {
             auto& signal = primary ? self.PrimaryRouteComputed : self.AlternativeRouteComputed;
             signal(job, made, ERouteManagerError::Success, Flags(0));
         });
}
}  // namespace Morva::Router
