#pragma once

// Turn-by-turn navigation for an application: navigation along a route started and stopped, what is left of it, its
// waypoints, the speed cameras along a route, the kinds of update wanted, background navigation, the last voice
// instruction again; every update of navigation in the delegate, converted to the interface's values (speeds in
// km/h, distances in metres, times in seconds), and each sound asked about in the audio-feedback delegate before it
// is heard. The one object is reached through sharedNavigation while the framework runs. On the main thread, where
// both delegates are called too, after the call that led to it has returned.
//
//   MVNavigation* navigation = [MVNavigation sharedNavigation];   // nil while the framework does not run
//   [navigation setDelegate:self];
//   [navigation setAudioFeedbackDelegate:self];
//   [navigation startNavigationWithRoute:route];
//   ...
//   - (void)navigation:(MVNavigation*)navigation didUpdateDirection:(MVInstruction*)instruction { ... }
//   - (BOOL)navigation:(MVNavigation*)navigation shouldPlayWarningAudioFeedback:(MVWarning*)warning { return NO; }
//
// While the framework does not run, the calls that reach navigation are logged and do nothing; its queries answer 0,
// NO and empty.

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSSet.h>

#import "ObjC/Navigation/Guidance/MVInstruction.h"
#import "ObjC/Navigation/Guidance/MVSignpost.h"
#import "ObjC/Navigation/Lanes/MVLanesInformation.h"
#import "ObjC/Navigation/NavigationDelegate.h"
#import "ObjC/Navigation/Places/MVPoiOnRoute.h"
#import "ObjC/Navigation/Settings/MVWarningSettings.h"
#import "ObjC/Navigation/Warnings/MVAlternativeRoute.h"
#import "ObjC/Navigation/Warnings/MVHighwayExit.h"
#import "ObjC/Navigation/Warnings/MVOnRouteInfo.h"
#import "ObjC/Navigation/Warnings/MVPositionInfo+Street.h"
#import "ObjC/Navigation/Warnings/MVRadar.h"
#import "ObjC/Navigation/Warnings/MVRailwayCrossing.h"
#import "ObjC/Navigation/Warnings/MVSharpCurve.h"
#import "ObjC/Navigation/Warnings/MVSpeedLimit.h"
#import "ObjC/Places/Values/MVPoiInfo.h"
#import "ObjC/Routing/MVRoute.h"
#import "ObjC/Routing/MVRoutingOptions.h"
#import "ObjC/Traffic/MVTrafficInfo.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/PermanentSignals.h"
#include "Core/Routing/RoutingEnums.h"

#include <unordered_set>

// The kinds of update an application can choose (setActiveNotifications:), each governing the delegate methods named.
typedef NS_ENUM(NSInteger, MVNavigationNotification) {
    MVNavigationNotificationPositionInfo = 0,     // navigation:didUpdatePositionInfo:
    MVNavigationNotificationDirection = 1,        // navigation:didUpdateDirection:
    MVNavigationNotificationSignpost = 2,         // navigation:didUpdateSignpost:
    MVNavigationNotificationRadar = 3,            // navigation:didUpdateRadar:
    MVNavigationNotificationRailwayCrossing = 4,  // navigation:didUpdateRailwayCrossing:
    MVNavigationNotificationSharpCurve = 5,       // navigation:didUpdateSharpCurve:
    // navigation:didPassWaypointWithIndex:, navigationManagerDidReachFinish:
    MVNavigationNotificationWaypoint = 6,
    MVNavigationNotificationLanes = 7,         // navigation:didUpdateLanesInformation:
    MVNavigationNotificationPoisOnRoute = 8,   // navigation:didUpdatePoisOnRoute:
    MVNavigationNotificationInstruction = 9,   // the voice instructions heard
    MVNavigationNotificationHighwayExit = 10,  // navigation:didUpdateHighwayExit:
    MVNavigationNotificationOnRouteInfo = 11,  // navigation:didUpdateOnRouteInfo:
    MVNavigationNotificationPois = 12,         // navigation:didUpdatePois:
    MVNavigationNotificationBetterRoute = 13,  // navigation:didFindBetterRoute:
    MVNavigationNotificationSpeedLimit = 14,   // navigation:didUpdateSpeedLimit:
};

@class MVNavigation;

@protocol MVNavigationDelegate <NSObject>
@optional
// The route
// The route followed from now on; nil once navigation stopped.
- (void)navigation:(MVNavigation*)navigation didUpdateRoute:(MVRoute*)route;
// What is left of the route.
- (void)navigation:(MVNavigation*)navigation didUpdateOnRouteInfo:(MVOnRouteInfo*)info;
// The waypoint's index in waypoints (the start is 0, the first via point 1).
- (void)navigation:(MVNavigation*)navigation didPassWaypointWithIndex:(NSUInteger)index;
// Instead of the last waypoint.
- (void)navigationManagerDidReachFinish:(MVNavigation*)navigation;
// MVTransportModeUnknown for a vehicle the routing options have no constant for.
- (void)navigation:(MVNavigation*)navigation didUpdateTransportMode:(MVTransportMode)mode;
// A faster route; nil once the one found before is gone.
- (void)navigation:(MVNavigation*)navigation didFindBetterRoute:(MVAlternativeRoute*)route;
// The answer to getRadarsOnRoute:, MVRadar in the order driven (their distances from the route's start).
- (void)navigation:(MVNavigation*)navigation didUpdateRadars:(NSArray*)radars onRoute:(MVRoute*)route;

