#import "ObjC/Places/Values/MVPetrolStation.h"

#import <Foundation/NSEnumerator.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

@implementation MVPetrolStation

- (instancetype)initWithSdkPetrolStation:(const Morva::Places::PetrolStation&)station
{
    if (!(self = [super initWithSdkPlace:station]))
        return nil;
    NSMutableSet* const prices = [NSMutableSet setWithCapacity:station.fuelPrices.size()];
    for (const Morva::Places::PetrolStation::FuelPrice& price : station.fuelPrices)
        [prices addObject:[[[MVFuelPrice alloc] initWithSdkPrice:price] autorelease]];
    _fuelPrices = [prices copy];
    return self;
}

- (void)dealloc
{
    [_fuelPrices release];
    [super dealloc];
}

- (NSSet*)fuelPrices
{
    return _fuelPrices;
}

- (NSString*)debugDescription
{
    NSMutableString* const prices = [NSMutableString string];
    NSEnumerator* const each = [_fuelPrices objectEnumerator];
    for (MVFuelPrice* price = [each nextObject]; price != nil; price = [each nextObject])
        [prices appendFormat:@"%@\n", [price debugDescription]];
    return [NSString
        stringWithFormat:@"<%@: %p> %@\nFuelPrices: {%@}\n", [self class], self, [super debugDescription], prices];
}

@end
