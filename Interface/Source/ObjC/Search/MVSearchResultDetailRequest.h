#pragma once

// A request for the details of one map result of a search, for MVSearch: its position and extent, and the fields of
// its kind (a city's, an address's entry, a POI's name, the POIs of a category).
//
//   MVSearchResultDetailRequest* request =
//       [[[MVSearchResultDetailRequest alloc] initWithResult:result atLocation:centre] autorelease];

#import "ObjC/Position/MVGeoBoundingBox.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Search/MVRequest.h"
#import "ObjC/Search/MVSearchResult.h"

#include "Core/Search/SearchRequest.h"
#include "Core/Search/SearchResultId.h"

#include <memory>

@interface MVSearchResultDetailRequest : MVRequest
{
    MVSearchResult* _searchResult;
    MVGeoCoordinate* _location;
    MVGeoBoundingBox* _boundary;
    std::shared_ptr<Morva::Search::SearchResultId> _ptrSdkResultId;
}

// Only a map result has an id to ask with: MVSearch refuses a request of any other result, or of none.
- (instancetype)initWithResult:(MVSearchResult*)result atLocation:(MVGeoCoordinate*)location;

- (MVSearchResult*)searchResult;
- (void)setSearchResult:(MVSearchResult*)result;
// Nil is sent as latitude 0, longitude 0.
- (MVGeoCoordinate*)location;
- (void)setLocation:(MVGeoCoordinate*)location;
// Nil for no limit.
- (MVGeoBoundingBox*)boundary;
- (void)setBoundary:(MVGeoBoundingBox*)boundary;
// The id of the result given to the initialiser; empty for one without.
- (std::shared_ptr<Morva::Search::SearchResultId>)ptrSdkResultId;
// A new Morva:: request, of the first page.
- (std::shared_ptr<Morva::Search::DetailRequest>)sdkRequest;
@end
