#import "ObjC/Navigation/MVNavigation.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/Private/EngineCall.h"

#import <Foundation/NSException.h>
#import <Foundation/NSValue.h>

#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Private/SignalToLambda.h"

#include "Root/Source/Log/Log.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using namespace Morva::Navigation;
using Notification = NavigationManager::ENaviNotification;
using Morva::Router::ETransportMode;

MVNavigation* g_sharedNavigation = nil;
dispatch_once_t g_sharedNavigationOnce = 0;

// By MVNavigationNotification.
const Notification kNotifications[] = {
    Notification::CurrentStreet, Notification::Direction,   Notification::Signposts,    Notification::Radar,
    Notification::RailwayCrossing, Notification::SharpCurve, Notification::WaypointPassed, Notification::Lanes,
    Notification::PoisOnRoute,   Notification::InstructionAudio, Notification::HighwayExit, Notification::RouteInfo,
    Notification::Pois,          Notification::BetterRoute, Notification::SpeedLimit,
};

// The manager held while it is called; null, logged, while the framework does not run.
std::shared_ptr<NavigationManager> Manager(const char* what)
{
    std::shared_ptr<NavigationManager> manager = NavigationManagerServiceLocator::Shared();
    if (!manager)
        MORVA_LOG(Error) << "No navigation manager for " << what << " (the framework does not run)";
    return manager;
}

// The manager's call, when there is a manager and it returns; else the answer stays as it was.
template <class Call> void OnManager(const char* what, Call&& call)
{
    if (const std::shared_ptr<NavigationManager> manager = Manager(what))
        ObjCPrivate::CallEngine(what, [&] { call(*manager); });
}

std::shared_ptr<Morva::Router::Route> SdkRoute(MVRoute* route)
{
    return route != nil ? [route sdkRoutePtr] : nullptr;
}

// The adapter of one signal: nothing converted unless the delegate answers the selector, the delegate read again
// for the call.
template <class... Args, class Send>
Morva::PermanentSignals::Slot* Forward(const ObjCRuntime::WeakReference& weakSelf,
                                       Morva::Sigslot::signal<Args...>& signal, SEL selector, Send send)
{
    return Morva::SignalToLambda<Args...>::Create(
        [weakSelf, selector, send](Args... args)
        {
            MVNavigation* const navigation = weakSelf.Get();
            if (![[navigation delegate] respondsToSelector:selector])
                return;
            send(navigation, args...);
        },
        signal);
}

// A camera of no kind has no object: MVRadar refuses the kind None.
MVRadar* RadarOf(const RadarInfo& radar)
{
    return radar.type != ERadarType::None ? [[[MVRadar alloc] initWithRadar:radar] autorelease] : nil;
}

MVRoute* RouteOf(const std::shared_ptr<Morva::Router::Route>& route)
{
    return route ? [[[MVRoute alloc] initWithSdkRoute:route] autorelease] : nil;
}

MVAlternativeRoute* AlternativeOf(const AlternativeRouteInfo& alternative)
{
    return alternative.route ? [[[MVAlternativeRoute alloc] initWithRouteInfo:alternative] autorelease] : nil;
}

// One object of the class per record, in order; nil for none when asked.
template <class Record, class Make> NSMutableArray* Objects(const std::vector<Record>& records, Make make)
{
    NSMutableArray* const objects = [NSMutableArray arrayWithCapacity:records.size()];
    for (const Record& record : records)
        if (id const made = make(record))
            [objects addObject:made];
    return objects;
}

template <class Record, class Make> NSArray* ListOrNil(const std::vector<Record>& records, Make make)
{
    return records.empty() ? nil : [NSArray arrayWithArray:Objects(records, make)];
}

// The transport mode's constant, or Unknown where transportModeFrom: has none.
MVTransportMode KnownTransportMode(ETransportMode mode)
{
    if (mode != ETransportMode::Pedestrian && mode != ETransportMode::Car)
        return MVTransportModeUnknown;
    return [MVNavigation transportModeFrom:mode];
}
}  // namespace

@interface MVNavigation ()
- (void)connectSignals;
@end

@implementation MVNavigation

+ (MVNavigation*)sharedNavigation
{
    if (![MVContext isInitialized])
        return nil;
    dispatch_once(&g_sharedNavigationOnce, [] { g_sharedNavigation = [[MVNavigation alloc] initSingleton]; });
    return g_sharedNavigation;
}

+ (void)destroySharedInstance
{
    [g_sharedNavigation release];
    g_sharedNavigation = nil;
    g_sharedNavigationOnce = 0;
}

