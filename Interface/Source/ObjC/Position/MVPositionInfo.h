#pragma once

// Where the vehicle is: the street's coordinate, its address parts and the class of its road. Immutable; made by
// the framework from navigation's current street (MVPositionInfo+Street.h). Any thread.
//
//   NSLog(@"%@ in %@", [info street], [info city]);
//   if ([info roadType] == MVRoadTypeFerries) ...

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoCoordinate.h"

typedef NS_ENUM(NSInteger, MVRoadType) {
    MVRoadTypeNone = 0,
    MVRoadTypeClass0 = 1,
    MVRoadTypeClass1 = 2,
    MVRoadTypeClass2 = 3,
    MVRoadTypeClass3 = 4,
    MVRoadTypeClass4 = 5,
    MVRoadTypeFerries = 6,
    MVRoadTypeRailway = 7,
};

@interface MVPositionInfo : NSObject
{
    MVGeoCoordinate* _coordinate;
    NSString* _country;
    NSString* _city;
    NSString* _roadNumber;
    NSString* _area;
    NSString* _street;
    NSString* _numberLeft;
    NSString* _numberRight;
    MVRoadType _roadType;
}

// The engine's road class (its numbers: 0 to 4 the map's classes, 5 ferries, 6 railways, 7 none); any other is
// MVRoadTypeClass0.
+ (MVRoadType)roadTypeFromSdkRoadClass:(int)roadClass;
// The constant's name, "MVRoadTypeFerries" for 6; "Unknown MVRoadType <value>" for a value without one.
+ (NSString*)roadTypeToString:(MVRoadType)roadType;

- (MVGeoCoordinate*)coordinate;
// ISO 3166; empty when not known.
- (NSString*)country;
- (NSString*)city;
- (NSString*)roadNumber;
- (NSString*)area;
- (NSString*)street;
// House numbers on either side.
- (NSString*)numberLeft;
- (NSString*)numberRight;
- (MVRoadType)roadType;
- (NSString*)debugDescription;
@end
