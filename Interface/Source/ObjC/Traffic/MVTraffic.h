#pragma once

// Traffic for an application: the online traffic service switched on and off, the traffic on any route asked for,
// and the traffic on the route followed as it changes (the traffic warner), each answer in the delegate. The one
// object is reached through sharedTraffic and lives as long as the process. On the main thread, where the delegate is
// called too, after the call that led to it has returned. While the framework does not run the calls are logged and
// do nothing.
//
//   MVTraffic* traffic = [MVTraffic sharedTraffic];
//   [traffic setDelegate:self];
//   [traffic requestTrafficOnRoute:route];   // trafficDataReady:onRoute: once the service answered
//   [traffic getTrafficDataOnRoute:route];   // traffic:trafficData:onRoute:
//   ...
//   - (void)traffic:(MVTraffic*)traffic didUpdateTraffic:(MVTrafficInfo*)info onRoute:(MVRoute*)route { ... }

#import <Foundation/NSObject.h>

#import "ObjC/Routing/MVRoute.h"
#import "ObjC/Traffic/MVTrafficInfo.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/PermanentSignals.h"

#include <unordered_set>

@class MVTraffic;

@protocol MVTrafficDelegate <NSObject>
@optional
// Traffic on the route followed
// A change of the traffic on the route navigation follows; none while no route is followed.
- (void)traffic:(MVTraffic*)traffic didUpdateTraffic:(MVTrafficInfo*)info onRoute:(MVRoute*)route;
// Traffic on a route asked for
// The service has answered requestTrafficOnRoute: for the route, with traffic or without.
- (void)trafficDataReady:(MVTraffic*)traffic onRoute:(MVRoute*)route;
// The traffic getTrafficDataOnRoute: asked for: the delay rounded up to whole minutes. The route is nil when the
// engine named none.
- (void)traffic:(MVTraffic*)traffic trafficData:(MVTrafficInfo*)info onRoute:(MVRoute*)route;
@end

@interface MVTraffic : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    BOOL _enabled;
    ObjCRuntime::WeakReference _delegate;
}

// The one object, made on first use; it makes the traffic warner, which is on from then on.
+ (MVTraffic*)sharedTraffic;
// Enabled, its delegate methods connected; the service is not started (the framework's start runs it).
- (instancetype)init;

// Not retained; a delegate that goes reads as nil and is called no more.
- (id<MVTrafficDelegate>)delegate;
- (void)setDelegate:(id<MVTrafficDelegate>)delegate;

// As last set (YES at first), not as the service reports it.
- (BOOL)enabled;
// Starts (YES) or stops (NO) the online traffic service, every time.
- (void)setEnabled:(BOOL)enabled;
// The traffic warner on and off.
- (void)startTrafficWarning;
- (void)stopTrafficWarning;
// Nothing for nil.
- (void)requestTrafficOnRoute:(MVRoute*)route;
// Nothing for nil, nor for a route the framework did not compute.
- (void)getTrafficDataOnRoute:(MVRoute*)route;
@end
