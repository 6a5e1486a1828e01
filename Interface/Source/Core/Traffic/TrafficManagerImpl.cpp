#include "Core/Traffic/Internal/TrafficManagerImpl.h"

#include "Core/Navigation/TrafficConversions.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"
#include "Core/Routing/RouteImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Root/Source/Log/Log.h"

#include <functional>
#include <utility>

namespace Morva::Traffic
{
namespace
{
using EngineRoute = std::shared_ptr<Routing::IRoute>;

void OnEngine(const char* name, std::function<void(::Context::CEngineContext&)>&& work)
{
    ::Context::CEngineContext& engine = ::Context::CEngineContext::Running();
    engine.Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create(name, [&engine, work = std::move(work)] { work(engine); }));
}

void OnMain(std::function<void()>&& emit)
{
    if (const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared())
        dispatcher->Dispatch(std::move(emit));
}
}  // namespace

TrafficManager* TrafficManager::SharedTrafficManager()
{
    static TrafficManagerImpl manager;
    return &manager;
}

void TrafficManagerImpl::Run(bool run) const
{
    OnEngine("TrafficServiceRun",
             [run](::Context::CEngineContext& engine)
             {
                 if (Online::ISDKOnlineTraffic* const service = engine.OnlineTraffic())
                     service->Run(run);
                 else
                     MORVA_LOG(Warn) << "No online traffic service to " << (run ? "start" : "stop");
             });
}

void TrafficManagerImpl::Start()
{
    Run(true);
}

void TrafficManagerImpl::Stop()
{
    Run(false);
}

// The service's state is the engine thread's. Without a service the answer is the stopped service's.
void TrafficManagerImpl::RequestTrafficOnRoute(std::shared_ptr<Router::Route> route)
{
    if (!route)
        return;
    OnEngine("RequestTrafficOnRoute",
             [this, route = std::move(route)](::Context::CEngineContext& engine)
             {
                 Online::ISDKOnlineTraffic* const service = engine.OnlineTraffic();
                 const EngineRoute engineRoute = Router::RouteImpl::EngineRouteOf(route.get());
                 (service ? service->UpdateTraffic(engineRoute) : Library::MakeReadyFuture(false))
                     .Then(
                         "TrafficOnRouteAnswered",
                         [this, route](Library::CFuture<bool> answered)
                         {
                             answered.GetValue();
                             OnMain([this, route] { OnTrafficDataReady(route); });
                         },
                         engine.Dispatcher());
             });
}

void TrafficManagerImpl::GetTrafficDataOnRoute(std::shared_ptr<Router::Route> route)
{
    EngineRoute engineRoute = Router::RouteImpl::EngineRouteOf(route.get());
    if (!engineRoute)
        return;
    OnEngine("GetTrafficDataOnRoute",
             [this, engineRoute = std::move(engineRoute)](::Context::CEngineContext& engine)
             {
                 Routing::ISDKRouting& routing = engine.Routing();
                 routing.UpdateTrafficDataOnRoute(engineRoute)
                     .Then(
                         "TrafficDataOnRoute",
                         [this, &routing](Library::CFuture<EngineRoute> updated)
                         {
                             const EngineRoute laid = updated.GetValue();
                             const double delay =
                                 routing.GetDelayOnRoute(std::make_shared<Routing::CRouteTrace>(laid, 0, 0));
                             TrafficNotification notification = MakeTrafficNotification(
                                 ::Navigation::CTrafficInfo(laid, units::time::second_t(delay)));
                             OnMain([this, notification = std::move(notification)] { OnTrafficData(notification); });
                         },
                         engine.Dispatcher());
             });
}
}  // namespace Morva::Traffic
