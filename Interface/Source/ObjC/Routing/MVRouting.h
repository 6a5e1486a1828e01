#pragma once

// Route computations of an application: each object follows the computation it started last, and reports to its
// delegate (on the main thread) what happens to that one only: started, progress, the primary route, each
// alternative, finished, recomputed, a route info, or the failure with its reason. A new start leaves the earlier
// computation unheard (not cancelled). Main thread; the delegate is held weakly.
//
//   MVRouting* routing = [[MVRouting alloc] init];
//   [routing setDelegate:self];
//   [routing computeRoute:start to:end via:nil withOptions:nil];   // -routing:didComputePrimaryRoute: ...

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Routing/MVDynamicPenalty.h"
#import "ObjC/Routing/MVRoute.h"
#import "ObjC/Routing/MVRoutingDelegate.h"
#import "ObjC/Routing/MVRoutingError.h"
#import "ObjC/Routing/MVRoutingOptions.h"
#import "ObjC/Routing/MVWaypoint.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/PermanentSignals.h"
#include "Core/Routing/Manager/RouteManager.h"

#include <memory>
#include <unordered_set>

@interface MVRouting : NSObject
{
    ObjCRuntime::WeakReference _delegate;
    MVDynamicPenalty* _dynamicPenalty;
    std::shared_ptr<Morva::Router::RouteID> _computeJobId;
    std::unordered_set<Morva::PermanentSignals::Slot*> _receivers;
}

- (id<MVRoutingDelegate>)delegate;
- (void)setDelegate:(id<MVRoutingDelegate>)delegate;
// What -computeRoute:to:via:withOptions: avoids besides its options.
- (MVDynamicPenalty*)dynamicPenalty;
- (void)setDynamicPenalty:(MVDynamicPenalty*)penalty;

// The primary route from start to end through the via waypoints (MVWaypoint, in order), and the alternatives the
// options ask for (nil options: the engine's defaults). The dynamic penalty (none when nil) replaces the one every
// later computation of any routing object avoids. A nil waypoint fails as MVRoutingErrorOutOfMap.
- (void)computeRoute:(MVWaypoint*)start
                  to:(MVWaypoint*)end
                 via:(NSArray*)via
         withOptions:(MVRoutingOptions*)options;
// One route from start to end, reported as its route info (offline, the via waypoints are left out); the dynamic
// penalty stays as it is.
- (void)computeRouteInfo:(MVWaypoint*)start
                      to:(MVWaypoint*)end
                     via:(NSArray*)via
             withOptions:(MVRoutingOptions*)options;
// The route of a text of MVRouteSerializerBrief computed again; a nil text counts as empty (MVRoutingErrorInvalidJson
// for a text that is no JSON, MVRoutingErrorOnlineParseFailed for one without two waypoints).
- (void)computeRouteFromJson:(NSString*)json;
// From the route's own waypoints and options; nil does nothing.
- (void)recomputeRoute:(MVRoute*)route;
// The computation followed ends as cancelled (MVRoutingErrorUserCanceled); before any, nothing is cancelled.
- (void)cancelComputing;

// The error of the route manager's code; raises NSInternalInconsistencyException for Success.
+ (MVRoutingError)sdkErrorToError:(Morva::Router::ERouteManagerError)error;
@end
