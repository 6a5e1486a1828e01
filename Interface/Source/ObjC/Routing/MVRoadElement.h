#pragma once

// One piece of road of an offline route (an element of the routing graph), as -[MVRoute roadElements] lists them:
// its name, country, attributes (NSNumber of Morva::Router::ERoadElementAttribute, 0 to 13) and the directions cars
// may drive it, its ends, length, travel time, place along the route and speed limit. An MVDynamicPenalty given it
// keeps the next computation off it. Main thread.

#import <Foundation/NSObject.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Routing/RoadElement.h"

#include <memory>

// As seen along the road's digitised direction.
typedef NS_ENUM(NSInteger, MVRoadElementDirection) {
    MVRoadElementDirectionUndefined = 0,
    MVRoadElementDirectionNoCars = 1,
    MVRoadElementDirectionForward = 2,
    MVRoadElementDirectionBackward = 3,
    MVRoadElementDirectionBoth = 4,
};

@interface MVRoadElement : NSObject
{
    MVRoadElementDirection _direction;
    NSSet* _attributes;
    NSString* _country;
    NSString* _uniqueId;
    NSString* _roadName;
    MVGeoCoordinate* _from;
    MVGeoCoordinate* _to;
    std::shared_ptr<Morva::Router::RoadElement> _sdkRoadElementPtr;
}

// Nil for an empty pointer.
- (instancetype)initWithSdkElement:(const std::shared_ptr<Morva::Router::RoadElement>&)element;

- (MVRoadElementDirection)direction;
- (NSSet*)attributes;
// ISO 3166 code of the element's map.
- (NSString*)country;
// The same for the same piece of road on any route.
- (NSString*)uniqueId;
// Empty for a road without one.
- (NSString*)roadName;
- (MVGeoCoordinate*)from;
- (MVGeoCoordinate*)to;
// Metres; seconds; metres from the route start to the element; km/h, 0 for none.
- (NSUInteger)length;
- (double)duration;
- (NSUInteger)distance;
- (double)speedLimit;
- (std::shared_ptr<Morva::Router::RoadElement>)sdkRoadElementPtr;
- (void)setSdkRoadElementPtr:(const std::shared_ptr<Morva::Router::RoadElement>&)element;

// The constant's name; nil for another value.
+ (NSString*)directionTypeToString:(MVRoadElementDirection)direction;
- (NSString*)debugDescription;
@end
