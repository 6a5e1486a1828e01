// The speed cameras along a whole route, searched on the analyzers' pool and published on the dispatcher.

#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"

#include "Navigation/Source/Analyzers/Radar/RadarSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

namespace Navigation
{
void CSDKNavigation::GetCamerasOnRoute(std::shared_ptr<Routing::IRoute> route)
{
    if (!m_pAnalyzersPool)
        return;
    const CameraSearch search{m_services.mapReader, *m_pAnalyzersPool};
    // A failed read publishes no camera rather than nothing, so that the asker is answered; nothing once the module
    // is deinitialized.
    const std::weak_ptr<bool> alive = m_pAlive;
    const auto publish = [this, alive, route](const std::vector<CRadarInfo>& cameras)
    {
        if (alive.lock())
            m_camerasOnRoute.emit(cameras, route);
    };
    RadarOnRoute::GetCamerasOnRoute(search, m_services.trajectories, route)
        .Then(
            "CamerasOnRoutePublish",
            [publish](Library::CFuture<std::vector<CRadarInfo>> found) { publish(found.GetValue()); },
            m_services.dispatcher)
        .OnFailure(
            "CamerasOnRouteFailed", [publish](std::exception_ptr) { publish({}); }, m_services.dispatcher);
}
}  // namespace Navigation
