#import "ObjC/Navigation/Guidance/MVSignpostElement.h"

#import "ObjC/Private/ValueClasses.h"

namespace
{
NSString* const kTypeNames[] = {@"MVSignpostElementLineBreak",  @"MVSignpostElementRouteNumber",
                                @"MVSignpostElementExitNumber", @"MVSignpostElementStreetName",
                                @"MVSignpostElementExitName",   @"MVSignpostElementPictogram",
                                @"MVSignpostElementPlaceName",  @"MVSignpostElementOtherDestination"};
NSString* const kPictogramNames[] = {@"MVSignpostElementPictogramNone",
                                     @"MVSignpostElementPictogramAirport",
                                     @"MVSignpostElementPictogramBusStation",
                                     @"MVSignpostElementPictogramFair",
                                     @"MVSignpostElementPictogramFerryConnection",
                                     @"MVSignpostElementPictogramFirstAidPost",
                                     @"MVSignpostElementPictogramHarbour",
                                     @"MVSignpostElementPictogramHospital",
                                     @"MVSignpostElementPictogramHotelOrMotel",
                                     @"MVSignpostElementPictogramIndustrialArea",
                                     @"MVSignpostElementPictogramInformationCenter",
                                     @"MVSignpostElementPictogramParkingFacility",
                                     @"MVSignpostElementPictogramPetrolStation",
                                     @"MVSignpostElementPictogramRailwayStation",
                                     @"MVSignpostElementPictogramRestArea",
                                     @"MVSignpostElementPictogramRestaurant",
                                     @"MVSignpostElementPictogramToilet"};
}  // namespace

@implementation MVSignpostElement

- (instancetype)initWithSignpostElement:(const Morva::Navigation::NaviSignInfo::SignElement&)element
{
    if (!(self = [super init]))
        return nil;
    _text = [[NSString alloc] initWithUTF8String:element.text.c_str()];
    _priority = element.priority;
    _pictogram = static_cast<MVSignpostElementPictogramType>(
        ObjCPrivate::KnownValue(element.pictogram, MVSignpostElementPictogramToilet));
    _type =
        static_cast<MVSignpostElementType>(ObjCPrivate::KnownValue(element.type, MVSignpostElementOtherDestination));
    if (element.type == Morva::Navigation::ESignElementType::RouteNumber)
        _numberFormat = [[MVRouteNumberFormat alloc] initWithRouteNumberFormat:element.numberFormat];
    return self;
}

+ (NSString*)pictogramTypeToString:(NSInteger)pictogram
{
    return ObjCPrivate::ValueName(kPictogramNames, pictogram, "MVSignpostElementPictogramType");
}

+ (NSString*)elementTypeToString:(NSInteger)type
{
    return ObjCPrivate::ValueName(kTypeNames, type, "MVSignpostElementType");
}

- (void)dealloc
{
    [_numberFormat release];
    [_text release];
    [super dealloc];
}

- (MVSignpostElementType)type
{
    return _type;
}

- (MVSignpostElementPictogramType)pictogram
{
    return _pictogram;
}

- (MVRouteNumberFormat*)numberFormat
{
    return _numberFormat;
}

- (NSString*)text
{
    return _text;
}

- (NSInteger)priority
{
    return _priority;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nType: %@\nPictogram: %@\nText: %@\n",
                                      [MVSignpostElement elementTypeToString:_type],
                                      [MVSignpostElement pictogramTypeToString:_pictogram], _text];
}

@end
