/*
 * Turns calls on the public manager into work on the engine thread and ties the engine's signals
 * to the manager's callbacks. Commands are queued through OnNavigation and return at once, while
 * getters that read the engine go through OnEngineSync and block the caller until the value is
 * there. One table pairs notifications with engine analyzers and serves both directions of the
 * conversion. SetActiveNotifications uses it to connect signals first and then switch analyzers,
 * and the constructor calls it once with the full list. Results come back through the callbacks,
 * which hand them to the main thread with Post.
 */
#include "Core/Navigation/NavigationManagerImpl.h"

#include "Core/Navigation/GuidanceConversions.h"
#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Navigation/RouteWaypoints.h"
#include "Core/Navigation/WarningsSettingsImpl.h"
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/RouteImpl.h"
#include "Core/Routing/SettingsConversions.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>

namespace Morva
{
namespace
{
using Notification = Navigation::NavigationManager::ENaviNotification;
using Analyzer = ::Navigation::ISDKNavigation::ENaviAnalyzer;

// The analyzer of each notification 0..15: the traffic analyzer (11) stands for none.
constexpr Analyzer kAnalyzerOf[] = {
    Analyzer::SpeedLimit,    Analyzer::Lanes,        Analyzer::NaviSign,    Analyzer::Railway,
    Analyzer::DangerTurn,    Analyzer::PoiOnRoute,   Analyzer::CurrentStreet, Analyzer::Directions,
    Analyzer::Instructions,  Analyzer::WaypointPass, Analyzer::Radar,       Analyzer::HighwayExit,
    Analyzer::VehicleType,   Analyzer::OnRouteInfo,  Analyzer::Pois,        Analyzer::Scout,
};
// Taken from the table's size, so the bounds check below and the constructor's loop follow when a
// row is added.
constexpr int32_t kNotifications = static_cast<int32_t>(std::size(kAnalyzerOf));
}  // namespace

// The notification's number is the row: 10 gives Radar, 15 gives Scout, while 16 or a negative
// number gives -1. The order of the table is therefore part of the conversion, and a row moved
// pairs two kinds wrongly.
Analyzer TypeLinkerTempl<Notification, Analyzer>::operator()(Notification value) const
{
    const int32_t index = static_cast<int32_t>(value);
    return index >= 0 && index < kNotifications ? kAnalyzerOf[index] : static_cast<Analyzer>(-1);
}

// Searches the same table backwards, so the row found is the notification's number: HighwayExit
// stands in row 11 and gives notification 11. This works because no analyzer stands in the table
// twice.
Notification TypeLinkerTempl<Analyzer, Notification>::operator()(Analyzer value) const
{
    const auto found = std::find(std::begin(kAnalyzerOf), std::end(kAnalyzerOf), value);
    return found == std::end(kAnalyzerOf) ? Notification::Invalid
                                          : static_cast<Notification>(found - std::begin(kAnalyzerOf));
}
}  // namespace Morva

