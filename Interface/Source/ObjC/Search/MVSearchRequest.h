#pragma once

// A text search for MVSearch: the text as typed, and the position around which its results are ranked.
//
//   MVSearchRequest* request = [[[MVSearchRequest alloc] initWithQuery:@"Avenue Princesse Grace"
//                                                           atLocation:centre] autorelease];

#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Search/MVRequest.h"

#include "Core/Search/SearchRequest.h"

@interface MVSearchRequest : MVRequest
{
    NSString* _query;
    MVGeoCoordinate* _coordinate;
}

- (instancetype)initWithQuery:(NSString*)query atLocation:(MVGeoCoordinate*)location;

// Copied.
- (NSString*)query;
- (void)setQuery:(NSString*)query;
// Nil for no position.
- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
// The Morva:: request: a nil query is an empty one, a nil coordinate no position, a nil language the engine's.
- (Morva::Search::SearchRequest)sdkRequest;
// The request's count and language, then "Query: ...\nCoordinate: ...\n".
- (NSString*)debugDescription;
@end
