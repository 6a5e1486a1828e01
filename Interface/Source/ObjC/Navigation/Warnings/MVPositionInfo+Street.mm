#import "ObjC/Navigation/Warnings/MVPositionInfo+Street.h"

namespace
{
NSString* Retained(const std::string& text)
{
    return [[NSString stringWithUTF8String:text.c_str()] retain];
}
}  // namespace

@implementation MVPositionInfo (Street)

- (instancetype)initWithStreetInfo:(const Morva::Navigation::StreetInfo&)street
{
    if (!(self = [self init]))
        return nil;
    _coordinate = [[MVGeoCoordinate alloc] initWithSdkCoordinate:street.coordinate];
    _country = Retained(street.country);
    _city = Retained(street.city);
    _roadNumber = Retained(street.roadNumber);
    _area = Retained(street.area);
    _street = Retained(street.street);
    _numberLeft = Retained(street.numberLeft);
    _numberRight = Retained(street.numberRight);
    _roadType = [MVPositionInfo roadTypeFromSdkRoadClass:static_cast<int>(street.roadClass)];
    return self;
}

@end
