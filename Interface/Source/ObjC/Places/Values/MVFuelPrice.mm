#import "ObjC/Places/Values/MVFuelPrice.h"

#import <Foundation/NSString.h>

namespace
{
NSString* const kFuelNames[] = {@"MVFuelPetrol", @"MVFuelDiesel", @"MVFuelCNG", @"MVFuelLPG"};
}  // namespace

@implementation MVFuelPrice

- (instancetype)initWithSdkPrice:(const Morva::Places::PetrolStation::FuelPrice&)price
{
    if (!(self = [super init]))
        return nil;
    _price = price.price;
    _currency = [[NSString stringWithUTF8String:price.currency.c_str()] retain];
    _fuelSubType = [[NSString stringWithUTF8String:price.fuelSubType.c_str()] retain];
    _fuelType = [MVFuelPrice sdkFuelToMVFuel:price.fuelType];
    return self;
}

- (void)dealloc
{
    [_currency release];
    [_fuelSubType release];
    [super dealloc];
}

- (double)price
{
    return _price;
}

- (NSString*)currency
{
    return _currency;
}

- (MVFuel)fuelType
{
    return _fuelType;
}

- (NSString*)fuelSubType
{
    return _fuelSubType;
}

- (NSString*)debugDescription
{
    return
        [NSString stringWithFormat:@"<%@: %p> Price: %f\nCurrency: %@\nFuelType: %@\nFuelSubType: %@\n", [self class],
                                   self, _price, _currency, [MVFuelPrice MVFuelToString:_fuelType], _fuelSubType];
}

+ (MVFuel)sdkFuelToMVFuel:(Morva::Places::PetrolStation::FuelPrice::FuelType)type
{
    return static_cast<MVFuel>(type);
}

+ (NSString*)MVFuelToString:(MVFuel)type
{
    return type < sizeof(kFuelNames) / sizeof(kFuelNames[0]) ? kFuelNames[type] : nil;
}

@end
