#pragma once

#include "Core/Navigation/NavigationManager.h"
#include "Core/Private/HasUIThreadDispatch.h"
#include "Core/Private/TypeLinker.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"

#include "PAL/System/Sigslot.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Navigation
{
class CWarningSettings;
}  // namespace Navigation

namespace Position
{
class ISDKPosition;
}  // namespace Position

namespace Morva
{
// The analyzer of a notification and back: -1 outside -1..15, resp. for the traffic analyzer, All and any unknown
// kind.
template <>
struct TypeLinkerTempl<Navigation::NavigationManager::ENaviNotification, ::Navigation::ISDKNavigation::ENaviAnalyzer>
{
    ::Navigation::ISDKNavigation::ENaviAnalyzer operator()(Navigation::NavigationManager::ENaviNotification value) const;
};

template <>
struct TypeLinkerTempl<::Navigation::ISDKNavigation::ENaviAnalyzer, Navigation::NavigationManager::ENaviNotification>
{
    Navigation::NavigationManager::ENaviNotification operator()(::Navigation::ISDKNavigation::ENaviAnalyzer value) const;
};
}  // namespace Morva

namespace Morva::Navigation
{
// What the manager works with, all outliving it: the engine's navigation module with the position module it follows,
// the engine's warning settings and the engine thread they all run on. (The trip log hears the vehicle from the
// engine itself.)
struct NavigationManagerServices
{
    ::Navigation::ISDKNavigation& navigation;
    ::Position::ISDKPosition& position;
    ::Navigation::CWarningSettings& warningSettings;
    Library::CDispatcher& dispatcher;
};

// The manager over the engine's navigation module. The module's results come on the engine thread, are converted
// there and queued for the main thread, where the public signals fire; what is still queued when the manager goes is
// dropped. Its commands are queued for the engine thread with what they need of the engine, nothing of the manager,
// so that one still waiting when the manager goes runs all the same. It decides which voice instructions and
// warnings are heard (the engine's own speaking is off while it lives). Needs a UI-thread dispatcher provided (throws
// std::logic_error without one). Made on the main thread, which it resets the warning settings on and switches every
// notification on from; waits there for the engine thread once.
//
//   auto manager = std::make_shared<NavigationManagerImpl>(NavigationManagerServices{...});
//   NavigationManagerServiceLocator::Provide(manager);
class NavigationManagerImpl final : public NavigationManager,
                                    public sigslot::has_slots<sigslot::multi_threaded_local>,
                                    public HasUIThreadDispatch
{
public:
    explicit NavigationManagerImpl(const NavigationManagerServices& engine);
    ~NavigationManagerImpl() override;

    std::shared_ptr<Router::Route> GetCurrentRoute() override;
    float GetRouteProgress() override;
    int32_t GetRouteDistanceToDestination() override;
    int32_t GetRouteTimeToDestination() override;
    std::vector<std::shared_ptr<Router::Waypoint>> GetCurrentRouteWaypoints() override;
    bool StartNavigationWithRoute(std::shared_ptr<Router::Route> route) override;
    void GetCamerasOnRoute(std::shared_ptr<Router::Route> route) override;
    void StopNavigation() override;
    bool IsNavigating() override;
    void SetEnableBackgroundNavigation(bool enable) override;
    bool GetEnableBackgroundNavigation() override;
    void NotifyWithLastValue(ENaviNotification notification) override;
    void ReplayLastAudioInstruction() const override;
    void SetActiveNotifications(const std::vector<ENaviNotification>& notifications) override;
    std::vector<ENaviNotification> GetActiveNotifications() override;

private:
    // Connects the engine signals of the notification's results anew, once each.
    void Reconnect(ENaviNotification notification);
    // Waits for the work on the engine thread; does nothing when the engine does not run.
    void OnEngineSync(const char* name, std::function<void()>&& work) const;
    // Queued for the engine thread, handed the navigation module there: the work holds nothing of the manager.
    void OnNavigation(const char* name, std::function<void(::Navigation::ISDKNavigation&)>&& work) const;
    // On the main thread, unless the manager has gone by then: emit holds the converted result.
    void Post(std::function<void(NavigationManagerImpl&)>&& emit);
    // The delegate asked on the main thread; the sound played on the engine thread after a yes, unless the
    // manager went while the delegate was asked.
    void AskThenPlay(std::function<bool(NavigationManagerDelegate&)>&& ask,
                     std::function<void(::Navigation::ISDKNavigation&)>&& play);

    // The engine's results, on the engine thread.
    void RouteUpdatedCallBack(std::shared_ptr<Routing::IRoute> route);
    void WaypointPassedCallback(unsigned int part);
    void FinishReachedCallback();
    void VehicleTypeCallback(Routing::ERouteVehicle vehicle);
    void OnRouteInfoCallback(const ::Navigation::COnRouteInfo& info);
    void DirectionCallback(const ::Navigation::CDirectionInfo& info);
    void NaviSignCallback(const std::vector<::Navigation::CNaviSignInfo>& signs);
    void HighwayExitCallback(const std::vector<::Navigation::CHighwayExitInfo>& exits);
    void CurrentStreetCallback(const ::Navigation::CStreetInfo& street);
    void SpeedLimitCallback(const ::Navigation::CSpeedLimitInfo& limit);
    void RailwayCallback(const ::Navigation::CRailwayInfo& railway);
    void TurnCallback(const ::Navigation::CTurnInfo& turn);
    void BetterRouteFoundCallBack(const ::Navigation::CScoutInfo& scout);
    void RadarCallback(const ::Navigation::CRadarInfo& radar);
    void RadarsOnRouteCallBack(const std::vector<::Navigation::CRadarInfo>& radars,
                               std::shared_ptr<Routing::IRoute> route);
    // A result that cannot be converted is logged and not delivered: the last delivered one stays.
    void LanesCallback(const ::Navigation::CLanesInfo& lanes);
    void PoiOnRouteCallback(const std::vector<::Navigation::CPoiInfo>& pois, bool final);
    void PoisCallback(const std::vector<::Navigation::CPoiInfo>& pois);
    void AudioInstructionReady(const ::Audio::CInstructionData& instruction);
    void AudioWarningReady(std::shared_ptr<::Navigation::CWarningInfo> warning);

    const NavigationManagerServices m_engine;
    // Written on the caller's thread, read by the handlers that hand it to the engine, whichever runs last.
    const std::shared_ptr<std::atomic<bool>> m_backgroundNavigation = std::make_shared<std::atomic<bool>>(false);
    // The places along the route delivered last, with their identifiers; on the engine thread.
    std::vector<PoiOnRouteInfo> m_poisOnRoute;
    // Gone with the manager: a delegate that stops the framework while it is asked ends the sound's way there.
    const std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
}  // namespace Morva::Navigation
