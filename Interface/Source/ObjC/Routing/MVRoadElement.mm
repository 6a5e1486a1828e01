#import "ObjC/Routing/MVRoadElement.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSValue.h>

#include <algorithm>

namespace
{
constexpr int32_t kLastAttribute = static_cast<int32_t>(Morva::Router::ERoadElementAttribute::SpecialArea);
constexpr int32_t kDirections = 5;

NSString* Text(const std::string& text)
{
    return [[NSString alloc] initWithUTF8String:text.c_str()];
}
}  // namespace

@implementation MVRoadElement

- (instancetype)initWithSdkElement:(const std::shared_ptr<Morva::Router::RoadElement>&)element
{
    if (!element)
    {
        [self release];
        return nil;
    }
    if (!(self = [super init]))
        return nil;
    _sdkRoadElementPtr = element;
    _country = Text(element->country);
    _uniqueId = Text(element->uniqueId);
    _roadName = Text(element->roadName);
    const auto direction = static_cast<int32_t>(element->direction);
    if (direction >= 0 && direction < kDirections)
        _direction = static_cast<MVRoadElementDirection>(direction);
    NSMutableSet* const attributes = [NSMutableSet setWithCapacity:element->attributes.size()];
    for (const Morva::Router::ERoadElementAttribute attribute : element->attributes)
    {
        const auto number = static_cast<int32_t>(attribute);
        if (number >= 0 && number <= kLastAttribute)
            [attributes addObject:[NSNumber numberWithInt:number]];
    }
    _attributes = [attributes copy];
    _from = [[MVGeoCoordinate alloc] initWithSdkCoordinate:element->from];
    _to = [[MVGeoCoordinate alloc] initWithSdkCoordinate:element->to];
    return self;
}

- (void)dealloc
{
    [_attributes release];
    [_country release];
    [_uniqueId release];
    [_roadName release];
    [_from release];
    [_to release];
    [super dealloc];
}

- (MVRoadElementDirection)direction
{
    return _direction;
}

- (NSSet*)attributes
{
    return _attributes;
}

- (NSString*)country
{
    return _country;
}

- (NSString*)uniqueId
{
    return _uniqueId;
}

- (NSString*)roadName
{
    return _roadName;
}

- (MVGeoCoordinate*)from
{
    return _from;
}

- (MVGeoCoordinate*)to
{
    return _to;
}

- (NSUInteger)length
{
    return _sdkRoadElementPtr ? ObjCPrivate::Widened(_sdkRoadElementPtr->length) : 0;
}

- (double)duration
{
    return _sdkRoadElementPtr ? _sdkRoadElementPtr->duration : 0.0;
}

- (NSUInteger)distance
{
    return _sdkRoadElementPtr ? ObjCPrivate::Widened(_sdkRoadElementPtr->distanceFromStart) : 0;
}

- (double)speedLimit
{
    return _sdkRoadElementPtr ? _sdkRoadElementPtr->speedLimit : 0.0;
}

- (std::shared_ptr<Morva::Router::RoadElement>)sdkRoadElementPtr
{
    return _sdkRoadElementPtr;
}

- (void)setSdkRoadElementPtr:(const std::shared_ptr<Morva::Router::RoadElement>&)element
{
    _sdkRoadElementPtr = element;
}

+ (NSString*)directionTypeToString:(MVRoadElementDirection)direction
{
    switch (direction)
    {
    case MVRoadElementDirectionUndefined:
        return @"MVRoadElementDirectionUndefined";
    case MVRoadElementDirectionNoCars:
        return @"MVRoadElementDirectionNoCars";
    case MVRoadElementDirectionForward:
        return @"MVRoadElementDirectionForward";
    case MVRoadElementDirectionBackward:
        return @"MVRoadElementDirectionBackward";
    case MVRoadElementDirectionBoth:
        return @"MVRoadElementDirectionBoth";
    }
    return nil;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nLength: %lulm\nDuration: %lulm\nDistance: %lulm\nSpeedLimit %0.3fkm/h\n"
                                      @"Country: %@\nUniqueId: %@\nRoadName: %@\n Direction: %@\nAttributes: {%@}\n",
                                      static_cast<unsigned long>([self length]),
                                      static_cast<unsigned long>(std::max([self duration], 0.0)),
                                      static_cast<unsigned long>([self distance]), [self speedLimit], _country,
                                      _uniqueId, _roadName, [MVRoadElement directionTypeToString:_direction],
                                      [_attributes description]];
}

@end
