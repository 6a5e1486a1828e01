#import "ObjC/Places/Values/MVCityObject.h"

#import <Foundation/NSString.h>

@implementation MVCityObject

- (instancetype)initWithSdkCityObject:(const Morva::Places::CityObject&)city
{
    if (!(self = [super initWithCoordinate:nil type:MvProxyObjectTypeCity]))
        return nil;
    _cityId = city.cityId;
    _name = [[NSString alloc] initWithUTF8String:city.name.c_str()];
    if (city.coordinates.IsValidGeo())
        _coordinate = [[MVGeoCoordinate alloc] initWithSdkCoordinate:city.coordinates];
    return self;
}

- (void)dealloc
{
    [_name release];
    [super dealloc];
}

- (Morva::ObjectId)cityId
{
    return _cityId;
}

- (void)setCityId:(const Morva::ObjectId&)cityId
{
    _cityId = cityId;
}

- (NSString*)name
{
    return _name;
}

- (void)setName:(NSString*)name
{
    [name retain];
    [_name release];
    _name = name;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCoordinate: {%@}\nName: %@\n", [[self coordinate] debugDescription], _name];
}

@end
