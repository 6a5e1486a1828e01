#import "ObjC/Places/Values/MVPoiInfo.h"

#import <Foundation/NSString.h>

@implementation MVPoiInfo

- (instancetype)initWithSdkPoiInfo:(const Morva::Places::PoiQuickInfo&)info
{
    if (!(self = [super init]))
        return nil;
    _coordinate = [[MVGeoCoordinate alloc] initWithSdkCoordinate:info.position];
    _name = [[NSString stringWithUTF8String:info.name.c_str()] retain];
    _category = [MVPoiObject poiCategoryFromSdkCategory:info.category];
    _group = [MVPoiObject poiGroupFromSdkGroup:info.group];
    _poiId = info.objectId;
    return self;
}

- (void)dealloc
{
    [_coordinate release];
    [_name release];
    [_countryIso release];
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

- (NSString*)name
{
    return _name;
}

- (MVPoiGroup)group
{
    return _group;
}

- (MVPoiCategory)category
{
    return _category;
}

- (NSString*)countryIso
{
    return _countryIso;
}

- (void)setCountryIso:(NSString*)countryIso
{
    [countryIso retain];
    [_countryIso release];
    _countryIso = countryIso;
}

- (Morva::ObjectId)poiId
{
    return _poiId;
}

- (void)setPoiId:(const Morva::ObjectId&)poiId
{
    _poiId = poiId;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"\nCoordinate: {%@}\nName: %@\nCategory: %@\nGroup: %@\n", [_coordinate debugDescription],
                         _name, [MVPoiObject poiCategoryToString:_category], [MVPoiObject poiGroupToString:_group]];
}

@end
