#pragma once

// One answer of MVReverseSearch: the address texts of the road nearest to the coordinate, the road's time zone, the
// distance to it and the requested coordinate. Immutable once made; main thread.

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoBoundingBox.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Search/MVReverseSearchResultDescription.h"

#include "Core/Search/ReverseSearchResult.h"

#include <memory>

@interface MVReverseSearchResult : NSObject
{
    std::shared_ptr<Morva::Search::ReverseSearchResult> _sdkResult;
    MVReverseSearchResultDescription* _resultDescription;
    NSInteger _timezone;
    MVGeoCoordinate* _coordinate;
    MVGeoBoundingBox* _boundingBox;
    NSUInteger _distance;
    MVGeoCoordinate* _searchReferencedPosition;
}

// Of a non-null result; location is the coordinate the answer was given for (retained).
- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::ReverseSearchResult>&)result
                       atLocation:(MVGeoCoordinate*)location;

- (MVReverseSearchResultDescription*)resultDescription;
// The road's offset from UTC, minutes.
- (NSInteger)timezone;
// The requested coordinate; nil when it is no valid one.
- (MVGeoCoordinate*)coordinate;
// Nil when it is no valid box.
- (MVGeoBoundingBox*)boundingBox;
// From the coordinate to the road, whole metres.
- (NSUInteger)distance;
- (MVGeoCoordinate*)searchReferencedPosition;
// The Morva:: result it was made from, kept as long as this object.
- (std::shared_ptr<Morva::Search::ReverseSearchResult>)sdkResult;
// "\nResultDescription: {...}\nTimezone: ...\nBoundingBox {...}\nPosition {...}\n", the time zone in minutes.
- (NSString*)debugDescription;
@end
