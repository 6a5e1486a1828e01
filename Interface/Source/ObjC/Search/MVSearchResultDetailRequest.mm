#import "ObjC/Search/MVSearchResultDetailRequest.h"

#import "ObjC/Search/Internal/SearchValues.h"

#include "Core/Search/SearchResult.h"

@implementation MVSearchResultDetailRequest

- (instancetype)initWithResult:(MVSearchResult*)result atLocation:(MVGeoCoordinate*)location
{
    if (!(self = [super init]))
        return nil;
    _searchResult = [result retain];
    _location = [location retain];
    if (result != nil)
        if (const auto map = std::dynamic_pointer_cast<Morva::Search::MapSearchResult>([result sdkResult]))
            _ptrSdkResultId = map->resultId;
    return self;
}

- (void)dealloc
{
    [_searchResult release];
    [_location release];
    [_boundary release];
    [super dealloc];
}

- (MVSearchResult*)searchResult
{
    return _searchResult;
}

- (void)setSearchResult:(MVSearchResult*)result
{
    [result retain];
    [_searchResult release];
    _searchResult = result;
}

- (MVGeoCoordinate*)location
{
    return _location;
}

- (void)setLocation:(MVGeoCoordinate*)location
{
    [location retain];
    [_location release];
    _location = location;
}

- (MVGeoBoundingBox*)boundary
{
    return _boundary;
}

- (void)setBoundary:(MVGeoBoundingBox*)boundary
{
    [boundary retain];
    [_boundary release];
    _boundary = boundary;
}

- (std::shared_ptr<Morva::Search::SearchResultId>)ptrSdkResultId
{
    return _ptrSdkResultId;
}

- (std::shared_ptr<Morva::Search::DetailRequest>)sdkRequest
{
    auto request = std::make_shared<Morva::Search::DetailRequest>(_ptrSdkResultId);
    if (_boundary != nil)
        request->boundary = [_boundary sdkBoundingBox];
    request->location = MorvaObjC::SdkCoordinateOf(_location);
    request->maxResults = MorvaObjC::CountOf([self maxResultsCount]);
    request->firstIndex = 0;
    request->language = MorvaObjC::Utf8Of([self preferredLanguage]);
    return request;
}

@end
