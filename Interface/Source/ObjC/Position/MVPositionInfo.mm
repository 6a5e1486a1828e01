#import "ObjC/Position/MVPositionInfo.h"

#import "ObjC/Private/ValueClasses.h"

namespace
{
NSString* const kRoadTypeNames[] = {@"MVRoadTypeNone",    @"MVRoadTypeClass0", @"MVRoadTypeClass1",
                                    @"MVRoadTypeClass2",  @"MVRoadTypeClass3", @"MVRoadTypeClass4",
                                    @"MVRoadTypeFerries", @"MVRoadTypeRailway"};
}  // namespace

@implementation MVPositionInfo

+ (MVRoadType)roadTypeFromSdkRoadClass:(int)roadClass
{
    switch (roadClass)
    {
    case 1:
        return MVRoadTypeClass1;
    case 2:
        return MVRoadTypeClass2;
    case 3:
        return MVRoadTypeClass3;
    case 4:
        return MVRoadTypeClass4;
    case 5:
        return MVRoadTypeFerries;
    case 6:
        return MVRoadTypeRailway;
    case 7:
        return MVRoadTypeNone;
    default:
        return MVRoadTypeClass0;
    }
}

+ (NSString*)roadTypeToString:(MVRoadType)roadType
{
    return ObjCPrivate::ValueName(kRoadTypeNames, roadType, "MVRoadType");
}

- (void)dealloc
{
    [_coordinate release];
    [_country release];
    [_city release];
    [_roadNumber release];
    [_area release];
    [_street release];
    [_numberLeft release];
    [_numberRight release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (NSString*)country
{
    return _country;
}

- (NSString*)city
{
    return _city;
}

- (NSString*)roadNumber
{
    return _roadNumber;
}

- (NSString*)area
{
    return _area;
}

- (NSString*)street
{
    return _street;
}

- (NSString*)numberLeft
{
    return _numberLeft;
}

- (NSString*)numberRight
{
    return _numberRight;
}

- (MVRoadType)roadType
{
    return _roadType;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCoordinate: {%@}\nCountry: %@\nCity: %@\nRoadNumber: %@\nArea: %@\n"
                                      @"Street: %@\nNumberLeft: %@\nNumberRight: %@\nRoadType: %@\n",
                                      [_coordinate debugDescription], _country, _city, _roadNumber, _area, _street,
                                      _numberLeft, _numberRight, [MVPositionInfo roadTypeToString:_roadType]];
}

@end
