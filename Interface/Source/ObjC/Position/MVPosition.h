#pragma once

// A position of the public interface: where (an MVGeoCoordinate), how well it is known (accuracies in metres), how it
// moves (speed in kilometres per hour, course in degrees). Plain values, changed by their setters; any thread, but
// one at a time. Two positions are equal within 1e-5 of every value and of the coordinate's tolerance.
//
//   MVPosition* fix = [[MVPosition alloc] initWithCoordinate:monaco latitudeAccuracy:5 longitudeAccuracy:5
//                                            altitudeAccuracy:10 speed:36 course:90];
//   [custom updateCurrentPosition:fix];

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Position/GeoPosition.h"

@interface MVPosition : NSObject
{
    MVGeoCoordinate* _coordinate;
    double _latitudeAccuracy;
    double _longitudeAccuracy;
    double _altitudeAccuracy;
    double _speed;
    double _course;
}

- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate
                  latitudeAccuracy:(double)latitudeAccuracy
                 longitudeAccuracy:(double)longitudeAccuracy
                  altitudeAccuracy:(double)altitudeAccuracy
                             speed:(double)speed
                            course:(double)course;
// The engine's position; the coordinate's altitude stays 0.
- (instancetype)initWithSdkPosition:(const Morva::Position::GeoPosition&)position;

// Retained.
- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
- (double)latitudeAccuracy;
- (void)setLatitudeAccuracy:(double)accuracy;
- (double)longitudeAccuracy;
- (void)setLongitudeAccuracy:(double)accuracy;
- (double)altitudeAccuracy;
- (void)setAltitudeAccuracy:(double)accuracy;
- (double)speed;
- (void)setSpeed:(double)speed;
- (double)course;
- (void)setCourse:(double)course;

// The engine's position of these values; a nil coordinate is latitude 0, longitude 0, altitude 0, and a coordinate's
// altitude does not cross.
- (Morva::Position::GeoPosition)sdkCoordinate;
// "\nCoordinate: {...}\nLatitudeAccuracy: ...\nLongitudeAccuracy: ...\nAltitudeAccuracy: ...\nSpeed: ...km/h\n
// Course: ...\n", the speed with three decimals.
- (NSString*)debugDescription;
@end
