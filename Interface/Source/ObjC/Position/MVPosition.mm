#import "ObjC/Position/MVPosition.h"

#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

#include <cmath>

namespace
{
constexpr double kTolerance = 0.00001;

bool Near(double a, double b)
{
    return std::fabs(a - b) < kTolerance;
}
}  // namespace

@implementation MVPosition

- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate
                  latitudeAccuracy:(double)latitudeAccuracy
                 longitudeAccuracy:(double)longitudeAccuracy
                  altitudeAccuracy:(double)altitudeAccuracy
                             speed:(double)speed
                            course:(double)course
{
    if (!(self = [super init]))
        return nil;
    [self setCoordinate:coordinate];
    [self setLatitudeAccuracy:latitudeAccuracy];
    [self setLongitudeAccuracy:longitudeAccuracy];
    [self setAltitudeAccuracy:altitudeAccuracy];
    [self setSpeed:speed];
    [self setCourse:course];
    return self;
}

- (instancetype)initWithSdkPosition:(const Morva::Position::GeoPosition&)position
{
    MVGeoCoordinate* const coordinate =
        [[[MVGeoCoordinate alloc] initWithSdkCoordinate:position.coordinates] autorelease];
    return [self initWithCoordinate:coordinate
                   latitudeAccuracy:position.latitudeAccuracy
                  longitudeAccuracy:position.longitudeAccuracy
                   altitudeAccuracy:position.altitudeAccuracy
                              speed:position.speed
                             course:position.course];
}

- (void)dealloc
{
    [_coordinate release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (void)setCoordinate:(MVGeoCoordinate*)coordinate
{
    [coordinate retain];
    [_coordinate release];
    _coordinate = coordinate;
}

- (double)latitudeAccuracy
{
    return _latitudeAccuracy;
}

- (void)setLatitudeAccuracy:(double)accuracy
{
    _latitudeAccuracy = accuracy;
}

- (double)longitudeAccuracy
{
    return _longitudeAccuracy;
}

- (void)setLongitudeAccuracy:(double)accuracy
{
    _longitudeAccuracy = accuracy;
}

- (double)altitudeAccuracy
{
    return _altitudeAccuracy;
}

- (void)setAltitudeAccuracy:(double)accuracy
{
    _altitudeAccuracy = accuracy;
}

- (double)speed
{
    return _speed;
}

- (void)setSpeed:(double)speed
{
    _speed = speed;
}

- (double)course
{
    return _course;
}

- (void)setCourse:(double)course
{
    _course = course;
}

- (Morva::Position::GeoPosition)sdkCoordinate
{
    Morva::Position::GeoPosition position(MorvaObjC::SdkCoordinateOf(_coordinate), _speed, _course);
    position.latitudeAccuracy = _latitudeAccuracy;
    position.longitudeAccuracy = _longitudeAccuracy;
    position.altitudeAccuracy = _altitudeAccuracy;
    return position;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![other isKindOfClass:[MVPosition class]])
        return NO;
    MVPosition* const position = other;
    return [_coordinate isEqual:position->_coordinate] && Near(_latitudeAccuracy, position->_latitudeAccuracy) &&
           Near(_longitudeAccuracy, position->_longitudeAccuracy) &&
           Near(_altitudeAccuracy, position->_altitudeAccuracy) && Near(_speed, position->_speed) &&
           Near(_course, position->_course);
}

- (NSUInteger)hash
{
    using ObjCPrivate::HashPart;
    return [_coordinate hash] ^
           static_cast<NSUInteger>(HashPart(_latitudeAccuracy) ^ HashPart(_longitudeAccuracy) ^
                                   HashPart(_altitudeAccuracy) ^ HashPart(_speed) ^ HashPart(_course));
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCoordinate: {%@}\nLatitudeAccuracy: %lf\nLongitudeAccuracy: %lf\n"
                                      @"AltitudeAccuracy: %lf\nSpeed: %0.3fkm/h\nCourse: %lf\n",
                                      [_coordinate debugDescription], _latitudeAccuracy, _longitudeAccuracy,
                                      _altitudeAccuracy, _speed, _course];
}

@end
