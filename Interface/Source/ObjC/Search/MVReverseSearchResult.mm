#import "ObjC/Search/MVReverseSearchResult.h"

#import "ObjC/Search/Internal/SearchValues.h"

#import <Foundation/NSString.h>

#include <algorithm>

@implementation MVReverseSearchResult

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::ReverseSearchResult>&)result
                       atLocation:(MVGeoCoordinate*)location
{
    if (!(self = [super init]))
        return nil;
    _sdkResult = result;
    const Morva::Search::ReverseSearchResult& road = *result;
    _timezone = road.timezone;
    _coordinate = [MorvaObjC::CoordinateOrNil(road.coordinate) retain];
    _boundingBox = [MorvaObjC::BoxOrNil(road.boundingBox) retain];
    _distance = static_cast<NSUInteger>(std::max(road.distance, 0));
    _searchReferencedPosition = [location retain];
    _resultDescription = [[MVReverseSearchResultDescription alloc] initWithSdkResult:result];
    return self;
}

- (void)dealloc
{
    [_resultDescription release];
    [_coordinate release];
    [_boundingBox release];
    [_searchReferencedPosition release];
    [super dealloc];
}

- (MVReverseSearchResultDescription*)resultDescription
{
    return _resultDescription;
}

- (NSInteger)timezone
{
    return _timezone;
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (MVGeoBoundingBox*)boundingBox
{
    return _boundingBox;
}

- (NSUInteger)distance
{
    return _distance;
}

- (MVGeoCoordinate*)searchReferencedPosition
{
    return _searchReferencedPosition;
}

- (std::shared_ptr<Morva::Search::ReverseSearchResult>)sdkResult
{
    return _sdkResult;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nResultDescription: {%@}\nTimezone: %ld\nBoundingBox {%@}\nPosition {%@}\n",
                                      [_resultDescription debugDescription], static_cast<long>(_timezone),
                                      [_boundingBox debugDescription], [_coordinate debugDescription]];
}

@end
