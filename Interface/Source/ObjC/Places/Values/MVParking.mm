#import "ObjC/Places/Values/MVParking.h"

#import <Foundation/NSString.h>

#include <cstddef>

namespace
{
NSString* const kPriceLevelNames[] = {@"MVParkingPriceLevelUnknown", @"MVParkingPriceLevelFree",
                                      @"MVParkingPriceLevelNumeric"};
NSString* const kFreeSpaceNames[] = {@"MVParkingFreeSpaceUnknown", @"MVParkingFreeSpaceLow",
                                     @"MVParkingFreeSpaceMedium", @"MVParkingFreeSpaceHigh"};
NSString* const kTypeNames[] = {@"MVParkingTypeUnknown", @"MVParkingTypeCarpark", @"MVParkingTypeMeter",
                                @"MVParkingTypePrivate", @"MVParkingTypeStreet"};

template <std::size_t Count> NSString* NameOf(NSString* const (&names)[Count], NSUInteger value)
{
    return value < Count ? names[value] : nil;
}
}  // namespace

@implementation MVParking

- (instancetype)initWithSdkParking:(const Morva::Places::Parking&)parking
{
    if (!(self = [super initWithSdkPlace:parking]))
        return nil;
    _price = [[NSString stringWithUTF8String:parking.price.c_str()] retain];
    _additionalInformation = [[NSString stringWithUTF8String:parking.additionalInformation.c_str()] retain];
    _availableSpaces = parking.availableSpaces;
    _priceLevel = [MVParking sdkPriceLevelToMVParkingPriceLevel:parking.priceLevel];
    _freeSpace = [MVParking sdkFreeSpacesToMVParkingFreeSpace:parking.freeSpace];
    _type = [MVParking sdkParkTypeToMVParkingType:parking.parkType];
    return self;
}

- (void)dealloc
{
    [_price release];
    [_additionalInformation release];
    [super dealloc];
}

- (NSString*)price
{
    return _price;
}

- (MVParkingPriceLevel)priceLevel
{
    return _priceLevel;
}

- (MVParkingFreeSpace)freeSpace
{
    return _freeSpace;
}

- (MVParkingType)type
{
    return _type;
}

- (NSInteger)availableSpaces
{
    return _availableSpaces;
}

- (NSString*)additionalInformation
{
    return _additionalInformation;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:
            @"<%@: %p> %@\nPrice: %@\nPriceLevel: %@\nFreeSpaceLevel: %@\nParkingType: %@\nAvailableSpace: "
            @"%ld\nAdditionalInformation: %@",
            [self class], self, [super debugDescription], _price, [MVParking MVParkingPriceLevelToString:_priceLevel],
            [MVParking MVParkingFreeSpaceToString:_freeSpace], [MVParking MVParkingTypeToString:_type],
            static_cast<long>(_availableSpaces), _additionalInformation];
}

+ (MVParkingPriceLevel)sdkPriceLevelToMVParkingPriceLevel:(Morva::Places::Parking::PriceLevel)level
{
    return static_cast<MVParkingPriceLevel>(level);
}

+ (MVParkingFreeSpace)sdkFreeSpacesToMVParkingFreeSpace:(Morva::Places::Parking::FreeSpace)space
{
    return static_cast<MVParkingFreeSpace>(space);
}

+ (MVParkingType)sdkParkTypeToMVParkingType:(Morva::Places::Parking::ParkType)type
{
    return static_cast<MVParkingType>(type);
}

+ (NSString*)MVParkingPriceLevelToString:(MVParkingPriceLevel)level
{
    return NameOf(kPriceLevelNames, level);
}

+ (NSString*)MVParkingFreeSpaceToString:(MVParkingFreeSpace)space
{
    return NameOf(kFreeSpaceNames, space);
}

+ (NSString*)MVParkingTypeToString:(MVParkingType)type
{
    return NameOf(kTypeNames, type);
}

@end
