#import "ObjC/Places/Values/MVPlace.h"

#import <Foundation/NSString.h>

namespace
{
// Retained: a new reference for an ivar.
template <class T> void Assign(T*& slot, T* value)
{
    [value retain];
    [slot release];
    slot = value;
}
}  // namespace

@implementation MVPlace

- (instancetype)initWithSdkPlace:(const Morva::Places::Place&)place
{
    if (!(self = [super init]))
        return nil;
    _name = [[NSString stringWithUTF8String:place.name.c_str()] retain];
    _coordinate = [[MVGeoCoordinate alloc] initWithSdkCoordinate:place.coordinates];
    _category = [MVPoiObject poiCategoryFromSdkCategory:place.category];
    _group = [MVPoiObject poiGroupFromSdkGroup:place.group];
    _locationInfo = [[MVLocationInfo alloc] initWithLocationInfo:place.locationInfo];
    _countryIso = [[NSString stringWithUTF8String:place.countryIso.c_str()] retain];
    _brandName = [[NSString stringWithUTF8String:place.brandName.c_str()] retain];
    return self;
}

- (void)dealloc
{
    [_name release];
    [_coordinate release];
    [_locationInfo release];
    [_countryIso release];
    [_brandName release];
    [super dealloc];
}

- (NSString*)name
{
    return _name;
}

- (void)setName:(NSString*)name
{
    Assign(_name, name);
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (void)setCoordinate:(MVGeoCoordinate*)coordinate
{
    Assign(_coordinate, coordinate);
}

- (MVLocationInfo*)locationInfo
{
    return _locationInfo;
}

- (void)setLocationInfo:(MVLocationInfo*)locationInfo
{
    Assign(_locationInfo, locationInfo);
}

- (MVPoiCategory)category
{
    return _category;
}

- (void)setCategory:(MVPoiCategory)category
{
    _category = category;
}

- (MVPoiGroup)group
{
    return _group;
}

- (void)setGroup:(MVPoiGroup)group
{
    _group = group;
}

- (NSString*)countryIso
{
    return _countryIso;
}

- (void)setCountryIso:(NSString*)countryIso
{
    Assign(_countryIso, countryIso);
}

- (NSString*)brandName
{
    return _brandName;
}

- (void)setBrandName:(NSString*)brandName
{
    Assign(_brandName, brandName);
}

- (NSString*)debugDescription
{
    return
        [NSString stringWithFormat:@"<%@: %p> Name: %@\nPosition: %@\nGroup: %@\nCategory: %@\nBrandName: "
                                   @"%@\nLocationInfo: {%@}\n",
                                   [self class], self, _name, [_coordinate debugDescription],
                                   [MVPoiObject poiGroupToString:_group], [MVPoiObject poiCategoryToString:_category],
                                   _brandName, [_locationInfo debugDescription]];
}

@end