// Guidance
// The next manoeuvres; nil when there is none.
- (void)navigation:(MVNavigation*)navigation didUpdateDirection:(MVInstruction*)instruction;
// MVSignpost ahead; nil for none.
- (void)navigation:(MVNavigation*)navigation didUpdateSignpost:(NSArray*)signposts;
// MVHighwayExit ahead; nil for none.
- (void)navigation:(MVNavigation*)navigation didUpdateHighwayExit:(NSArray*)exits;
// The lanes ahead; nil when there is no lane guidance.
- (void)navigation:(MVNavigation*)navigation didUpdateLanesInformation:(MVLanesInformation*)lanes;
// The street the vehicle is on; nil when it was found for no valid position.
- (void)navigation:(MVNavigation*)navigation didUpdatePositionInfo:(MVPositionInfo*)info;

// Warnings
// The limit in force; nil where the road has none.
- (void)navigation:(MVNavigation*)navigation didUpdateSpeedLimit:(MVSpeedLimit*)limit;
// The nearest speed camera ahead; nil for none.
- (void)navigation:(MVNavigation*)navigation didUpdateRadar:(MVRadar*)radar;
// The nearest level crossing ahead; nil for none.
- (void)navigation:(MVNavigation*)navigation didUpdateRailwayCrossing:(MVRailwayCrossing*)crossing;
// The next dangerous curve; nil for none.
- (void)navigation:(MVNavigation*)navigation didUpdateSharpCurve:(MVSharpCurve*)curve;

// Places
// MVPoiOnRoute reachable from the route ahead, nearest first; empty for none.
- (void)navigation:(MVNavigation*)navigation didUpdatePoisOnRoute:(NSArray*)pois;
// MVPoiInfo of the watched places near the vehicle; empty for none.
- (void)navigation:(MVNavigation*)navigation didUpdatePois:(NSArray*)pois;
@end

// Asked before each sound of navigation is heard: it plays on YES, and when the delegate lacks the method.
@protocol MVNavigationAudioFeedbackDelegate <NSObject>
@optional
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayInstructionAudioFeedback:(MVInstruction*)instruction;
// An MVRailwayCrossing, MVSharpCurve or MVRadar.
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayWarningAudioFeedback:(MVWarning*)warning;
// Speeding over the limit.
- (BOOL)navigation:(MVNavigation*)navigation shouldPlaySpeedLimitAudioFeedback:(MVSpeedLimit*)limit;
// Nil when the engine named no route.
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayBetterRouteAudioFeedback:(MVAlternativeRoute*)route;
- (BOOL)navigation:(MVNavigation*)navigation shouldPlayTrafficAudioFeedback:(MVTrafficInfo*)traffic;
@end

@interface MVNavigation : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    BOOL _backgroundNavigationEnabled;
    ObjCRuntime::WeakReference _delegate;
    ObjCRuntime::WeakReference _audioFeedbackDelegate;
    MVWarningSettings* _settings;
    NavigationDelegate* _sdkNaviDelegate;
}

// The one object, made on first use while the framework runs; nil while it does not.
+ (MVNavigation*)sharedNavigation;
// Releases it (the framework's terminate does, first of the public objects); the next sharedNavigation after a new
// start makes a new one, with no delegates.
+ (void)destroySharedInstance;
// Connected to navigation's updates, and the manager's sounds asked of this object's audio-feedback delegate.
- (instancetype)initSingleton;

// Not retained; a delegate that goes reads as nil and is called no more. A new one receives the last value of every
// kind of update chosen again, on a later turn of the main queue.
- (id<MVNavigationDelegate>)delegate;
- (void)setDelegate:(id<MVNavigationDelegate>)delegate;
// Not retained, as the delegate. Without one every sound is heard.
- (id<MVNavigationAudioFeedbackDelegate>)audioFeedbackDelegate;
- (void)setAudioFeedbackDelegate:(id<MVNavigationAudioFeedbackDelegate>)delegate;
// Navigation's warning settings by topic.
- (MVWarningSettings*)settings;

// Nothing for nil, for a route the framework did not compute, or for the route followed again.
- (void)startNavigationWithRoute:(MVRoute*)route;
- (void)stopNavigation;
- (BOOL)isNavigating;
// Every speed camera along the route, later, in navigation:didUpdateRadars:onRoute:; nothing for nil or a route the
// framework did not compute.
- (void)getRadarsOnRoute:(MVRoute*)route;
// The share of the route driven, 0 to 1; 0 without a route.
- (double)navigationProgress;
// Metres left; 0 without a route.
- (NSUInteger)remainingDistance;
// Seconds left; 0 without a route.
- (double)remainingTime;
// MVWaypoint: the start (reached), then the end of each route part; empty without a route.
- (NSArray*)waypoints;
// As last set (NO at first), not as navigation reports it.
- (BOOL)backgroundNavigationEnabled;
- (void)setBackgroundNavigationEnabled:(BOOL)enabled;
// NSNumber of MVNavigationNotification: exactly these kinds of update from now on (all of them until the first
// call); numbers without a kind are skipped. Choosing switches off the transport mode's updates, which no kind names.
- (NSSet*)activeNotifications;
- (void)setActiveNotifications:(NSSet*)notifications;
// The voice instruction of the manoeuvre ahead again, asked about as any other.
- (void)replayLastInstructionAudioFeedback;

// The Morva:: transport mode's constant: 0 Unknown, 1 Pedestrian, 3 Car, 8 Truck; any other raises
// NSInvalidArgumentException ("Unsupported Morva::Router::ETransportMode value - <value>").
+ (MVTransportMode)transportModeFrom:(Morva::Router::ETransportMode)mode;
@end
