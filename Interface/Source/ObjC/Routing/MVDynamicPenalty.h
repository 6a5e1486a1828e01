#pragma once

// What the next route computations of every MVRouting object are to avoid besides their options: whole countries,
// road elements of earlier routes and traffic events. -[MVRouting computeRoute:to:via:withOptions:] hands its
// penalty to the engine, where it stays for every computation until the next such call replaces it. Main thread.
//
//   MVDynamicPenalty* penalty = [[[MVDynamicPenalty alloc] init] autorelease];
//   [penalty setAvoidRoadElements:[NSSet setWithObject:[[route roadElements] objectAtIndex:3]]];
//   [routing setDynamicPenalty:penalty];

#import <Foundation/NSObject.h>
#import <Foundation/NSSet.h>

#import "ObjC/Traffic/Events/MVTrafficEvent.h"

#include "Core/Routing/DynamicPenalty.h"

@interface MVDynamicPenalty : NSObject
{
    NSSet* _avoidCountries;
    NSSet* _avoidRoadElements;
    NSSet* _avoidTrafficElements;
}

// ISO 3166 codes (NSString); a code that is no ISO 3166 code fails the computation (MVRoutingErrorOutOfMap).
- (NSSet*)avoidCountries;
- (void)setAvoidCountries:(NSSet*)countries;
// MVRoadElement of routes the framework computed.
- (NSSet*)avoidRoadElements;
- (void)setAvoidRoadElements:(NSSet*)elements;
// MVTrafficEvent of the traffic on routes (MVTrafficInfo), avoided by their ids.
- (NSSet*)avoidTrafficElements;
- (void)setAvoidTrafficElements:(NSSet*)events;

// The Morva:: penalty of the countries, the road elements and the traffic events; objects of other classes in the
// sets are left out.
- (Morva::Router::DynamicPenalty)generateSdkDynamicPenalty;
@end
