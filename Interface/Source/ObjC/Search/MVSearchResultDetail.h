#pragma once

// The details of a search result as MVSearch answers a detail request: one object per Morva:: detail, its kind its
// class, every value copied (the Morva:: detail is not kept). Made on the main thread as the answer arrives; read
// there.
//
//   if ([detail isKindOfClass:[MVSearchResultDetailPoiCategory class]])
//       for (NSUInteger i = 0; i < [[(MVSearchResultDetailPoiCategory*)detail pois] count]; ++i) ...

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Places/Values/MVLocationInfo.h"
#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Position/MVGeoBoundingBox.h"
#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Search/SearchResultDetail.h"

#include <memory>

using MVSdkSearchResultDetail = std::shared_ptr<Morva::Search::SearchResultDetail>;

// The base, and the detail of a result that is no map result. Each initialiser takes a non-null detail of its kind.
@interface MVSearchResultDetail : NSObject
{
    MVGeoCoordinate* _coordinate;
    MVGeoBoundingBox* _boundingBox;
}

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail;
// Nil when the detail has no valid position.
- (MVGeoCoordinate*)coordinate;
// Nil when the detail has no valid extent.
- (MVGeoBoundingBox*)boundingBox;
// "\nCoordinate: {...}\nBoundingBox: {...}"
- (NSString*)debugDescription;
@end

@interface MVSearchResultDetailCountry : MVSearchResultDetail
@end

@interface MVSearchResultDetailPostal : MVSearchResultDetail
@end

@interface MVSearchResultDetailStreet : MVSearchResultDetail
@end

@interface MVSearchResultDetailPostalAddress : MVSearchResultDetail
@end

@interface MVSearchResultDetailCity : MVSearchResultDetail
{
    BOOL _isCapitalCity;
    NSUInteger _population;
}

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail;
- (BOOL)isCapitalCity;
// The map's population class (0 to 255).
- (NSUInteger)population;
@end

@interface MVSearchResultDetailAddressPoint : MVSearchResultDetail
{
    MVGeoCoordinate* _entryCoordinate;
}

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail;
// Where the address is entered from the road; there even when the map gives none (then with its unset values).
- (MVGeoCoordinate*)entryCoordinate;
@end

@interface MVSearchResultDetailPoi : MVSearchResultDetail
{
    MVGeoCoordinate* _entryCoordinate;
    NSString* _name;
    MVPoiGroup _group;
    MVPoiCategory _category;
    MVLocationInfo* _locationInfo;
}

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail;
// Nil when the map gives no valid one.
- (MVGeoCoordinate*)entryCoordinate;
// Nil for a name that is not valid UTF-8.
- (NSString*)name;
- (MVPoiGroup)group;
- (MVPoiCategory)category;
// The POI's detail texts.
- (MVLocationInfo*)locationInfo;
@end

// The POIs of a category, or of a category group, around the request's position.
@interface MVSearchResultDetailPoiList : MVSearchResultDetail
{
    NSArray* _pois;
}

// MVSearchResultDetailPoi objects in the engine's order.
- (NSArray*)pois;
@end

@interface MVSearchResultDetailPoiCategory : MVSearchResultDetailPoiList
- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail;
@end

@interface MVSearchResultDetailPoiCategoryGroup : MVSearchResultDetailPoiList
- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail;
@end
