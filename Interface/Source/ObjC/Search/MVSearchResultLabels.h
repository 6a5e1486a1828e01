#pragma once

// The names of a search result with the stretches of each that matched the query: one label per name, its highlights
// as NSRanges of the NSString's own letters (UTF-16, as NSString counts them), each within the name. Main thread.
//
//   MVSearchResultLabel* street = [[mapResult resultLabels] street];
//   NSValue* range = [[street highlights] anyObject];
//   NSString* matched = [[street value] substringWithRange:[range rangeValue]];

#import <Foundation/NSObject.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#include "Core/Search/SearchResult.h"

#include <array>
#include <string>

@interface MVSearchResultLabel : NSObject
{
    NSString* _value;
    NSSet* _highlights;
}

// The highlights of the Morva:: result count code points: they become ranges of the name's UTF-16 letters, a part
// past the name's end cut off, one of no letters left out.
- (instancetype)initWithName:(const std::string&)name highlights:(const Morva::Search::Highlights&)highlights;

// Nil for a name that is not valid UTF-8.
- (NSString*)value;
- (void)setValue:(NSString*)value;
// NSValues holding NSRanges, each once.
- (NSSet*)highlights;
- (void)setHighlights:(NSSet*)highlights;
@end

// The nine name slots of a map result: country, postal code, city, street, address point, postal address, POI
// category group, POI category and POI, each a label (empty for a slot the result has nothing in). No slot gives
// leftNumber, rightNumber and builtUpArea, which stay nil.
@interface MVMapSearchResultLabels : NSObject
{
    MVSearchResultLabel* _country;
    MVSearchResultLabel* _postal;
    MVSearchResultLabel* _city;
    MVSearchResultLabel* _street;
    MVSearchResultLabel* _leftNumber;
    MVSearchResultLabel* _rightNumber;
    MVSearchResultLabel* _builtUpArea;
    MVSearchResultLabel* _addressPoint;
    MVSearchResultLabel* _postalAddress;
    MVSearchResultLabel* _poiCategory;
    MVSearchResultLabel* _poiCategoryGroup;
    MVSearchResultLabel* _poi;
}

- (instancetype)initWithMapSearchResultNames:(const std::array<std::string, 9>&)names
                                  highlights:(const std::array<Morva::Search::Highlights, 9>&)highlights;

- (MVSearchResultLabel*)country;
- (MVSearchResultLabel*)postal;
- (MVSearchResultLabel*)city;
- (MVSearchResultLabel*)street;
- (MVSearchResultLabel*)leftNumber;
- (MVSearchResultLabel*)rightNumber;
- (MVSearchResultLabel*)builtUpArea;
- (MVSearchResultLabel*)addressPoint;
- (MVSearchResultLabel*)postalAddress;
- (MVSearchResultLabel*)poiCategory;
- (MVSearchResultLabel*)poiCategoryGroup;
- (MVSearchResultLabel*)poi;
// "\nCountry: ...\nPostal: ...\n..." with each label's value.
- (NSString*)debugDescription;
@end

// The two name slots of a custom result: its title, and its subtitle (a contact's address).
@interface MVCustomSearchResultLabels : NSObject
{
    MVSearchResultLabel* _title;
    MVSearchResultLabel* _secondaryTitle;
}

- (instancetype)initWithSearchResultNames:(const std::array<std::string, 2>&)names
                               highlights:(const std::array<Morva::Search::Highlights, 2>&)highlights;

- (MVSearchResultLabel*)title;
- (MVSearchResultLabel*)secondaryTitle;
@end