namespace Morva::Navigation
{
// The order matters: the engine's own speaking is switched off and waited for before a signal is
// connected, and the settings exist before the first callback can come.
NavigationManagerImpl::NavigationManagerImpl(const NavigationManagerServices& engine) : m_engine(engine)
{
    // Before any instruction reaches the manager, so that none is heard twice.
    OnEngineSync("SpeakInstructionsItself", [&navigation = m_engine.navigation]
                 { navigation.SpeakInstructionsItself(false); });
    m_settings = std::make_unique<WarningsSettingsImpl>(m_engine.warningSettings);
    // These three connections belong to no notification. Reconnect has no case for them, so route
    // changes, camera lists and warning sounds keep coming whatever SetActiveNotifications is
    // given.
    m_engine.navigation.m_currentRouteChanged.connect(this, &NavigationManagerImpl::RouteUpdatedCallBack);
    m_engine.navigation.m_camerasOnRoute.connect(this, &NavigationManagerImpl::RadarsOnRouteCallBack);
    m_engine.navigation.m_audioWarningReady.connect(this, &NavigationManagerImpl::AudioWarningReady);
    // With every number from 0 to 15 in the list, nothing is left to remove: each kind is
    // connected and its analyzer added.
    std::vector<ENaviNotification> all;
    for (int32_t n = 0; n < kNotifications; ++n)
        all.push_back(static_cast<ENaviNotification>(n));
    SetActiveNotifications(all);
}

// No engine result reaches the manager once its members start to go; what it queued for the main thread is dropped
// afterwards, by the dispatch base. The engine speaks its instructions again.
NavigationManagerImpl::~NavigationManagerImpl()
{
    // The slot base would disconnect too, but only after the members are destroyed. Done here, a
    // callback cannot start on members already gone.
    disconnect_all();
    // Queued without waiting, which is possible because the work uses the navigation module alone,
    // and that outlives the manager.
    OnNavigation("SpeakInstructionsItself", [](::Navigation::ISDKNavigation& navigation)
                 { navigation.SpeakInstructionsItself(true); });
}

// Because the call waits, the work may capture the caller's local variables by reference. Work
// handed to OnNavigation must not do that.
void NavigationManagerImpl::OnEngineSync(const char* name, std::function<void()>&& work) const
{
    m_engine.dispatcher.RunSync(Library::CDispatchedHandler::Create(name, std::move(work)));
}

void NavigationManagerImpl::OnNavigation(const char* name,
                                         std::function<void(::Navigation::ISDKNavigation&)>&& work) const
{
    // The capture binds to the navigation module itself and not to m_engine, so it stays valid
    // after the manager is destroyed.
    m_engine.dispatcher.RunAsync(Library::CDispatchedHandler::Create(
        name, [&navigation = m_engine.navigation, work = std::move(work)] { work(navigation); }));
}

void NavigationManagerImpl::Post(std::function<void(NavigationManagerImpl&)>&& emit)
{
    // Capturing this is allowed only because the dispatch base drops what is still queued when the
    // manager goes. The callbacks therefore pass their results by value and get the manager back
    // as the argument.
    Dispatch([this, emit = std::move(emit)] { emit(*this); });
}

// True means that the command was queued, not that navigation has started. False means that the
// route gave no engine route, and then nothing is queued.
bool NavigationManagerImpl::StartNavigationWithRoute(std::shared_ptr<Router::Route> route)
{
    std::shared_ptr<Routing::IRoute> engineRoute = Router::RouteImpl::EngineRouteOf(route.get());
    if (!engineRoute)
        return false;
    OnNavigation("StartNavigationWithRoute",
                 [engineRoute = std::move(engineRoute)](::Navigation::ISDKNavigation& navigation)
                 {
                     // Compared when the work runs, not when the caller asked, so route changes
                     // made by then count. The identifiers decide: another object with the current
                     // route's identifier is ignored as well, and the caller has already been told
                     // true.
                     const std::shared_ptr<Routing::IRoute> current = navigation.GetCurrentRoute();
                     if (current && current->GetId() == engineRoute->GetId())
                     {
                         MORVA_LOG(Warn) << "Trying to set route for navigation that is same as current - ignoring";
                         return;
                     }
                     navigation.SetCurrentRoute(engineRoute);
                 });
    return true;
}

// The cameras are not returned here but arrive later in RadarsOnRouteCallBack, together with their
// route. A route without an engine route is dropped silently, so no answer follows.
void NavigationManagerImpl::GetCamerasOnRoute(std::shared_ptr<Router::Route> route)
{
    std::shared_ptr<Routing::IRoute> engineRoute = Router::RouteImpl::EngineRouteOf(route.get());
    if (!engineRoute)
        return;
    OnNavigation("GetCamerasOnRoute", [engineRoute = std::move(engineRoute)](::Navigation::ISDKNavigation& navigation)
                 { navigation.GetCamerasOnRoute(engineRoute); });
}

void NavigationManagerImpl::StopNavigation()
{
    // Navigation ends by setting no route. The signal connections and the active analyzers are
    // left as they are, ready for the next route.
    OnNavigation("StopNavigation", [](::Navigation::ISDKNavigation& navigation) { navigation.SetCurrentRoute(nullptr); });
}

bool NavigationManagerImpl::IsNavigating()
{
    // The starting value is also the answer when the work does not run because the engine is
    // stopped. The other blocking getters work the same way, with null, zero or an empty list.
    bool navigating = false;
    OnEngineSync("IsNavigating", [this, &navigating] { navigating = m_engine.navigation.IsNavigating(); });
    return navigating;
}

// Made on the engine thread, where the engine route may change under a reader elsewhere.
std::shared_ptr<Router::Route> NavigationManagerImpl::GetCurrentRoute()
{
    std::shared_ptr<Router::Route> route;
    OnEngineSync("GetCurrentRoute",
                 [this, &route] { route = Router::PublicRoute(m_engine.navigation.GetCurrentRoute()); });
    return route;
}

float NavigationManagerImpl::GetRouteProgress()
{
    float progress = 0.0f;
    OnEngineSync("GetRouteProgress", [this, &progress] { progress = m_engine.navigation.GetRouteProgress(); });
    return progress;
}

int32_t NavigationManagerImpl::GetRouteDistanceToDestination()
{
    int32_t metres = 0;
    OnEngineSync("GetRouteDistanceToDestination",
                 [this, &metres]
                 {
                     // The distance comes from the position module's trace, not from the
                     // navigation module. Without a trace the result stays 0, so 0 does not by
                     // itself mean that the destination is reached.
                     if (const std::shared_ptr<Routing::CRouteTrace> trace = m_engine.position.GetCurrentRouteTrace())
                         metres = WholeUnits(trace->GetDistanceToEnd());
                 });
    return metres;
}

int32_t NavigationManagerImpl::GetRouteTimeToDestination()
{
    int32_t seconds = 0;
    OnEngineSync("GetRouteTimeToDestination",
                 [this, &seconds]
                 {
                     // As with the distance, 0 seconds is also the answer while there is no trace.
                     if (const std::shared_ptr<Routing::CRouteTrace> trace = m_engine.position.GetCurrentRouteTrace())
                         seconds = WholeUnits(trace->GetTimeToEnd());
                 });
    return seconds;
}

std::vector<std::shared_ptr<Router::Waypoint>> NavigationManagerImpl::GetCurrentRouteWaypoints()
{
    std::vector<std::shared_ptr<Router::Waypoint>> waypoints;
    OnEngineSync("GetCurrentRouteWaypoints",
                 [this, &waypoints]
                 {
                     // Route and trace are read in one piece of engine work, since the part index
                     // taken from the trace is applied to this route. If either is missing, the
                     // list stays empty.
                     const std::shared_ptr<Routing::IRoute> route = m_engine.navigation.GetCurrentRoute();
                     const std::shared_ptr<Routing::CRouteTrace> trace = m_engine.position.GetCurrentRouteTrace();
                     if (!route || !trace)
                         return;
                     size_t element = 0;
                     size_t part = 0;
                     // Fills both indices, but only the part matters here: it tells RouteWaypoints
                     // which stretch of the route is being driven.
                     Routing::CRouteTrace::GetCurrentRoutePartIndex(trace.get(), element, part);
                     waypoints = RouteWaypoints(*route, static_cast<int32_t>(part));
                 });
    return waypoints;
}

void NavigationManagerImpl::SetEnableBackgroundNavigation(bool enable)
{
    // Stored before the work is queued, and the work reads the flag only when it runs. After true
    // and then false in quick succession, both handlers may pass false, but the engine ends with
    // the value stored last. The shared pointer keeps the flag alive for work that outlasts the
    // manager.
    m_backgroundNavigation->store(enable);
    OnNavigation("SetEnableBackgroundNavigation",
                 [flag = m_backgroundNavigation](::Navigation::ISDKNavigation& navigation)
                 { navigation.EnableBackgroundNavigation(flag->load()); });
}

bool NavigationManagerImpl::GetEnableBackgroundNavigation()
{
    // Answers with the value asked for last without waiting for the engine, which may not have
    // received it yet.
    return m_backgroundNavigation->load();
}

void NavigationManagerImpl::NotifyWithLastValue(ENaviNotification notification)
{
    const Analyzer analyzer = TypeLinkerTempl<ENaviNotification, Analyzer>()(notification);
    OnNavigation("NotifyWithLastValue", [analyzer](::Navigation::ISDKNavigation& navigation)
                 { navigation.NotifyWithLastValue(analyzer); });
}

void NavigationManagerImpl::ReplayLastAudioInstruction() const
{
    OnNavigation("ReplayLastAudioInstruction",
                 [](::Navigation::ISDKNavigation& navigation) { navigation.ForceAudioInstruction(); });
}

// The list replaces the active set and does not add to it. Given Radar and Lanes, those two
// analyzers are added and the other 14 removed; an empty list removes all 16. A kind left out
// loses its analyzer, while its signal connection stays.
void NavigationManagerImpl::SetActiveNotifications(const std::vector<ENaviNotification>& notifications)
{
    std::unordered_set<Analyzer> removed;
    for (const Analyzer analyzer : kAnalyzerOf)
        removed.insert(analyzer);
    std::vector<Analyzer> added;
    for (const ENaviNotification notification : notifications)
    {
        // Invalid has no row in the table and would otherwise send the engine an analyzer of -1.
        if (notification == ENaviNotification::Invalid)
            continue;
        // Connected before the analyzers are queued, so the first result of a newly added one
        // already finds its callback.
        Reconnect(notification);
        const Analyzer analyzer = TypeLinkerTempl<ENaviNotification, Analyzer>()(notification);
        removed.erase(analyzer);
        added.push_back(analyzer);
    }
    OnNavigation("SetActiveNotifications",
                 [removed = std::move(removed), added = std::move(added)](::Navigation::ISDKNavigation& navigation)
                 {
                     // The two sets share no analyzer, so one that stays active is never removed
                     // in between; it is just added again.
                     for (const Analyzer analyzer : removed)
                         navigation.RemoveWarnAnalyzer(analyzer);
                     for (const Analyzer analyzer : added)
                         navigation.AddWarnAnalyzer(analyzer);
                 });
}

// Asks the engine and keeps no copy in the manager. An analyzer outside the table, such as the
// traffic one, appears as Invalid, which SetActiveNotifications skips, so the list can be handed
// back unchanged.
std::vector<NavigationManager::ENaviNotification> NavigationManagerImpl::GetActiveNotifications()
{
    std::vector<Analyzer> analyzers;
    OnEngineSync("GetActiveNotifications", [this, &analyzers] { m_engine.navigation.GetActiveWarnAnalyzers(analyzers); });
    std::vector<ENaviNotification> notifications;
    for (const Analyzer analyzer : analyzers)
        notifications.push_back(TypeLinkerTempl<Analyzer, ENaviNotification>()(analyzer));
    return notifications;
}

// A signal connected anew replaces its connection: a kind given twice is heard once.
template <class... Args, class Callback>
static void ConnectOnce(sigslot::signal<Args...>& signal, NavigationManagerImpl* manager, Callback callback)
{
    signal.disconnect(manager);
    signal.connect(manager, callback);
}

// Only connects signals; the analyzers are switched by SetActiveNotifications. A new notification
// therefore needs both a row in the table at its own number and a case here.
void NavigationManagerImpl::Reconnect(ENaviNotification notification)
{
    ::Navigation::INavigationSignals& engine = m_engine.navigation;
    switch (notification)
    {
    case ENaviNotification::SpeedLimit:
        ConnectOnce(engine.m_speedLimitChanged, this, &NavigationManagerImpl::SpeedLimitCallback);
        break;
    case ENaviNotification::Lanes:
        ConnectOnce(engine.m_lanesChanged, this, &NavigationManagerImpl::LanesCallback);
        break;
    case ENaviNotification::PoisOnRoute:
        ConnectOnce(engine.m_poisOnRouteChanged, this, &NavigationManagerImpl::PoiOnRouteCallback);
        break;
    case ENaviNotification::InstructionAudio:
        // Unlike its neighbours, this callback fires no public signal: it plays the instruction or
        // asks the delegate first.
        ConnectOnce(engine.m_instructionReady, this, &NavigationManagerImpl::AudioInstructionReady);
        break;
    case ENaviNotification::Pois:
        ConnectOnce(engine.m_poisChanged, this, &NavigationManagerImpl::PoisCallback);
        break;
    case ENaviNotification::RailwayCrossing:
        ConnectOnce(engine.m_railwayChanged, this, &NavigationManagerImpl::RailwayCallback);
        break;
    case ENaviNotification::SharpCurve:
        ConnectOnce(engine.m_dangerTurnChanged, this, &NavigationManagerImpl::TurnCallback);
        break;
    case ENaviNotification::CurrentStreet:
        ConnectOnce(engine.m_currentStreetChanged, this, &NavigationManagerImpl::CurrentStreetCallback);
        break;
    case ENaviNotification::Radar:
        ConnectOnce(engine.m_radarChanged, this, &NavigationManagerImpl::RadarCallback);
        break;
    case ENaviNotification::BetterRoute:
        ConnectOnce(engine.m_betterRouteFound, this, &NavigationManagerImpl::BetterRouteFoundCallBack);
        break;
    case ENaviNotification::Signposts:
        ConnectOnce(engine.m_signpostsChanged, this, &NavigationManagerImpl::NaviSignCallback);
        break;
    case ENaviNotification::Direction:
        ConnectOnce(engine.m_directionChanged, this, &NavigationManagerImpl::DirectionCallback);
        break;
    case ENaviNotification::WaypointPassed:
        // One notification covers two engine signals, since the end of the route is announced
        // apart from the via points.
        ConnectOnce(engine.m_finishReached, this, &NavigationManagerImpl::FinishReachedCallback);
        ConnectOnce(engine.m_waypointPassed, this, &NavigationManagerImpl::WaypointPassedCallback);
        break;
    case ENaviNotification::HighwayExit:
        ConnectOnce(engine.m_highwayExitsChanged, this, &NavigationManagerImpl::HighwayExitCallback);
        break;
    case ENaviNotification::TransportMode:
        ConnectOnce(engine.m_vehicleTypeChanged, this, &NavigationManagerImpl::VehicleTypeCallback);
        break;
    case ENaviNotification::RouteInfo:
        ConnectOnce(engine.m_onRouteInfoChanged, this, &NavigationManagerImpl::OnRouteInfoCallback);
        break;
    default:
        break;
    }
}
}  // namespace Morva::Navigation
