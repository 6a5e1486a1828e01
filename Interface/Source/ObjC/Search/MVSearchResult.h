#pragma once

// The results of a text search as an application gets them from MVSearch: one object per Morva:: result, told apart
// by type and class (MVMapSearchResult.h, MVCustomSearchResult.h, and the typed coordinate below). Each keeps the
// Morva:: result it was made from, so that a detail request can hand its id back. Made on the main thread as the
// answer arrives; read there.
//
//   if ([result type] == MVSearchResultTypeMap)
//       NSString* street = [[[(MVMapSearchResult*)result resultLabels] street] value];

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Search/SearchResult.h"

#include <memory>

// Numbered unlike the Morva:: kinds (there custom POI is 4 and contact 5).
typedef NS_ENUM(NSUInteger, MVSearchResultType) {
    MVSearchResultTypeNone = 0,
    MVSearchResultTypeMap = 1,
    MVSearchResultTypeCoordinate = 2,
    MVSearchResultTypeHistory = 3,
    MVSearchResultTypeFavorite = 4,
    MVSearchResultTypeContact = 5,
    MVSearchResultTypeCustomPoi = 6,
};

@interface MVSearchResult : NSObject
{
    std::shared_ptr<Morva::Search::SearchResult> _sdkResult;
    MVSearchResultType _type;
    MVGeoCoordinate* _coordinate;
}

// The type and coordinate of the result; a null one gives the type None and no coordinate.
- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result;

// Empty for a plain new object.
- (std::shared_ptr<Morva::Search::SearchResult>)sdkResult;
- (void)setSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result;
- (MVSearchResultType)type;
// Nil when the result has no valid position.
- (MVGeoCoordinate*)coordinate;
// "\nType: ...\nCoordinate: {...}\n"
- (NSString*)debugDescription;

// The Morva:: kinds: coordinate, history, favorite, custom POI and contact to theirs, any other (the map kind too) to
// Map.
+ (MVSearchResultType)sdkSearchResultTypeToMVSearchResultType:(Morva::Search::SearchResultType)type;
// The constant's name ("MVSearchResultTypeMap"); nil for another value.
+ (NSString*)searchResultTypeToString:(MVSearchResultType)type;
@end

// A coordinate typed into the query ("43.7384, 7.4246"), as the engine read it.
@interface MVCoordinateSearchResult : MVSearchResult
{
    NSString* _name;
}

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result;
// The text as the engine writes the coordinate; nil unless the result is a coordinate result.
- (NSString*)name;
@end
