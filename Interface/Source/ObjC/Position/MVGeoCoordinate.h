#pragma once

// A geographic point of the public interface: latitude and longitude in degrees, altitude in metres. Immutable; any
// thread. Two coordinates are equal within 1e-5 degree and 1 mm of altitude.
//
//   MVGeoCoordinate* monaco = [[MVGeoCoordinate alloc] initWithLatitude:43.7384 longitude:7.4246];
//   Morva::Position::GeoCoordinates sdk = [monaco sdkCoordinate];   // the altitude unset
//   NSUInteger metres = [monaco distanceToGeoCoordinate:nice];

#import <Foundation/NSObject.h>

#include "Core/Position/GeoCoordinates.h"

@class NSCoder;
@class NSString;

@interface MVGeoCoordinate : NSObject <NSCopying, NSCoding>
{
    double _latitude;
    double _longitude;
    double _altitude;
}

// A plain init is latitude, longitude and altitude 0.
- (instancetype)initWithLatitude:(double)latitude longitude:(double)longitude;
- (instancetype)initWithLatitude:(double)latitude longitude:(double)longitude altitude:(double)altitude;
// The engine's value; an unset altitude is 0.
- (instancetype)initWithSdkCoordinate:(const Morva::Position::GeoCoordinates&)coordinate;

- (double)latitude;
- (double)longitude;
- (double)altitude;
// Latitude and longitude; the altitude unset.
- (Morva::Position::GeoCoordinates)sdkCoordinate;
// Whole metres along the great circle, truncated; nil, or a coordinate that is no valid one (a latitude beyond 90
// degrees, NaN), is 0 metres from any.
- (NSUInteger)distanceToGeoCoordinate:(MVGeoCoordinate*)other;
// "\nLatitude: ...\nLongitude: ...\nAltitude: ...\n", six decimals each.
- (NSString*)debugDescription;
@end

namespace MorvaObjC
{
// The engine's value of a coordinate; nil is none (not set), not latitude 0, longitude 0.
Morva::Position::GeoCoordinates SdkCoordinateOf(MVGeoCoordinate* coordinate);
}  // namespace MorvaObjC
