#pragma once

// A result of the maps' data: a country, postal code, city, street, address, POI category group, POI category or
// POI, with its names and highlights in the map's hierarchy and the id a detail request sends back
// (MVSearchResultDetailRequest). The factory makes the POI kinds their own classes.
//
//   MVMapSearchResult* result = [MVMapSearchResult mapSearchResultWithSdkResult:mapResult];
//   if ([result mapResultType] == MVMapSearchResultTypeStreet) ... [[[result resultLabels] city] value] ...

#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Search/MVSearchResult.h"
#import "ObjC/Search/MVSearchResultLabels.h"

#include "Core/Search/SearchResult.h"

#include <memory>

// The numbering of Morva::Search::MapSearchResultType.
typedef NS_ENUM(NSUInteger, MVMapSearchResultType) {
    MVMapSearchResultTypeCountry = 0,
    MVMapSearchResultTypePostal = 1,
    MVMapSearchResultTypeCity = 2,
    MVMapSearchResultTypeStreet = 3,
    MVMapSearchResultTypeAddressPoint = 4,
    MVMapSearchResultTypePostalAddress = 5,
    MVMapSearchResultTypePoiCategoryGroup = 6,
    MVMapSearchResultTypePoiCategory = 7,
    MVMapSearchResultTypePoi = 8,
};

@interface MVMapSearchResult : MVSearchResult
{
    MVMapSearchResultType _mapResultType;
    MVMapSearchResultLabels* _resultLabels;
    NSString* _country;
    NSString* _subregionId;
    MVGeoCoordinate* _searchReferencedPosition;
}

// Of a non-null result. A result without an id counts as a country of no code, with no region.
- (instancetype)initWithMapSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result;
// By the kind of the result's id: an MVMapSearchResultPoi, MVMapSearchResultPoiCategory, MVMapSearchResultPoiGroup
// or a plain MVMapSearchResult. Autoreleased; nil for a null result.
+ (MVMapSearchResult*)mapSearchResultWithSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result;

- (MVMapSearchResultType)mapResultType;
- (MVMapSearchResultLabels*)resultLabels;
// ISO 3166 code of the country whose map holds it (empty for none).
- (NSString*)country;
// The engine's code of a region's map ("uca01"); nil for a country's map and for online results.
- (NSString*)subregionId;
// The result's coordinate to begin with.
- (MVGeoCoordinate*)searchReferencedPosition;
- (void)setSearchReferencedPosition:(MVGeoCoordinate*)position;
- (NSString*)debugDescription;

// 1 to 8 as they are; any other to Country.
+ (MVMapSearchResultType)sdkMapResultTypeToMapResultType:(Morva::Search::MapSearchResultType)type;
// The constant's name ("MVMapSearchResultTypeStreet"); nil for another value.
+ (NSString*)mapResultTypeToString:(MVMapSearchResultType)type;
@end

// A POI category group.
@interface MVMapSearchResultPoiGroup : MVMapSearchResult
{
    MVPoiGroup _group;
}

- (instancetype)initWithMapSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result;
- (MVPoiGroup)group;
// The map result's description, then "Group: MVPoiGroupShopping\n".
- (NSString*)debugDescription;
@end

// A POI category.
@interface MVMapSearchResultPoiCategory : MVMapSearchResultPoiGroup
{
    MVPoiCategory _category;
}

- (instancetype)initWithMapSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result;
- (MVPoiCategory)category;
// The group's description, then "Category: MVPoiCategoryMuseum\n".
- (NSString*)debugDescription;
@end

// A POI.
@interface MVMapSearchResultPoi : MVMapSearchResultPoiCategory
@end
