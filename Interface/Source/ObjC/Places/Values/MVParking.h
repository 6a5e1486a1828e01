#pragma once

// A parking place of the parking service with its price and free spaces. Made on the main thread.

#import "ObjC/Places/Values/MVPlace.h"

typedef NS_ENUM(NSUInteger, MVParkingPriceLevel) {
    MVParkingPriceLevelUnknown = 0,
    MVParkingPriceLevelFree = 1,
    MVParkingPriceLevelNumeric = 2,
};

typedef NS_ENUM(NSUInteger, MVParkingFreeSpace) {
    MVParkingFreeSpaceUnknown = 0,
    MVParkingFreeSpaceLow = 1,
    MVParkingFreeSpaceMedium = 2,
    MVParkingFreeSpaceHigh = 3,
};

typedef NS_ENUM(NSUInteger, MVParkingType) {
    MVParkingTypeUnknown = 0,
    MVParkingTypeCarpark = 1,
    MVParkingTypeMeter = 2,
    MVParkingTypePrivate = 3,
    MVParkingTypeStreet = 4,
};

@interface MVParking : MVPlace
{
    NSString* _price;
    MVParkingPriceLevel _priceLevel;
    MVParkingFreeSpace _freeSpace;
    MVParkingType _type;
    NSInteger _availableSpaces;
    NSString* _additionalInformation;
}

- (instancetype)initWithSdkParking:(const Morva::Places::Parking&)parking;

// As the service composed it: "2.50EUR / 1 hour".
- (NSString*)price;
- (MVParkingPriceLevel)priceLevel;
- (MVParkingFreeSpace)freeSpace;
- (MVParkingType)type;
// -1 when the service gives no count.
- (NSInteger)availableSpaces;
- (NSString*)additionalInformation;
// The place's description, then "Price: ...\nPriceLevel: ...\nFreeSpaceLevel: ...\nParkingType: ...\n..."
- (NSString*)debugDescription;

// The same numbers.
+ (MVParkingPriceLevel)sdkPriceLevelToMVParkingPriceLevel:(Morva::Places::Parking::PriceLevel)level;
+ (MVParkingFreeSpace)sdkFreeSpacesToMVParkingFreeSpace:(Morva::Places::Parking::FreeSpace)space;
+ (MVParkingType)sdkParkTypeToMVParkingType:(Morva::Places::Parking::ParkType)type;
// The constant's name; nil for a value outside the enumeration.
+ (NSString*)MVParkingPriceLevelToString:(MVParkingPriceLevel)level;
+ (NSString*)MVParkingFreeSpaceToString:(MVParkingFreeSpace)space;
+ (NSString*)MVParkingTypeToString:(MVParkingType)type;
@end