- (instancetype)initSingleton
{
    if (!(self = [super init]))
        return nil;
    _settings = [[MVWarningSettings alloc] init];
    _sdkNaviDelegate = new NavigationDelegate(self);
    if (const std::shared_ptr<NavigationManager> manager = Manager("initSingleton"))
    {
        [self connectSignals];
        manager->m_delegate = _sdkNaviDelegate;
    }
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    // Only its own: a manager of a later start asks another object, or none.
    if (const std::shared_ptr<NavigationManager> manager = NavigationManagerServiceLocator::Shared())
    {
        NavigationManagerDelegate* asked = _sdkNaviDelegate;
        manager->m_delegate.compare_exchange_strong(asked, nullptr);
    }
    delete _sdkNaviDelegate;
    [_settings release];
    [super dealloc];
}

- (void)connectSignals
{
    const ObjCRuntime::WeakReference weakSelf(self);
    const std::shared_ptr<NavigationManager> held = NavigationManagerServiceLocator::Shared();
    NavigationManager& manager = *held;
    _slots.insert(Forward(weakSelf, manager.OnCurrentStreetChanged, @selector(navigation:didUpdatePositionInfo:),
                          [](MVNavigation* navigation, const StreetInfo& street)
                          {
                              MVPositionInfo* const info =
                                  street.coordinate.IsValidGeo()
                                      ? [[[MVPositionInfo alloc] initWithStreetInfo:street] autorelease]
                                      : nil;
                              [[navigation delegate] navigation:navigation didUpdatePositionInfo:info];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnSpeedLimitChanged, @selector(navigation:didUpdateSpeedLimit:),
                          [](MVNavigation* navigation, const SpeedLimitInfo& limit)
                          {
                              MVSpeedLimit* const made =
                                  limit.speedLimit > 0.0f || std::isnan(limit.speedLimit)
                                      ? [[[MVSpeedLimit alloc] initWithSpeedLimit:limit] autorelease]
                                      : nil;
                              [[navigation delegate] navigation:navigation didUpdateSpeedLimit:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnLaneAssistChanged, @selector(navigation:didUpdateLanesInformation:),
                          [](MVNavigation* navigation, const LaneAssistInfo& lanes)
                          {
                              MVLanesInformation* const made =
                                  !lanes.roadsInLevels.empty()
                                      ? [[[MVLanesInformation alloc] initWithLaneInfo:lanes] autorelease]
                                      : nil;
                              [[navigation delegate] navigation:navigation didUpdateLanesInformation:made];
                          }));
    _slots.insert(Forward(
        weakSelf, manager.OnSignpostsChanged, @selector(navigation:didUpdateSignpost:),
        [](MVNavigation* navigation, const std::vector<NaviSignInfo>& signs)
        {
            NSArray* const made = ListOrNil(
                signs, [](const NaviSignInfo& sign)
                { return [[[MVSignpost alloc] initWithSignpostInfo:sign] autorelease]; });
            [[navigation delegate] navigation:navigation didUpdateSignpost:made];
        }));
    _slots.insert(Forward(weakSelf, manager.OnDirectionChanged, @selector(navigation:didUpdateDirection:),
                          [](MVNavigation* navigation, const DirectionInfo& direction)
                          {
                              MVInstruction* const made =
                                  direction.primaryManeuver.valid
                                      ? [[[MVInstruction alloc] initWithDirectionInfo:direction] autorelease]
                                      : nil;
                              [[navigation delegate] navigation:navigation didUpdateDirection:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnRailwayCrossingChanged, @selector(navigation:didUpdateRailwayCrossing:),
                          [](MVNavigation* navigation, const RailwayInfo& crossing)
                          {
                              MVRailwayCrossing* const made =
                                  crossing.position.IsValidGeo()
                                      ? [[[MVRailwayCrossing alloc] initWithRailway:crossing] autorelease]
                                      : nil;
                              [[navigation delegate] navigation:navigation didUpdateRailwayCrossing:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnSharpCurveChanged, @selector(navigation:didUpdateSharpCurve:),
                          [](MVNavigation* navigation, const TurnInfo& turn)
                          {
                              MVSharpCurve* const made =
                                  turn.position.IsValidGeo()
                                      ? [[[MVSharpCurve alloc] initWithTurnInfo:turn] autorelease]
                                      : nil;
                              [[navigation delegate] navigation:navigation didUpdateSharpCurve:made];
                          }));
    _slots.insert(Forward(
        weakSelf, manager.OnPoisOnRouteChanged, @selector(navigation:didUpdatePoisOnRoute:),
        [](MVNavigation* navigation, const std::vector<PoiOnRouteInfo>& pois)
        {
            NSMutableArray* const made = Objects(pois, [](const PoiOnRouteInfo& poi)
                                                 { return [[[MVPoiOnRoute alloc] initWithPoiOnRoute:poi] autorelease]; });
            [[navigation delegate] navigation:navigation didUpdatePoisOnRoute:made];
        }));
    _slots.insert(Forward(
        weakSelf, manager.OnPoisChanged, @selector(navigation:didUpdatePois:),
        [](MVNavigation* navigation, const std::vector<Morva::Places::PoiQuickInfo>& pois)
        {
            NSMutableArray* const made = Objects(pois, [](const Morva::Places::PoiQuickInfo& poi)
                                                 { return [[[MVPoiInfo alloc] initWithSdkPoiInfo:poi] autorelease]; });
            [[navigation delegate] navigation:navigation didUpdatePois:made];
        }));
    _slots.insert(Forward(weakSelf, manager.OnBetterRouteFound, @selector(navigation:didFindBetterRoute:),
                          [](MVNavigation* navigation, const AlternativeRouteInfo& alternative)
                          {
                              MVAlternativeRoute* const made = AlternativeOf(alternative);
                              [[navigation delegate] navigation:navigation didFindBetterRoute:made];
                          }));
    _slots.insert(Forward(
        weakSelf, manager.OnHighwayExitsChanged, @selector(navigation:didUpdateHighwayExit:),
        [](MVNavigation* navigation, const std::vector<HighwayExitInfo>& exits)
        {
            NSArray* const made = ListOrNil(
                exits, [](const HighwayExitInfo& exit)
                { return [[[MVHighwayExit alloc] initWithHighwayInfo:exit] autorelease]; });
            [[navigation delegate] navigation:navigation didUpdateHighwayExit:made];
        }));
    _slots.insert(Forward(weakSelf, manager.OnRadarChanged, @selector(navigation:didUpdateRadar:),
                          [](MVNavigation* navigation, const RadarInfo& radar)
                          {
                              MVRadar* const made = RadarOf(radar);
                              [[navigation delegate] navigation:navigation didUpdateRadar:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnWaypointPassed, @selector(navigation:didPassWaypointWithIndex:),
                          [](MVNavigation* navigation, unsigned int index)
                          { [[navigation delegate] navigation:navigation didPassWaypointWithIndex:index]; }));
    _slots.insert(Forward(weakSelf, manager.OnFinishReached, @selector(navigationManagerDidReachFinish:),
                          [](MVNavigation* navigation) { [[navigation delegate] navigationManagerDidReachFinish:navigation]; }));
    _slots.insert(Forward(weakSelf, manager.OnTransportModeChanged, @selector(navigation:didUpdateTransportMode:),
                          [](MVNavigation* navigation, ETransportMode mode)
                          {
                              const MVTransportMode made = KnownTransportMode(mode);
                              [[navigation delegate] navigation:navigation didUpdateTransportMode:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnRouteInfoChanged, @selector(navigation:didUpdateOnRouteInfo:),
                          [](MVNavigation* navigation, const OnRouteInfo& info)
                          {
                              MVOnRouteInfo* const made = [[[MVOnRouteInfo alloc] initWithOnRouteInfo:info] autorelease];
                              [[navigation delegate] navigation:navigation didUpdateOnRouteInfo:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnRouteUpdated, @selector(navigation:didUpdateRoute:),
                          [](MVNavigation* navigation, const std::shared_ptr<Morva::Router::Route>& route)
                          {
                              MVRoute* const made = RouteOf(route);
                              [[navigation delegate] navigation:navigation didUpdateRoute:made];
                          }));
    _slots.insert(Forward(weakSelf, manager.OnRadarsOnRoute, @selector(navigation:didUpdateRadars:onRoute:),
                          [](MVNavigation* navigation, const std::vector<RadarInfo>& radars,
                             const std::shared_ptr<Morva::Router::Route>& route)
                          {
                              NSMutableArray* const made = Objects(radars, RadarOf);
                              MVRoute* const asked = RouteOf(route);
                              [[navigation delegate] navigation:navigation didUpdateRadars:made onRoute:asked];
                          }));
}

- (id<MVNavigationDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVNavigationDelegate>)delegate
{
    _delegate.Reset(delegate);
    if (delegate == nil)
        return;
    OnManager("setDelegate:",
              [](NavigationManager& manager)
              {
                  for (const Notification notification : manager.GetActiveNotifications())
                      manager.NotifyWithLastValue(notification);
              });
}

- (id<MVNavigationAudioFeedbackDelegate>)audioFeedbackDelegate
{
    return _audioFeedbackDelegate.Get();
}

- (void)setAudioFeedbackDelegate:(id<MVNavigationAudioFeedbackDelegate>)delegate
{
    _audioFeedbackDelegate.Reset(delegate);
}

- (MVWarningSettings*)settings
{
    return _settings;
}

- (void)startNavigationWithRoute:(MVRoute*)route
{
    const std::shared_ptr<Morva::Router::Route> sdk = SdkRoute(route);
    OnManager("startNavigationWithRoute:", [&sdk](NavigationManager& manager) { manager.StartNavigationWithRoute(sdk); });
}

- (void)stopNavigation
{
    OnManager("stopNavigation", [](NavigationManager& manager) { manager.StopNavigation(); });
}

- (BOOL)isNavigating
{
    bool navigating = false;
    OnManager("isNavigating", [&navigating](NavigationManager& manager) { navigating = manager.IsNavigating(); });
    return navigating;
}

- (void)getRadarsOnRoute:(MVRoute*)route
{
    const std::shared_ptr<Morva::Router::Route> sdk = SdkRoute(route);
    OnManager("getRadarsOnRoute:", [&sdk](NavigationManager& manager) { manager.GetCamerasOnRoute(sdk); });
}

- (double)navigationProgress
{
    float progress = 0.0f;
    OnManager("navigationProgress", [&progress](NavigationManager& manager) { progress = manager.GetRouteProgress(); });
    return progress;
}

- (NSUInteger)remainingDistance
{
    int32_t metres = 0;
    OnManager("remainingDistance",
              [&metres](NavigationManager& manager) { metres = manager.GetRouteDistanceToDestination(); });
    return metres > 0 ? static_cast<NSUInteger>(metres) : 0;
}

- (double)remainingTime
{
    int32_t seconds = 0;
    OnManager("remainingTime", [&seconds](NavigationManager& manager) { seconds = manager.GetRouteTimeToDestination(); });
    return seconds;
}

- (NSArray*)waypoints
{
    std::vector<std::shared_ptr<Morva::Router::Waypoint>> waypoints;
    OnManager("waypoints",
              [&waypoints](NavigationManager& manager) { waypoints = manager.GetCurrentRouteWaypoints(); });
    NSMutableArray* const made = [NSMutableArray arrayWithCapacity:waypoints.size()];
    for (const std::shared_ptr<Morva::Router::Waypoint>& waypoint : waypoints)
        if (waypoint)
            [made addObject:[[[MVWaypoint alloc] initWithSDKWaypoint:waypoint] autorelease]];
    return made;
}

- (BOOL)backgroundNavigationEnabled
{
    return _backgroundNavigationEnabled;
}

- (void)setBackgroundNavigationEnabled:(BOOL)enabled
{
    _backgroundNavigationEnabled = enabled;
    OnManager("setBackgroundNavigationEnabled:",
              [enabled](NavigationManager& manager) { manager.SetEnableBackgroundNavigation(enabled); });
}

- (NSSet*)activeNotifications
{
    std::vector<Notification> active;
    OnManager("activeNotifications", [&active](NavigationManager& manager) { active = manager.GetActiveNotifications(); });
    NSMutableSet* const notifications = [NSMutableSet set];
    for (const Notification notification : active)
        for (NSInteger value = 0; value < static_cast<NSInteger>(std::size(kNotifications)); ++value)
            if (kNotifications[value] == notification)
                [notifications addObject:[NSNumber numberWithInteger:value]];
    return [NSSet setWithSet:notifications];
}

- (void)setActiveNotifications:(NSSet*)notifications
{
    std::vector<Notification> chosen;
    NSArray* const members = [notifications allObjects];
    for (NSUInteger i = 0; i < [members count]; ++i)
    {
        const NSInteger value = [[members objectAtIndex:i] integerValue];
        if (value >= 0 && value < static_cast<NSInteger>(std::size(kNotifications)))
            chosen.push_back(kNotifications[value]);
    }
    OnManager("setActiveNotifications:", [&chosen](NavigationManager& manager) { manager.SetActiveNotifications(chosen); });
}

- (void)replayLastInstructionAudioFeedback
{
    OnManager("replayLastInstructionAudioFeedback",
              [](NavigationManager& manager) { manager.ReplayLastAudioInstruction(); });
}

+ (MVTransportMode)transportModeFrom:(ETransportMode)mode
{
    switch (mode)
    {
    case ETransportMode::Unknown:
        return MVTransportModeUnknown;
    case ETransportMode::Pedestrian:
        return MVTransportModePedestrian;
    case ETransportMode::Car:
        return MVTransportModeCar;
    default:
        break;
    }
    [NSException raise:NSInvalidArgumentException
                format:@"Unsupported Morva::Router::ETransportMode value - %d", static_cast<int>(mode)];
    return MVTransportModeUnknown;
}

@end
