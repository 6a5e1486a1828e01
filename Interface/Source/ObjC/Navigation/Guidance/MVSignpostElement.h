#pragma once

// One piece of a signpost's content, in reading order: a line break, a route or exit number, a name, a pictogram.
// Immutable; made by the framework from the Morva:: record. Any thread.
//
//   if ([element type] == MVSignpostElementRouteNumber) ... [[element numberFormat] insideNumber] ...

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Navigation/Guidance/MVRouteNumberFormat.h"

#include "Core/Navigation/GuidanceInfo.h"

typedef NS_ENUM(NSInteger, MVSignpostElementType) {
    MVSignpostElementLineBreak = 0,
    MVSignpostElementRouteNumber = 1,
    MVSignpostElementExitNumber = 2,
    MVSignpostElementStreetName = 3,
    MVSignpostElementExitName = 4,
    MVSignpostElementPictogram = 5,
    MVSignpostElementPlaceName = 6,
    MVSignpostElementOtherDestination = 7,
};

typedef NS_ENUM(NSInteger, MVSignpostElementPictogramType) {
    MVSignpostElementPictogramNone = 0,
    MVSignpostElementPictogramAirport = 1,
    MVSignpostElementPictogramBusStation = 2,
    MVSignpostElementPictogramFair = 3,
    MVSignpostElementPictogramFerryConnection = 4,
    MVSignpostElementPictogramFirstAidPost = 5,
    MVSignpostElementPictogramHarbour = 6,
    MVSignpostElementPictogramHospital = 7,
    MVSignpostElementPictogramHotelOrMotel = 8,
    MVSignpostElementPictogramIndustrialArea = 9,
    MVSignpostElementPictogramInformationCenter = 10,
    MVSignpostElementPictogramParkingFacility = 11,
    MVSignpostElementPictogramPetrolStation = 12,
    MVSignpostElementPictogramRailwayStation = 13,
    MVSignpostElementPictogramRestArea = 14,
    MVSignpostElementPictogramRestaurant = 15,
    MVSignpostElementPictogramToilet = 16,
};

@interface MVSignpostElement : NSObject
{
    MVSignpostElementType _type;
    MVSignpostElementPictogramType _pictogram;
    MVRouteNumberFormat* _numberFormat;
    NSString* _text;
    NSInteger _priority;
}

// A type or pictogram beyond its enumeration is 0; only a route number has a number format.
- (instancetype)initWithSignpostElement:(const Morva::Navigation::NaviSignInfo::SignElement&)element;

// The constants' names; "Unknown <enumeration> <value>" beyond them.
+ (NSString*)pictogramTypeToString:(NSInteger)pictogram;
+ (NSString*)elementTypeToString:(NSInteger)type;

- (MVSignpostElementType)type;
- (MVSignpostElementPictogramType)pictogram;
// Nil unless the element is a route number.
- (MVRouteNumberFormat*)numberFormat;
// Nil for a text that is not UTF-8.
- (NSString*)text;
- (NSInteger)priority;
- (NSString*)debugDescription;
@end
