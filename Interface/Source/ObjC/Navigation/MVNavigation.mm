#import "ObjC/Navigation/MVNavigation.h"

#import "Dispatch/Dispatch.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/Navigation/Internal/NavigationUpdates.h"
#import "ObjC/Private/EngineCall.h"

#import <Foundation/NSException.h>
#import <Foundation/NSValue.h>

#include "Core/Navigation/NavigationManagerServiceLocator.h"

#include "Root/Source/Log/Log.h"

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
    Notification::CurrentStreet,
    Notification::Direction,
    Notification::Signposts,
    Notification::Radar,
    Notification::RailwayCrossing,
    Notification::SharpCurve,
    Notification::WaypointPassed,
    Notification::Lanes,
    Notification::PoisOnRoute,
    Notification::InstructionAudio,
    Notification::HighwayExit,
    Notification::RouteInfo,
    Notification::Pois,
    Notification::BetterRoute,
    Notification::SpeedLimit,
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

// Only while a manager is provided.
- (void)connectSignals
{
    const std::shared_ptr<NavigationManager> manager = NavigationManagerServiceLocator::Shared();
    _slots = ObjCNavigation::ForwardUpdates(ObjCRuntime::WeakReference(self), *manager);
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
    OnManager("startNavigationWithRoute:",
              [&sdk](NavigationManager& manager) { manager.StartNavigationWithRoute(sdk); });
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
    OnManager("remainingTime",
              [&seconds](NavigationManager& manager) { seconds = manager.GetRouteTimeToDestination(); });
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
    OnManager("activeNotifications",
              [&active](NavigationManager& manager) { active = manager.GetActiveNotifications(); });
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
    OnManager("setActiveNotifications:",
              [&chosen](NavigationManager& manager) { manager.SetActiveNotifications(chosen); });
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
    case ETransportMode::TransportTruck:
        return MVTransportModeTruck;
    default:
        break;
    }
    [NSException raise:NSInvalidArgumentException
                format:@"Unsupported Morva::Router::ETransportMode value - %d", static_cast<int>(mode)];
    return MVTransportModeUnknown;
}

@end
