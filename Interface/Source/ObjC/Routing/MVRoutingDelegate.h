#pragma once

// What an MVRouting object reports of the computation it started last, on the main thread; every method is optional.
// The first argument is the routing object that started the computation.

#import <Foundation/NSObject.h>

#import "ObjC/Routing/MVRoute.h"
#import "ObjC/Routing/MVRouteInfo.h"
#import "ObjC/Routing/MVRoutingError.h"

#include <cstdint>

@class MVRouting;

@protocol MVRoutingDelegate <NSObject>
@optional
// Computation
- (void)routingDidStartRouteComputing:(MVRouting*)routing;
// The engine's progress (0 to 1) of the route of the index.
- (void)routing:(MVRouting*)routing didUpdateComputingProgress:(float)progress onRoute:(int32_t)index;
- (void)routing:(MVRouting*)routing didComputePrimaryRoute:(MVRoute*)route;
- (void)routing:(MVRouting*)routing didComputeAlternativeRoute:(MVRoute*)route;
// The primary route and every alternative are done.
- (void)routingDidFinishRouteCompute:(MVRouting*)routing;

// Recomputation
- (void)routingDidStartRouteRecompute:(MVRouting*)routing;
- (void)routing:(MVRouting*)routing didFinishRouteRecompute:(MVRoute*)route;

// Route info
// Nil when the engine gave no route.
- (void)routing:(MVRouting*)routing didComputeRouteInfo:(MVRouteInfo*)info;

// Failure
// The computation failed; its routes, if any were found, are not reported.
- (void)routing:(MVRouting*)routing computingFailedWithError:(MVRoutingError)error;
@end
