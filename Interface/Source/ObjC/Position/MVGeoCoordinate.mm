#import "ObjC/Position/MVGeoCoordinate.h"

#import <Foundation/NSCoder.h>
#import <Foundation/NSString.h>

#import "ObjC/Private/ValueClasses.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr double kDegreesTolerance = 0.00001;
constexpr double kAltitudeTolerance = 0.001;

NSString* const kLatitudeKey = @"lat";
NSString* const kLongitudeKey = @"lon";
NSString* const kAltitudeKey = @"alt";

std::int64_t ScaledHashPart(double degrees)
{
    return ObjCPrivate::HashPart(degrees * 100000.0);
}
}  // namespace

@implementation MVGeoCoordinate

- (instancetype)initWithLatitude:(double)latitude longitude:(double)longitude
{
    if (!(self = [super init]))
        return nil;
    _latitude = latitude;
    _longitude = longitude;
    return self;
}

- (instancetype)initWithLatitude:(double)latitude longitude:(double)longitude altitude:(double)altitude
{
    if (!(self = [self initWithLatitude:latitude longitude:longitude]))
        return nil;
    _altitude = altitude;
    return self;
}

- (instancetype)initWithSdkCoordinate:(const Morva::Position::GeoCoordinates&)coordinate
{
    const bool hasAltitude = coordinate.altitude != Morva::Position::GeoCoordinates::kUnset;
    return [self initWithLatitude:coordinate.latitude
                        longitude:coordinate.longitude
                         altitude:hasAltitude ? coordinate.altitude : 0.0];
}

- (instancetype)initWithCoder:(NSCoder*)coder
{
    return [self initWithLatitude:[coder decodeDoubleForKey:kLatitudeKey]
                        longitude:[coder decodeDoubleForKey:kLongitudeKey]
                         altitude:[coder decodeDoubleForKey:kAltitudeKey]];
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeDouble:_latitude forKey:kLatitudeKey];
    [coder encodeDouble:_longitude forKey:kLongitudeKey];
    [coder encodeDouble:_altitude forKey:kAltitudeKey];
}

- (id)copyWithZone:(NSZone*)zone
{
    return [[MVGeoCoordinate allocWithZone:zone] initWithLatitude:_latitude longitude:_longitude altitude:_altitude];
}

- (double)latitude
{
    return _latitude;
}

- (double)longitude
{
    return _longitude;
}

- (double)altitude
{
    return _altitude;
}

- (Morva::Position::GeoCoordinates)sdkCoordinate
{
    return Morva::Position::GeoCoordinates(_latitude, _longitude);
}

- (NSUInteger)distanceToGeoCoordinate:(MVGeoCoordinate*)other
{
    // At most half the earth round, never negative.
    return static_cast<NSUInteger>([self sdkCoordinate].DistanceTo(MorvaObjC::SdkCoordinateOf(other)));
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![other isKindOfClass:[MVGeoCoordinate class]])
        return NO;
    MVGeoCoordinate* const coordinate = other;
    return std::fabs(_longitude - coordinate->_longitude) < kDegreesTolerance &&
           std::fabs(_latitude - coordinate->_latitude) < kDegreesTolerance &&
           std::fabs(_altitude - coordinate->_altitude) < kAltitudeTolerance;
}

- (NSUInteger)hash
{
    return static_cast<NSUInteger>(ScaledHashPart(_latitude) ^ ScaledHashPart(_longitude) ^ ScaledHashPart(_altitude));
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"\nLatitude: %0.6f\nLongitude: %0.6f\nAltitude: %0.6f\n", _latitude, _longitude, _altitude];
}

@end

namespace MorvaObjC
{
Morva::Position::GeoCoordinates SdkCoordinateOf(MVGeoCoordinate* coordinate)
{
    // A message to nil gives no defined struct on this runtime.
    return coordinate != nil ? [coordinate sdkCoordinate] : Morva::Position::GeoCoordinates();
}
}  // namespace MorvaObjC
