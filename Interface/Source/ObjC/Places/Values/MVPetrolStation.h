#pragma once

// A petrol station of the fuel-price service with its current prices. Made on the main thread.

#import "ObjC/Places/Values/MVFuelPrice.h"
#import "ObjC/Places/Values/MVPlace.h"

@class NSSet;

@interface MVPetrolStation : MVPlace
{
    NSSet* _fuelPrices;
}

- (instancetype)initWithSdkPetrolStation:(const Morva::Places::PetrolStation&)station;

// Of MVFuelPrice, each of the service's entries (none may be empty, never nil).
- (NSSet*)fuelPrices;
// The place's description, then "FuelPrices: {...}".
- (NSString*)debugDescription;
@end
