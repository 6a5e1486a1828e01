#pragma once

// A computed route: its summary (MVRouteInfo) with its maneuvers, its road elements and the countries it passes,
// each read once and kept. Two routes are equal when they are the same route of the engine. Main thread.
//
//   - (void)routing:(MVRouting*)routing didComputePrimaryRoute:(MVRoute*)route
//   {
//       for (NSUInteger i = 0; i < [[route maneuvers] count]; ++i) ...
//       NSString* stored = [[[[MVRouteSerializerFull alloc] init] autorelease] serializeRoute:route];
//   }

#import <Foundation/NSArray.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#import "ObjC/Routing/MVManeuver.h"
#import "ObjC/Routing/MVRoadElement.h"
#import "ObjC/Routing/MVRouteInfo.h"

#include "Core/Routing/Route.h"

#include <memory>

@interface MVRoute : MVRouteInfo
{
    NSArray* _maneuvers;
    NSArray* _roadElements;
    NSArray* _transitCountries;
}

// Raises NSInvalidArgumentException ("Passing nullptr to [MVRoute initWithSdkRoute:]!") for an empty pointer.
- (instancetype)initWithSdkRoute:(const std::shared_ptr<Morva::Router::Route>&)route;
// Empty when the wrapped info is no route.
- (std::shared_ptr<Morva::Router::Route>)sdkRoutePtr;

// MVManeuver, in route order; a maneuver of a type the engine does not name is left out.
- (NSArray*)maneuvers;
// MVRoadElement, in route order; none for an online route. The first call waits for the engine thread.
- (NSArray*)roadElements;
// ISO 3166 codes (NSString) of the countries the route passes, in the engine's order.
- (NSArray*)transitCountries;
// NSNumber of MVRoutingAvoid: what an avoid would change of this route in the country of the ISO 3166 code; asked
// on every call, waiting for the engine thread. Raises NSInvalidArgumentException for a code that is no ISO 3166
// code.
- (NSSet*)availableAvoidsInCountry:(NSString*)country;

- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
- (NSString*)debugDescription;
@end
