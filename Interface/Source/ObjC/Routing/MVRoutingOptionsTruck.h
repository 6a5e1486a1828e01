#pragma once

// The options of a truck: the options of any route, a transport truck as the vehicle, and the truck's dimensions, which
// the route keeps clear of roads that forbid them. Weights in kilograms, lengths and sizes in metres; a dimension of
// 0 or below is not set (the engine's default stays). Main thread.
//
//   MVRoutingOptionsTruck* truck = [[[MVRoutingOptionsTruck alloc] init] autorelease];
//   [truck setTotalWeight:40000];
//   [truck setHeight:4.2];

#import "ObjC/Routing/MVRoutingOptions.h"

@interface MVRoutingOptionsTruck : MVRoutingOptions
{
    // By the kinds of Morva::Router::EVehicleRestrictions: the six weights, then the ten lengths and sizes.
    double _dimensions[16];
}

// The base options by a transport truck, no dimension set.
- (instancetype)init;
// The base options and the mode's dimensions.
- (instancetype)initWithSdkRoutingMode:(const Morva::Router::RouteComputeMode::Ptr&)mode;
// Options of the same values and dimensions.
- (id)copyWithZone:(NSZone*)zone;

- (double)totalWeight;
- (void)setTotalWeight:(double)value;
- (double)axleWeight;
- (void)setAxleWeight:(double)value;
- (double)tandemWeight;
- (void)setTandemWeight:(double)value;
- (double)tridemWeight;
- (void)setTridemWeight:(double)value;
- (double)otherWeight;
- (void)setOtherWeight:(double)value;
- (double)unladenWeight;
- (void)setUnladenWeight:(double)value;
- (double)totalLength;
- (void)setTotalLength:(double)value;
- (double)axleLength;
- (void)setAxleLength:(double)value;
- (double)trailerLength;
- (void)setTrailerLength:(double)value;
- (double)tractorLength;
- (void)setTractorLength:(double)value;
- (double)kingpinLastAxle;
- (void)setKingpinLastAxle:(double)value;
- (double)kingpinLastTandem;
- (void)setKingpinLastTandem:(double)value;
- (double)kingpinEndTrailer;
- (void)setKingpinEndTrailer:(double)value;
- (double)otherLength;
- (void)setOtherLength:(double)value;
- (double)width;
- (void)setWidth:(double)value;
- (double)height;
- (void)setHeight:(double)value;

// The base mode with each dimension set replacing the engine's: a weight in whole kilograms, a length or size in
// whole centimetres; a value beyond what the mode holds (2^32 - 1) is held as that.
- (Morva::Router::RouteComputeMode::Ptr)generateSdkRoutingMode;
- (NSString*)debugDescription;
@end
