#pragma once

// One lane of a road ahead: its arrows, the marking to the next lane, where it begins or ends, who may use it, its
// speed limit, whether it is one to take for the route, and the lanes of the next route road it leads into.
// Made by the framework from the Morva:: lane; only its connections are set afterwards. Any thread.
//
//   if ([lane highlighted] && ([lane arrows] & MVLaneDirectionLeft)) ...
//   [MVLane symbolsToString:[lane arrows]];   // "MVLaneDirectionStraight, MVLaneDirectionRight, "

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#include "Core/Navigation/LaneInfo.h"

#include <cstdint>
#include <vector>

@class NSString;

typedef NS_ENUM(NSInteger, MVLaneType) {
    MVLaneTypeNotSpecified = 0,
    MVLaneTypeExitEntrance = 1,
    MVLaneTypeShoulderEmergency = 2,
    MVLaneTypeParking = 3,
    MVLaneTypeHOV = 4,
};

typedef NS_ENUM(NSInteger, MVEndType) {
    MVEndTypeNone = 0,
    MVEndTypeForming = 1,
    MVEndTypeEnding = 2,
    MVEndTypeFormingEnding = 3,
    MVEndTypeJunction = 4,
};

typedef NS_ENUM(NSInteger, MVMinVehicleOccupancy) {
    MVMinVehicleOccupancyUnknown = 0,
    MVMinVehicleOccupancyDriver = 1,
    MVMinVehicleOccupancyDriverAnd1 = 2,
    MVMinVehicleOccupancyDriverAnd2 = 3,
    MVMinVehicleOccupancyDriverAnd3 = 4,
    MVMinVehicleOccupancyDriverAnd4 = 5,
};

typedef NS_ENUM(NSInteger, MVSingleOccupancy) {
    MVSingleOccupancyUnknown = 0,
    MVSingleOccupancyCleanFuelService = 1,
    MVSingleOccupancyTollPaymanet = 2,
};

typedef NS_ENUM(NSInteger, MVLaneMarking) {
    MVLaneMarkingNone = 0,
    MVLaneMarkingLongDashed = 1,
    MVLaneMarkingSingleSolidLine = 2,
    MVLaneMarkingDoubleSolidLine = 3,
    MVLaneMarkingInnerSolidOuterDashed = 4,
    MVLaneMarkingInnerDashedOuterSolid = 5,
    MVLaneMarkingShortDashed = 6,
    MVLaneMarkingTollBoth = 7,
};

// The arrows of a lane, one bit each.
typedef NS_OPTIONS(NSInteger, MVLaneDirection) {
    MVLaneDirectionStraight = 1,
    MVLaneDirectionHalfRight = 2,
    MVLaneDirectionRight = 4,
    MVLaneDirectionSharpRight = 8,
    MVLaneDirectionSharpLeft = 16,
    MVLaneDirectionLeft = 32,
    MVLaneDirectionHalfLeft = 64,
    MVLaneDirectionUTurnRight = 128,
    MVLaneDirectionUTurnLeft = 256,
};

@interface MVLane : NSObject
{
    MVLaneMarking _marking;
    MVEndType _endType;
    MVLaneType _type;
    MVMinVehicleOccupancy _minOccupancy;
    MVSingleOccupancy _singleOccupancy;
    NSInteger _arrows;
    double _speedRestriction;
    BOOL _highlighted;
    NSArray* _connectedLanes;
}

// The lane's values through the conversions below; no connections.
- (instancetype)initWithLanes:(const Morva::Navigation::Lane&)lane;

// From the Morva:: numbers; a number without a constant here is 0. The markings are numbered otherwise there.
+ (MVLaneMarking)markingFromSdkMarking:(std::int32_t)divider;
+ (MVEndType)endTypeFromSdkEndLaneType:(std::int32_t)endType;
+ (MVLaneType)laneTypeFromSdkLaneType:(std::int32_t)laneType;
+ (MVMinVehicleOccupancy)minOccupancyTypeFromSdkOccupancy:(std::int32_t)occupancy;
+ (MVSingleOccupancy)singleOccupancyTypeFromSdkSingleOccupancy:(std::int32_t)occupancy;
// The flags of the arrows; a direction without a name adds none.
+ (NSInteger)symbolsFromSdkSymbols:(const std::vector<Morva::Navigation::Lane::ELaneDirection>&)directions;
// MVLane of each, in order.
+ (NSArray*)lanesWithSdkLanes:(const std::vector<Morva::Navigation::Lane>&)lanes;

// The constants' names; "Unknown <enumeration> <value>" beyond them.
+ (NSString*)laneTypeToString:(NSInteger)type;
+ (NSString*)endTypeToString:(NSInteger)endType;
+ (NSString*)minOccupancyToString:(NSInteger)occupancy;
+ (NSString*)singleOccupancyToString:(NSInteger)occupancy;
+ (NSString*)laneMarkingToString:(NSInteger)marking;
// Each flag's name followed by ", ", from Straight to UTurnRight as the Morva:: directions are numbered; "" for none.
+ (NSString*)symbolsToString:(NSInteger)symbols;

// Between this lane and the next.
- (MVLaneMarking)marking;
- (MVEndType)endType;
- (MVLaneType)type;
- (MVMinVehicleOccupancy)minOccupancy;
- (MVSingleOccupancy)singleOccupancy;
// MVLaneDirection flags.
- (NSInteger)arrows;
// km/h; 0 for none.
- (double)speedRestriction;
- (BOOL)highlighted;
// MVLane of the next route road; nil where it leads into none.
- (NSArray*)connectedLanes;
- (void)setConnectedLanes:(NSArray*)lanes;

// Equal values and equal connections (both nil counts as equal).
- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
- (NSString*)debugDescription;
@end
