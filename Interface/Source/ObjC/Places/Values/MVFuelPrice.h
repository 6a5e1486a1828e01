#pragma once

// One fuel of a petrol station and its price, as the fuel-price service gave it. Immutable; any thread.

#import <Foundation/NSObject.h>

#include "Core/Places/Place.h"

@class NSString;

typedef NS_ENUM(NSUInteger, MVFuel) {
    MVFuelPetrol = 0,
    MVFuelDiesel = 1,
    MVFuelCNG = 2,
    MVFuelLPG = 3,
};

@interface MVFuelPrice : NSObject
{
    double _price;
    NSString* _currency;
    MVFuel _fuelType;
    NSString* _fuelSubType;
}

- (instancetype)initWithSdkPrice:(const Morva::Places::PetrolStation::FuelPrice&)price;

// In the currency, per the service's unit.
- (double)price;
- (NSString*)currency;
- (MVFuel)fuelType;
// The service's own name of the fuel ("SP95").
- (NSString*)fuelSubType;
// "<MVFuelPrice: 0x...> Price: ...\nCurrency: ...\nFuelType: ...\nFuelSubType: ...\n"
- (NSString*)debugDescription;

// The same number.
+ (MVFuel)sdkFuelToMVFuel:(Morva::Places::PetrolStation::FuelPrice::FuelType)type;
// The constant's name; nil for a value outside the enumeration.
+ (NSString*)MVFuelToString:(MVFuel)type;
@end
