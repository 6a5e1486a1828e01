#import "ObjC/MapView/QuadTree/MVQuadTreePoint.h"

#import <Foundation/NSString.h>

@implementation MVQuadTreePoint

- (instancetype)initAtCoordinate:(MVGeoCoordinate*)coordinate withData:(id)data
{
    if (!(self = [super init]))
        return nil;
    _coordinate = [coordinate retain];
    _data = [data retain];
    _sdkPosition = MorvaObjC::SdkCoordinateOf(coordinate);
    return self;
}

- (void)dealloc
{
    [_coordinate release];
    [_data release];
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

- (id)data
{
    return _data;
}

- (void)setData:(id)data
{
    [data retain];
    [_data release];
    _data = data;
}

- (Morva::Position::GeoCoordinates)sdkPosition
{
    return _sdkPosition;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> Coord: %@\nData %@\n", [self class], self,
                                      [_coordinate debugDescription], [_data description]];
}

@end
