#pragma once

// The address texts of a reverse-geocoded coordinate: the road's country, city, street, road numbers, the house
// number on the coordinate's side of the road and the built-up area. Immutable; made on the main thread by
// MVReverseSearch. A text the map does not hold is empty.

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Search/ReverseSearchResult.h"

#include <memory>

@interface MVReverseSearchResultDescription : NSObject
{
    NSString* _city;
    NSString* _street;
    NSArray* _roadNumbers;
    NSString* _houseNumber;
    NSString* _builtUpArea;
    NSString* _countryIso;
}

// The texts of the result (none for a null one); a text that is not valid UTF-8 reads as nil.
- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::ReverseSearchResult>&)result;

- (NSString*)city;
- (NSString*)street;
// The road's numbers ("E50", "D1") in the map's order; none for a road without numbers.
- (NSArray*)roadNumbers;
- (NSString*)houseNumber;
- (NSString*)builtUpArea;
// ISO 3166, lower case ("mc").
- (NSString*)countryIso;
// "eCountryIso: ...\nCity: ...\nStreet: ...\nRoadNumbers: ...\nHouseNumber: ...\nBuiltUpArea: ..."
- (NSString*)debugDescription;
@end
