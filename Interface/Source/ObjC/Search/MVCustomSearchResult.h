#pragma once

// A result of the application's own search records (MVSearchCustomDataSource): a history entry, a favorite, a
// contact or a custom POI, with its two labels and the payload object the application attached to the record.
//
//   if ([result isKindOfClass:[MVFavoriteSearchResult class]])
//       MyPlace* place = (MyPlace*)[(MVCustomSearchResult*)result payload];

#import <Foundation/NSDate.h>

#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Search/MVSearchResult.h"
#import "ObjC/Search/MVSearchResultLabels.h"

#include "Core/Search/SearchResult.h"

#include <array>
#include <memory>
#include <string>

@interface MVCustomSearchResult : MVSearchResult
{
    MVCustomSearchResultLabels* _resultLabels;
    id _payload;
}

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result
                            names:(const std::array<std::string, 2>&)names
                       highlights:(const std::array<Morva::Search::Highlights, 2>&)highlights;

- (MVCustomSearchResultLabels*)resultLabels;
// The very object attached to the record; nil for a record without one, and for the POIs of custom POI content
// (whose payload is their map object id, no application object).
- (id)payload;
- (void)setPayload:(id)payload;
- (NSString*)debugDescription;
@end

@interface MVHistorySearchResult : MVCustomSearchResult
{
    NSDate* _timestamp;
    MVPoiCategory _poiCategory;
}

- (instancetype)initWithSdkHistoryResult:(const std::shared_ptr<Morva::Search::HistorySearchResult>&)result;
// Whole seconds.
- (NSDate*)timestamp;
- (MVPoiCategory)poiCategory;
// The custom result's description, then "PoiCategory: MVPoiCategoryRestaurant\n".
- (NSString*)debugDescription;
@end

@interface MVFavoriteSearchResult : MVCustomSearchResult
- (instancetype)initWithSdkFavoriteResult:(const std::shared_ptr<Morva::Search::FavoriteSearchResult>&)result;
@end

// Its secondary title is the contact's address.
@interface MVContactSearchResult : MVCustomSearchResult
- (instancetype)initWithSdkContactResult:(const std::shared_ptr<Morva::Search::ContactSearchResult>&)result;
@end

@interface MVCustomPoiSearchResult : MVCustomSearchResult
- (instancetype)initWithSdkCustomPoiResult:(const std::shared_ptr<Morva::Search::CustomPoiSearchResult>&)result;
@end
