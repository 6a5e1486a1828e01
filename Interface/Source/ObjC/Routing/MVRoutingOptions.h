#pragma once

// What a route request asks for besides its waypoints: fastest, shortest or economic, by car or on foot, what to
// avoid everywhere and in single countries, when to leave and whether to look for alternatives. Converted into the
// Morva:: compute mode on the caller's thread, over the engine's default routing settings: what these options do not
// say stays as the defaults have it. Main thread.
//
//   MVRoutingOptions* options = [[[MVRoutingOptions alloc] init] autorelease];
//   [options setRoutingType:MVRoutingTypeShortest];
//   [options setGlobalAvoids:[NSSet setWithObject:[NSNumber numberWithInteger:MVRoutingAvoidTollRoads]]];
//   [routing computeRoute:start to:end via:nil withOptions:options];

#import <Foundation/NSDate.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#include "Core/Routing/RouteComputeMode.h"

typedef NS_ENUM(NSInteger, MVRoutingType) {
    MVRoutingTypeFastest = 0,
    MVRoutingTypeShortest = 1,
    MVRoutingTypeEconomic = 2,
};

typedef NS_ENUM(NSInteger, MVTransportMode) {
    MVTransportModeUnknown = 0,
    MVTransportModeCar = 1,
    MVTransportModePedestrian = 2,
    MVTransportModeTruck = 3,  // a transport truck: MVRoutingOptionsTruck's dimensions keep it off roads too small
};

// What the avoid sets hold, as NSNumber.
typedef NS_ENUM(NSInteger, MVRoutingAvoid) {
    MVRoutingAvoidTollRoads = 1,
    MVRoutingAvoidFerries = 2,
    MVRoutingAvoidMotorways = 3,
    MVRoutingAvoidSpecialAreas = 4,
    MVRoutingAvoidUnpavedRoads = 5,
};

@interface MVRoutingOptions : NSObject <NSCopying>
{
    MVRoutingType _routingType;
    MVTransportMode _transportMode;
    NSSet* _globalAvoids;
    NSDictionary* _countryAvoids;
    NSDate* _departureTime;
    BOOL _computeAlternativeRoutes;
    BOOL _generateExtendedInfo;
}

// Fastest by car, no avoids of its own, no departure time (now, with live traffic where there is some), alternatives.
- (instancetype)init;
// Options of the same values; a copy of options without a departure time has none either.
- (id)copyWithZone:(NSZone*)zone;
// The mode's values; no departure time when it has none of its own. Raises NSInvalidArgumentException for a
// transport mode that has no constant here (a bicycle, a delivery truck: "Unsupported Morva::Router::ETransportMode
// value - N").
- (instancetype)initWithSdkRoutingMode:(const Morva::Router::RouteComputeMode::Ptr&)mode;

- (MVRoutingType)routingType;
- (void)setRoutingType:(MVRoutingType)routingType;
- (MVTransportMode)transportMode;
- (void)setTransportMode:(MVTransportMode)transportMode;
// NSNumber of MVRoutingAvoid; a number of no constant is left out of the mode.
- (NSSet*)globalAvoids;
- (void)setGlobalAvoids:(NSSet*)globalAvoids;
// From ISO 3166 codes (NSString) to sets of NSNumber of MVRoutingAvoid; a code that is no ISO 3166 code fails the
// computation (MVRoutingErrorOutOfMap).
- (NSDictionary*)countryAvoids;
- (void)setCountryAvoids:(NSDictionary*)countryAvoids;
// A chosen departure computes without live traffic.
- (NSDate*)departureTime;
- (void)setDepartureTime:(NSDate*)departureTime;
- (BOOL)computeAlternativeRoutes;
- (void)setComputeAlternativeRoutes:(BOOL)computeAlternativeRoutes;
// Whether the engine keeps its search records with the route (for diagnostics): the boolValue of the object.
- (void)generateExtendedInfo:(id)generate;

// The default compute mode with these options over it.
- (Morva::Router::RouteComputeMode::Ptr)generateSdkRoutingMode;
// The avoid of the mode's option; an option of no constant here reads as MVRoutingAvoidTollRoads.
+ (MVRoutingAvoid)sdkOptionToAvoid:(Morva::Router::ERoutingOption)option;
// The constants' names; nil for another value.
+ (NSString*)routingTypeToString:(MVRoutingType)routingType;
+ (NSString*)transportModeToString:(MVTransportMode)transportMode;
- (NSString*)debugDescription;
@end
