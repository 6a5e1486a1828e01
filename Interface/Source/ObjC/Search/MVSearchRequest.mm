#import "ObjC/Search/MVSearchRequest.h"

#import "ObjC/Search/Internal/SearchValues.h"

@implementation MVSearchRequest

- (instancetype)initWithQuery:(NSString*)query atLocation:(MVGeoCoordinate*)location
{
    if (!(self = [super init]))
        return nil;
    _query = [query copy];
    _coordinate = [location retain];
    return self;
}

- (void)dealloc
{
    [_query release];
    [_coordinate release];
    [super dealloc];
}

- (NSString*)query
{
    return _query;
}

- (void)setQuery:(NSString*)query
{
    NSString* const copied = [query copy];
    [_query release];
    _query = copied;
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (void)setCoordinate:(MVGeoCoordinate*)coordinate
{
    [coordinate retain];
    [_coordinate release];
    _coordinate = coordinate;
}

- (Morva::Search::SearchRequest)sdkRequest
{
    Morva::Search::SearchRequest request;
    request.query = MorvaObjC::Utf8Of(_query);
    if (_coordinate != nil)
        request.location = [_coordinate sdkCoordinate];
    request.language = MorvaObjC::Utf8Of([self preferredLanguage]);
    request.maxResults = MorvaObjC::CountOf([self maxResultsCount]);
    return request;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@Query: %@\nCoordinate: %@\n", [super debugDescription], _query,
                                      [_coordinate debugDescription]];
}

@end
